/*
 * Loads the questions of a print hand-off file and lays them out for printing.
 * CaricaQuesitiDaSessione reads the file's header, settings and code lines, loads the bank the
 * settings name, picks each listed code from it and hands the list to OrdineStampa; a LoadFailure
 * empties the list. BuildDocument starts a fresh DocDocument, writes the questions as paragraphs
 * or as a table according to m_formato, then after a page break writes the answer key grid,
 * emitting OnSetMax and OnSetCurrent for each of the two passes; Build adds delivery of the
 * finished model.
 */
#include "CFogliatore.h"

#include "FogliatoreImpaginazione.h"
#include "OrdineStampa.h"
#include "bank/AnsiText.h"
#include "bank/AppPaths.h"
#include "bank/BankErrors.h"
#include "bank/CopiaStampa.h"
#include "bank/Edizione.h"
#include "bank/ProgramFolder.h"
#include "bank/cDocumento.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The first line of a hand-off file must equal this text exactly; anything else is not a test.
const QString kIntestazione = QStringLiteral("provalto K44B SaveFile");
const QChar kTab = QLatin1Char('\t');
// Questions print with answers A to C; the same count drives the shuffle, both layouts and the
// lettering.
constexpr int kRispostePerQuesito = 3;
// Number/letter pairs per row of the answer grid, so a full row has 20 cells.
constexpr int kCoppiePerRiga = 10;

// The lines the wizard needs of a hand-off file: the bank file name and the code list.
struct FilePassaggio {
    QString fileDati;
    QStringList codici;
    QString nomeTest; // the trainer's name of the print, when the file carries one
};

LoadFailure NonUnTest(const QString& path) {
    return LoadFailure(LoadFailure::Kind::NotAHandOff,
                       QStringLiteral("Il file \"%1\" non è un test da stampare: non contiene l'elenco dei "
                                      "quesiti preparato da Provalto.")
                           .arg(QDir::toNativeSeparators(path)));
}

QString RigaMancante(int numero, const QString& path) {
    return QStringLiteral("Il file dei quesiti da stampare \"%1\" è incompleto: manca la riga %2.")
        .arg(path)
        .arg(numero);
}

// File lines are used as follows: the first is the header, the second holds '|'-separated settings
// whose third field is the bank file, the fourth holds the ';'-separated codes, and the title line
// is optional. The third line only has to exist.
FilePassaggio LeggiFilePassaggio(const QString& path) {
    QStringList righe;
    if (!AnsiText::ReadLines(path, righe))
        throw LoadFailure(
            LoadFailure::Kind::HandOffUnreadable,
            QStringLiteral("Impossibile leggere il file dei quesiti da stampare \"%1\".").arg(path));
    FilePassaggio file;
    if (righe.isEmpty() || righe[0] != kIntestazione)
        throw NonUnTest(path);
    for (int numero = 2; numero <= 4; ++numero)
        if (righe.size() < numero)
            throw LoadFailure(LoadFailure::Kind::LineMissing, RigaMancante(numero, path));
    const QStringList impostazioni = righe[1].split(QLatin1Char('|'));
    if (impostazioni.size() < 3)
        throw LoadFailure(
            LoadFailure::Kind::SettingsLineShort,
            QStringLiteral("La riga delle impostazioni di \"%1\" non indica l'archivio dei quesiti.")
                .arg(path));
    file.fileDati = impostazioni[2].trimmed();
    // Empty or non-numeric elements, such as one after a trailing ';', are kept here and skipped
    // by the caller.
    file.codici = righe[3].split(QLatin1Char(';'));
    if (righe.size() > CopiaStampa::IndiceTitolo)
        file.nomeTest = CopiaStampa::NomeDaTitolo(righe[CopiaStampa::IndiceTitolo]);
    return file;
}

// The bank is found by its file name alone, whatever folder the name carries, as the bank loader of the
// print wizard reads it.
void CaricaArchivio(cDocumento& archivio, const QString& fileDati) {
    // The existence check uses the resolved path, while LoadFromText is given the name as written
    // in the settings line.
    const QString percorso = AppPaths::BankFile(fileDati);
    const QFileInfo info(percorso);
    if (!info.isFile() || !info.isReadable())
        throw LoadFailure(
            LoadFailure::Kind::BankUnreadable,
            QStringLiteral("L'archivio dei quesiti \"%1\" manca o non è leggibile.").arg(percorso));
    archivio.LoadFromText(fileDati);
    const int argomenti = archivio.Argomenti().Count();
    // An imported contest has topics of its own.
    if (argomenti != Edizione::NumeroArgomentiEdizione && !AppPaths::IsContestBank(fileDati))
        throw LoadFailure(LoadFailure::Kind::WrongTopicCount,
                          QStringLiteral("L'archivio dei quesiti \"%1\" contiene %2 argomenti invece di %3.")
                              .arg(percorso)
                              .arg(argomenti)
                              .arg(Edizione::NumeroArgomentiEdizione));
}

// A code element is numeric when it is a whole number, blanks around it allowed.
bool ComeNumero(const QString& elemento, qint64& numero) {
    bool ok = false;
    numero = elemento.trimmed().toLongLong(&ok);
    return ok;
}

void AggiungiQuesito(cQuesiti& quesiti, const cQuesiti& archivio, qint64 codice) {
    // A code outside the 32-bit range cannot be in the bank; checking first keeps the cast from
    // wrapping, e.g. 4294967297 into 1.
    const QuesitoPtr quesito = codice >= INT32_MIN && codice <= INT32_MAX
                                   ? archivio.ItemByCodice(static_cast<qint32>(codice))
                                   : nullptr;
    if (!quesito)
        throw LoadFailure(
            LoadFailure::Kind::CodeNotInBank,
            QStringLiteral("Il quesito con codice %1 non è presente nell'archivio dei quesiti.").arg(codice));
    // A second occurrence of a code is detected by the list itself through DuplicateKey.
    try {
        quesiti.AddObject(quesito);
    } catch (const DuplicateKey&) {
        throw LoadFailure(
            LoadFailure::Kind::CodeListedTwice,
            QStringLiteral("Il quesito con codice %1 è elencato più di una volta.").arg(codice));
    }
}

QString Lettera(int posizione) {
    // 1 gives "A" and 3 gives "C"; anything outside 1-26 prints as "?".
    return posizione >= 1 && posizione <= 26 ? QString(QChar(u'A' + posizione - 1)) : QStringLiteral("?");
}

} // namespace

CFogliatore::CFogliatore(QObject* parent) : QObject(parent) {}

QString CFogliatore::ResolveSessionPath(const QString& fileSessione) {
    if (fileSessione.contains(QLatin1Char('/')))
        return fileSessione;
    return BuildPath(ProgramFolder(), fileSessione);
}

void CFogliatore::CaricaQuesitiDaSessione(const QString& sNomeFile, bool bShuffle) {
    // State is reset before reading so that nothing from an earlier load survives a failed one.
    m_quesiti.Clear();
    m_quesiti.SetRispostePerQuesito(kRispostePerQuesito);
    m_titolo.clear();
    QString nomeTest;
    try {
        const FilePassaggio file = LeggiFilePassaggio(sNomeFile);
        nomeTest = file.nomeTest;
        cDocumento archivio;
        CaricaArchivio(archivio, file.fileDati);
        // Elements that are not whole numbers are skipped silently, so "12; ;x;7" picks codes 12
        // and 7.
        for (const QString& elemento : file.codici) {
            qint64 codice = 0;
            if (ComeNumero(elemento, codice))
                AggiungiQuesito(m_quesiti, *archivio.Quesiti(), codice);
        }
        // A code line holding only non-numeric elements is reported like a missing header.
        if (m_quesiti.Count() == 0)
            throw NonUnTest(sNomeFile);
    } catch (const LoadFailure&) {
        // Codes added before the failing one are dropped, keeping the list empty on failure.
        m_quesiti.Clear();
        throw;
    }
    OrdineStampa::Prepara(m_quesiti, kRispostePerQuesito, bShuffle, nomeTest);
    if (!nomeTest.isEmpty())
        m_titolo = CopiaStampa::Titolo(nomeTest);
}

QString CFogliatore::FlattenText(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // A tab would split a row of the question table into more cells than it has columns.
    text.replace(kTab, QLatin1Char(' '));
    return text;
}

QString CFogliatore::QuestionLine(int n, const cQuesito& quesito, bool numbered) const {
    // With all details on and n = 3 this gives e.g. "3. text  (topic, n.57, **)".
    QString riga = FlattenText(quesito.VisualDescrizione());
    if (numbered)
        riga.prepend(QString::number(n) + QStringLiteral(". "));
    if (m_mostraArgomenti || m_mostraCodici || m_mostraDifficolta)
        riga += QStringLiteral("  (") + FlattenText(DettagliQuesito(quesito)) + QLatin1Char(')');
    return riga;
}

QString CFogliatore::DettagliQuesito(const cQuesito& quesito) const {
    QString dettagli;
    // A separator is added only when a later part follows, so the topic alone gets no trailing
    // comma.
    if (m_mostraArgomenti) {
        const auto argomento = quesito.Argomento();
        dettagli += argomento ? argomento->Descrizione : QString();
        if (m_mostraCodici || m_mostraDifficolta)
            dettagli += QStringLiteral(", ");
    }
    if (m_mostraCodici) {
        dettagli += QStringLiteral("n.") + QString::number(quesito.IDGazzetta);
        if (m_mostraDifficolta)
            dettagli += QStringLiteral(", ");
    }
    if (m_mostraDifficolta && quesito.Difficolta >= 1 && quesito.Difficolta <= 3)
        dettagli += QString(quesito.Difficolta, QLatin1Char('*'));
    return dettagli;
}

DeliveryResult CFogliatore::Build() {
    BuildDocument();
    DeliveryResult result = m_delivery.Deliver(m_documento);
    // built is set once Deliver returns, whatever the delivery reported.
    result.built = true;
    return result;
}

void CFogliatore::BuildDocument() {
    // Each build starts from an empty model, so repeated builds never accumulate blocks.
    m_documento = DocDocument();
    FogliatoreImpaginazione::CreateStyles(m_documento, m_formato);
    FogliatoreImpaginazione::SetupPage(m_documento);
    FogliatoreImpaginazione::SetDocProperties(m_documento);
    if (!m_titolo.isEmpty())
        m_documento.AddParagraph(m_titolo, QStringLiteral("Titolo documento"));
    const int n = m_quesiti.Count();
    // Progress runs twice from 0 to n: once for the questions, once for the grid.
    emit OnSetMax(n);
    emit OnSetCurrent(0);
    // Any other format value writes no questions, only the title and the grid.
    if (m_formato == FormatoRighe)
        ScriviRighe();
    else if (m_formato == FormatoColonne)
        ScriviColonne();
    emit OnSetCurrent(n);
    m_documento.AddPageBreak();
    m_documento.AddParagraph(QString());
    emit OnSetMax(n);
    emit OnSetCurrent(0);
    ScriviGriglia();
}

void CFogliatore::ScriviRighe() {
    int i = 0;
    for (const QuesitoPtr& quesito : m_quesiti) {
        emit OnSetCurrent(++i);
        // A question stays on one page with its answers.
        DocParagraph& domanda =
            m_documento.AddParagraph(QuestionLine(i, *quesito, true), QStringLiteral("Domanda"));
        // The question and every answer but the last keep with the next paragraph, chaining all
        // four onto one page; the last answer breaks the chain so the next question may start a
        // new page.
        domanda.keepWithNext = domanda.keepLinesTogether = true;
        for (int k = 1; k <= kRispostePerQuesito; ++k) {
            DocParagraph& risposta = m_documento.AddParagraph(Lettera(k) + QStringLiteral(") ") +
                                                                  FlattenText(quesito->VisualRisposta(k)),
                                                              QStringLiteral("Risposta"));
            risposta.keepWithNext = k < kRispostePerQuesito;
            risposta.keepLinesTogether = true;
        }
    }
}

void CFogliatore::ScriviColonne() {
    // Taken before the header is added, so the header paragraph becomes the table's first row.
    const int inizio = m_documento.End();
    QStringList intestazione{QStringLiteral("N."), QStringLiteral("Domanda")};
    for (int k = 1; k <= kRispostePerQuesito; ++k)
        intestazione << Lettera(k);
    m_documento.AddParagraph(intestazione.join(kTab));
    int i = 0;
    for (const QuesitoPtr& quesito : m_quesiti) {
        emit OnSetCurrent(++i);
        // Every row has the header's five cells: number, question, three answers; FlattenText
        // keeps stray tabs from adding cells.
        QString riga = QString::number(i) + kTab + QuestionLine(i, *quesito, false);
        for (int k = 1; k <= kRispostePerQuesito; ++k)
            riga += kTab + FlattenText(quesito->VisualRisposta(k));
        m_documento.AddParagraph(riga);
    }
    // The header paragraph lies at or after inizio, so a table is returned here.
    DocTable* tabella = m_documento.ConvertToTable(inizio, kTab);
    FogliatoreImpaginazione::FormatQuestionTable(*tabella);
}

void CFogliatore::ScriviGriglia() {
    const int inizio = m_documento.End();
    const int n = m_quesiti.Count();
    QString riga;
    int k = 0;
    for (const QuesitoPtr& quesito : m_quesiti) {
        // Each question adds its number and correct letter, each followed by a tab, so every row
        // ends with one tab too many.
        riga += QString::number(++k) + kTab + Lettera(quesito->RispostaCorretta) + kTab;
        // With 23 questions this writes two rows of 10 pairs, and the leftover 3 pairs below.
        if (k % kCoppiePerRiga == 0) {
            emit OnSetCurrent(k);
            // Removes the trailing tab, which would otherwise add an empty cell.
            riga.chop(1);
            m_documento.AddParagraph(riga);
            riga.clear();
        }
    }
    if (!riga.isEmpty()) {
        riga.chop(1);
        m_documento.AddParagraph(riga);
    }
    emit OnSetCurrent(n);
    // With no questions no paragraph follows inizio and no table is made.
    if (DocTable* griglia = m_documento.ConvertToTable(inizio, kTab))
        FogliatoreImpaginazione::FormatAnswerGrid(*griglia);
}
