/*
 * Imports every contest found in the conscal work folder under the user folder. Files ending in
 * ".pdf.txt" are grouped by the number before their first "-". Each number is read as three
 * topics, each an archive checked against its answer grid, into one three-answer bank saved as
 * crcN.txt. m_concorsi holds only contests whose bank was written. The catalog of number;title
 * lines for those contests is written after the loop, even after a failure. Characters replaced by
 * "?" are totalled, with the file and line of the first.
 */
#include "impConsCal.h"

#include "bank/AnsiText.h"
#include "bank/AppPaths.h"
#include "bank/ProgramFolder.h"
#include "impArchivio.h"
#include "impErrore.h"
#include "impFileTesto.h"
#include "impGriglia.h"
#include "trainer/RegistroConcorsi.h"
#include "util/ModFunzioni.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The name suffixes of one topic's archive and grid files, and the topic's name.
struct TipoQuesiti {
    const char* archivio;
    const char* griglia;
    const char* argomento;
};

// One topic per kind, in this order.
constexpr TipoQuesiti Tipi[] = {
    {"-Archivio_CulturaGenerale.pdf.txt", "-Griglia_CulturaGenerale.pdf.txt", "Cultura generale"},
    {"-Archivio_Attitudinali.pdf.txt", "-Griglia_Attitudinali.pdf.txt", "Test attitudinali"},
    {"-Archivio_Professionali.pdf.txt", "-Griglia_Professionali.pdf.txt", "Test professionali"},
};

const QString Estensione = QStringLiteral(".pdf.txt");

// The contest number written before the first "-" of a converted file's name; 0 when there is none.
qint32 NumeroDaNome(const QString& nome) {
    const qsizetype trattino = nome.indexOf(QLatin1Char('-'));
    // With no dash, or a dash first, there is no number.
    if (trattino <= 0) {
        return 0;
    }
    const QString cifre = nome.left(trattino);
    for (const QChar c : cifre) {
        // isDigit also accepts non-ASCII digits, and the range check keeps only ASCII. "07-x"
        // gives 7; "7a-x" gives 0.
        if (!c.isDigit() || c.unicode() > u'9') {
            return 0;
        }
    }
    bool ok = false;
    const qint32 numero = cifre.toInt(&ok);
    // A number too large for qint32 fails toInt and counts as none.
    return ok ? numero : 0;
}

} // namespace

int impConcorsoImportato::TotaleQuesiti() const {
    int totale = 0;
    for (const auto& argomento : Argomenti) {
        totale += argomento.second;
    }
    return totale;
}

impConsCal::impConsCal() : m_workFolder(BuildPath(AppPaths::UserFolder(), QStringLiteral("conscal"))) {}

QString impConsCal::NomeFileBanca(qint32 numero) {
    // For example, contest 7 gives "crc7.txt".
    return QStringLiteral("crc%1.txt").arg(numero);
}

bool impConsCal::Importa() {
    // Everything is reset, so a repeated run reports only its own results.
    m_errore.clear();
    m_concorsi.clear();
    m_sostituiti = 0;
    m_filePrimoSostituito.clear();
    m_rigaPrimoSostituito = 0;
    QStringList catalogo;
    qint32 precedente = 0;
    try {
        if (!QFileInfo(m_workFolder).isDir()) {
            throw impErrore(m_workFolder, 0, QStringLiteral("la cartella non esiste"));
        }
        // The list is kept for FileDelConcorso, which looks up each file by number and suffix.
        m_nomi = FileDaImportare();
        for (const QString& nome : m_nomi) {
            const qint32 numero = NumeroDaNome(nome);
            // Names without a number are skipped, and so are further files of the contest just
            // imported.
            if (numero == 0 || numero == precedente) {
                continue;
            }
            // precedente is set before reading, so an error message names the contest that was
            // being read or saved.
            precedente = numero;
            impConcorsoImportato esito;
            esito.Numero = numero;
            QStringList riga;
            const DocumentoPtr documento = ImportaNumero(m_workFolder, numero, riga, esito);
            // Only a saved contest adds its catalog line and enters m_concorsi.
            SalvaConcorso(*documento, esito);
            catalogo += riga;
            m_concorsi.push_back(esito);
        }
    } catch (const impErrore& errore) {
        m_errore = QStringLiteral("Importazione interrotta: %1.").arg(errore.Descrizione());
        if (precedente != 0) {
            m_errore += QStringLiteral("\r\nIl concorso %1 non è stato salvato.").arg(precedente);
        }
    }
    // The catalog is written even after an error, with the contests saved so far.
    try {
        SalvaCatalogo(catalogo);
    } catch (const impErrore& errore) {
        // The import's own error takes precedence over a catalog error.
        if (m_errore.isEmpty()) {
            m_errore = QStringLiteral("Importazione interrotta: %1.").arg(errore.Descrizione());
        }
    }
    return m_errore.isEmpty();
}

bool impConsCal::RegistraConcorsi(QString* errore) const {
    for (const impConcorsoImportato& concorso : m_concorsi) {
        if (!RegistroConcorsi::Registra(concorso.Numero, concorso.Titolo, concorso.FileBanca, errore)) {
            return false;
        }
    }
    return true;
}

QString impConsCal::AvvisoSostituzioni() const {
    if (m_sostituiti == 0) {
        return {};
    }
    return QStringLiteral("%1 caratteri dei quesiti non esistono nella codifica dei file di dati e sono "
                          "stati sostituiti da \"?\"; il primo si trova nel file \"%2\", riga %3.")
        .arg(m_sostituiti)
        .arg(m_filePrimoSostituito)
        .arg(m_rigaPrimoSostituito);
}

// Windows lists a folder by name; sorting here keeps each contest's files together on every system.
QStringList impConsCal::FileDaImportare() const {
    QStringList risultato;
    const QDir cartella(m_workFolder);
    // The names are sorted ignoring case, so the list is the same on every system.
    const auto nomi = cartella.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& nome : nomi) {
        if (nome.endsWith(Estensione, Qt::CaseInsensitive)) {
            risultato << nome;
        }
    }
    return risultato;
}

// The file of the folder with that contest number (zero-padded or not) and suffix, letter case
// ignored, as the folder spells it; the plain name when the folder has none (reported as missing).
QString impConsCal::FileDelConcorso(const QString& folder, qint32 numero, const QString& suffisso) const {
    for (const QString& nome : m_nomi) {
        const qsizetype trattino = nome.indexOf(QLatin1Char('-'));
        // mid(trattino) keeps the dash, so "007-archivio_culturagenerale.pdf.txt" matches contest
        // 7 and the suffix "-Archivio_CulturaGenerale.pdf.txt".
        if (NumeroDaNome(nome) == numero && nome.mid(trattino).compare(suffisso, Qt::CaseInsensitive) == 0) {
            return BuildPath(folder, nome);
        }
    }
    return BuildPath(folder, QString::number(numero) + suffisso);
}

DocumentoPtr impConsCal::ImportaNumero(const QString& folder, qint32 numero, QStringList& catalogo,
                                       impConcorsoImportato& esito) {
    auto documento = std::make_shared<cDocumento>();
    // Questions have three answers and are numbered by IDGazzetta.
    documento->SetNumRisposte(3);
    documento->SetUseIDGazzetta(true);
    // Only the first topic's archive provides the title and the catalog line.
    bool primo = true;
    for (const TipoQuesiti& tipo : Tipi) {
        ImportaArgomento(*documento, FileDelConcorso(folder, numero, QLatin1String(tipo.archivio)),
                         FileDelConcorso(folder, numero, QLatin1String(tipo.griglia)),
                         QString::fromUtf8(tipo.argomento), numero, primo ? &catalogo : nullptr, esito);
        primo = false;
    }
    return documento;
}

void impConsCal::ImportaArgomento(cDocumento& documento, const QString& archivio, const QString& griglia,
                                  const QString& nomeArgomento, qint32 numero, QStringList* catalogo,
                                  impConcorsoImportato& esito) {
    impGriglia risposte;
    risposte.Leggi(griglia, documento.NumRisposte());
    // An incomplete grid only raises a warning here, if a handler is set. A question left without
    // a grid answer then fails in impArchivio.
    if (!risposte.Completa() && m_avviso) {
        m_avviso(QStringLiteral("risp.tot.count.error: %1").arg(risposte.Prossimo()));
    }

    impFileTesto file(archivio);
    // Three header lines are skipped, and each must exist.
    for (int i = 0; i < 3; ++i) {
        file.RigaObbligatoria(QStringLiteral("il file finisce prima dell'intestazione"));
    }
    if (catalogo) {
        esito.Titolo = LeggiTitolo(file);
        // The catalog line is "number;title", for example "7;Concorso 7 Assistente".
        catalogo->append(QStringLiteral("%1;%2").arg(numero).arg(esito.Titolo));
    }
    const ArgomentoPtr argomento = documento.Argomenti().Add(nomeArgomento);
    impArchivio lettore(documento, argomento, risposte);
    lettore.Leggi(file);
    esito.Argomenti.emplace_back(nomeArgomento, lettore.QuesitiLetti());
    // The first replaced character is recorded only once over the whole import.
    if (lettore.Sostituiti() > 0 && m_sostituiti == 0) {
        m_filePrimoSostituito = archivio;
        m_rigaPrimoSostituito = lettore.RigaPrimoSostituito();
    }
    m_sostituiti += lettore.Sostituiti();
}

// The title is the fourth line, continued by the fifth and sixth until the "BANCA-DATI" line.
QString impConsCal::LeggiTitolo(impFileTesto& file) const {
    const QString manca = QStringLiteral("il file finisce prima del titolo del concorso");
    QString titolo = NormalizzaSpazi(file.RigaObbligatoria(manca));
    for (int i = 0; i < 2; ++i) {
        const QString riga = NormalizzaSpazi(file.RigaObbligatoria(manca));
        if (riga.startsWith(QLatin1String("BANCA-DATI"), Qt::CaseInsensitive)) {
            break;
        }
        titolo += QLatin1Char(' ') + riga;
    }
    return titolo.trimmed();
}

void impConsCal::SalvaConcorso(const cDocumento& documento, impConcorsoImportato& esito) {
    esito.FileBanca = BuildPath(m_workFolder, NomeFileBanca(esito.Numero));
    // A failed save throws, and Importa then reports the contest as not saved.
    if (!documento.SaveToFile(esito.FileBanca)) {
        throw impErrore(esito.FileBanca, 0, QStringLiteral("impossibile scrivere la banca dati"));
    }
}

void impConsCal::SalvaCatalogo(const QStringList& catalogo) {
    // Without the work folder nothing is written. Importa has already reported the missing folder.
    if (!QFileInfo(m_workFolder).isDir()) {
        return;
    }
    const QString path = BuildPath(m_workFolder, QLatin1String(NomeCatalogo));
    QString errore;
    // The error text of the write is carried into the message.
    if (!AnsiText::WriteLinesAtomic(path, catalogo, &errore)) {
        throw impErrore(path, 0, QStringLiteral("impossibile scrivere il catalogo (%1)").arg(errore));
    }
}
