/*
 * Builds the question collection of a test from the global state and writes the test log lines.
 * PreparaTest loads the bank, opens the statistics file, shuffles the answers and filters by
 * topic. It then hands the collection to Ordina, which chooses one of six sequences from gOrdine.
 * The result is cut to gNumeroQuesiti and its given answers are cleared. Every GetRandomized
 * failure goes through Annota, so only the first message reaches the caller. ApriStatistiche needs
 * gDocumento loaded, because it lays down a missing statistics file from that document.
 */
#include "ModAssemblaggio.h"

#include "DataOra.h"
#include "ModGlobal.h"
#include "ArchivioRipasso.h"
#include "ModSessione.h"
#include "StatisticheNonAccessibili.h"
#include "bank/AnsiText.h"
#include "bank/AppPaths.h"
#include "bank/BankErrors.h"
#include "bank/ProgramFolder.h"
#include "bank/cEsaSorter.h"
#include "bank/cMISorter.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

// These are the values of gOrdine; any other value leaves the collection in its filtered order.
enum Ordine { Casuale = 0, PrimaErrate = 1, MenoProposti = 2, Gazzetta = 3, SoloErrate = 4, Simulazione = 5 };

// Keeps the first drawing failure for the caller.
void Annota(QString* messaggio, const QString& nuovo) {
    // An earlier failure is never overwritten, and an empty error text never counts as a failure.
    if (messaggio != nullptr && messaggio->isEmpty() && !nuovo.isEmpty())
        *messaggio = nuovo;
}

QuesitiPtr EstraiConStatistiche(const QuesitiPtr& quesiti, bool primaErrate, bool soloErrate,
                                QString* messaggio) {
    // The sorter reads per-question statistics from gRecordBase; PreparaTest reaches this only
    // after ApriStatistiche succeeded. PrimaErrate sets the first flag, SoloErrate sets both, and
    // MenoProposti sets neither.
    cMISorter sorter;
    sorter.RecordBase = gRecordBase.get();
    sorter.PrimaErrate = primaErrate;
    sorter.SoloErrate = soloErrate;
    QString errore;
    auto risultato = quesiti->GetRandomized(&sorter, &errore);
    Annota(messaggio, errore);
    return risultato;
}

QuesitiPtr OrdineGazzetta(const QuesitiPtr& quesiti) {
    // A start number of 0 or 1 keeps the whole official order and drops only cancelled questions.
    if (gIDIniziale <= 1)
        return quesiti->EliminaQuesitiAnnullati();
    if (gIndiceArgomento > 0) {
        qint32 primoID = 0;
        qint32 ultimoID = 0;
        // The topic's first official number comes back in primoID.
        gDocumento->GetRangePerArgomento(gDocumento->Argomenti().Item(gIndiceArgomento), primoID, ultimoID);
        // A start number below the topic's first official number counts as a position in the topic.
        // Official numbers come from the bank file: the sum stops at the largest number.
        if (gIDIniziale < primoID)
            gIDIniziale = static_cast<qint32>(
                std::min<qint64>(qint64(gIDIniziale) + primoID - 1, std::numeric_limits<qint32>::max()));
    }
    // For example, a topic starting at 300 with gIDIniziale 5 gives 5+300-1 = 304, the topic's
    // fifth question. The adjusted number stays in gIDIniziale, so a session saved later records
    // it.
    return quesiti->GetRangeGazzetta(gIDIniziale, 0);
}

QuesitiPtr SimulazioneEsame(QString* messaggio) {
    // Each set draws from the whole bank through a cEsaSorter bound to that set, and the set's
    // first NumeroDomande questions join the union.
    auto uniti = std::make_shared<cQuesiti>();
    for (const SetEsamePtr& set : gSetsEsame) {
        if (!set)
            continue;
        cEsaSorter sorter;
        sorter.SetEsame = set.get();
        QString errore;
        const auto estratti = gDocumento->Quesiti()->GetRandomized(&sorter, &errore);
        Annota(messaggio, errore);
        const QuesitiPtr primi = estratti->GetFirstN(set->NumeroDomande);
        for (const QuesitoPtr& quesito : *primi) {
            try {
                // The catch below relies on AddObject throwing BankError for a question already in
                // the union.
                uniti->AddObject(quesito);
            } catch (const BankError&) {
                // a question that an earlier set already chose stays once
            }
        }
    }
    QString errore;
    // The union is shuffled again so that questions from different sets are mixed rather than
    // grouped by set.
    auto risultato = uniti->GetRandomized(nullptr, &errore);
    Annota(messaggio, errore);
    return risultato;
}

QuesitiPtr Ordina(const QuesitiPtr& quesiti, QString* messaggio) {
    QString errore;
    switch (gOrdine) {
    case Casuale: {
        auto risultato = quesiti->GetRandomized(nullptr, &errore);
        Annota(messaggio, errore);
        return risultato;
    }
    case PrimaErrate:
        return EstraiConStatistiche(quesiti, true, false, messaggio);
    case MenoProposti:
        return EstraiConStatistiche(quesiti, false, false, messaggio);
    case Gazzetta:
        return OrdineGazzetta(quesiti);
    case SoloErrate:
        return EstraiConStatistiche(quesiti, true, true, messaggio);
    case Simulazione:
        return SimulazioneEsame(messaggio);
    default:
        return quesiti;
    }
}

} // namespace

void PreparaTest(QString* messaggioEstrazione) {
    gDocumento = std::make_shared<cDocumento>();
    // The bank is loaded fresh on every assembly, so each test shuffles and filters its own
    // document.
    gDocumento->LoadFromText(AppPaths::BankFile(gFileDati));
    // The statistics sequences cannot draw without the file: say which file, not how the drawing failed.
    if (!ApriStatistiche() && (gOrdine == PrimaErrate || gOrdine == MenoProposti || gOrdine == SoloErrate))
        throw StatisticheNonAccessibili(PercorsoStatistiche());
    // ApriStatistiche runs for every order before gOrdine is tested; only the three statistics
    // orders stop when it fails, and the others go on without statistics.
    if (!gNonMescolare)
        gDocumento->Quesiti()->ShuffleAnswers();

    gQuesiti = gDocumento->Quesiti();
    // The exam simulation skips the topic filter because its sets draw from the whole bank anyway.
    if (gOrdine != Simulazione && gIndiceArgomento > 0)
        gQuesiti = gQuesiti->FilterByArgomento(gDocumento->Argomenti().Item(gIndiceArgomento));
    gQuesiti = Ordina(gQuesiti, messaggioEstrazione);

    // Trimming comes after ordering: with 20 and PrimaErrate, the test keeps the 20 questions the
    // sorter put first.
    if (gNumeroQuesiti > 0)
        gQuesiti = gQuesiti->GetFirstN(gNumeroQuesiti);
    // RispostaData 0 marks a question as not yet answered.
    for (const QuesitoPtr& quesito : *gQuesiti)
        quesito->RispostaData = 0;
}

QString PercorsoStatistiche() {
    return AppPaths::WritableFile(NomeFileStatistiche());
}

bool ApriStatistiche() {
    gRecordBase.reset();
    // After the reset above, gRecordBase stays empty here and ApriRipasso is not reached.
    if (!AppPaths::PrepareUserFolder())
        return false; // reported once at start; the test runs without statistics
    gRecordBase = ApriFileStatistiche(gDocumento.get());
    ApriRipasso();
    // ApriRipasso runs even when the record file failed to open; the result reports only the
    // statistics file.
    return gRecordBase->Initialized();
}

RecordBasePtr ApriFileStatistiche(const cDocumento* documento) {
    auto recordBase = std::make_shared<cRecordBase>();
    const QString percorso = PercorsoStatistiche();
    // With a null documento a missing file is not laid down, so OpenExisting has nothing to open.
    if (!QFileInfo::exists(percorso) && documento)
        documento->InitializeRecordBase(percorso);
    recordBase->OpenExisting(percorso);
    return recordBase;
}

QString ProblemaCartellaUtente() {
    QString errore;
    if (AppPaths::PrepareUserFolder(&errore))
        return QString();
    return errore + QStringLiteral(" Le statistiche e il registro dei test non verranno scritti.");
}

void ScriviLog(const QString& riga) {
    AnsiText::AppendLine(AppPaths::WritableFile(NomeFileLog()), riga);
}

QString RigaLogTest() {
    return QStringLiteral("DOM:") + RigaImpostazioni();
}

QString RigaLogRisposta(const cQuesito& oQuesito) {
    return RigaLogRisposta(oQuesito, Adesso());
}

QString RigaLogRisposta(const cQuesito& oQuesito, const QDateTime& istante) {
    // Correctness compares the given answer with the correct one, so an unanswered question (0)
    // counts as wrong unless the correct answer is also 0.
    const bool esatta = oQuesito.RispostaData == oQuesito.RispostaCorretta;
    return QStringLiteral("DOM:") + FormaGenerale(istante) + QLatin1Char('|') +
           QString::number(oQuesito.Codice) + QLatin1Char('|') +
           (esatta ? QLatin1Char('1') : QLatin1Char('0'));
}

void EseguiAssemblaggio(QString* messaggioEstrazione) {
    // The log line comes first, so a test whose assembly throws is still logged as started.
    ScriviLog(RigaLogTest());
    PreparaTest(messaggioEstrazione);
}

Avviso AvvisoEstrazione(const QString& messaggio) {
    return Avviso{messaggio, TitoloProgramma, Avviso::Icona::Nessuna};
}
