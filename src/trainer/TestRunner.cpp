/*
 * Runs one test over an ordered list of questions. It tracks the current position and the right
 * and passed counts, and updates each question's stored record on every view and answer. It also
 * logs each answer and forwards the grade to the spaced-review plan. A failure reading or writing
 * statistics or the review plan does not stop the test. The first failure of each kind is kept and
 * handed over once, as a notice, through the Preleva methods.
 */
#include "TestRunner.h"

#include "DataOra.h"
#include "ModAssemblaggio.h"
#include "ModGlobal.h"
#include "PianoRipasso.h"
#include "StatisticheNonAccessibili.h"
#include "bank/BankErrors.h"

#include <algorithm>
#include <cmath>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Whole percent, rounded down.
qint64 Percentuale(int parte, int totale) {
    // totale must not be zero; both callers check it first.
    return static_cast<qint64>(std::floor(parte * 100.0 / totale));
}

} // namespace

TestRunner::TestRunner(QuesitiPtr quesiti, RecordBasePtr recordBase)
    : TestRunner(std::move(quesiti), std::move(recordBase), gRipasso) {}

TestRunner::TestRunner(QuesitiPtr quesiti, RecordBasePtr recordBase, std::shared_ptr<PianoRipasso> ripasso)
    : m_quesiti(std::move(quesiti)), m_recordBase(std::move(recordBase)), m_ripasso(std::move(ripasso)) {}

// Drops the shared objects; record access then silently does nothing.
void TestRunner::Rilascia() {
    m_recordBase.reset();
    m_ripasso.reset();
    m_quesiti.reset();
}

void TestRunner::Azzera() {
    m_posizioneCorrente = 0;
    m_numEsatte = 0;
    m_numPassati = 0;
}

void TestRunner::ImpostaRipresa(qint32 quesitoIniziale, qint32 esatteIniziali) {
    // Position 0 means the test has not started, so Avanza next goes to question 1.
    m_posizioneCorrente = std::clamp(quesitoIniziale, 0, Count());
    m_numEsatte = esatteIniziali;
}

int TestRunner::Avanza() {
    const int count = Count();
    // Both Avanza and Count are 1-based: positions run from 1 to count, and count means the last
    // question was passed.
    m_posizioneCorrente = std::clamp(m_posizioneCorrente, 0, count);
    for (;;) {
        if (m_posizioneCorrente == count) {
            // End of a pass: back to the first question still without an answer.
            int primo = 0;
            // Questions already answered are skipped. If every question has an answer, zero ends
            // the test.
            for (int i = 1; i <= count && primo == 0; ++i)
                if (m_quesiti->Item(i)->RispostaData == 0)
                    primo = i;
            if (primo == 0)
                return 0;
            // count + 1 marks the whole pass as passed, so m_numPassati reaches count.
            AggiornaPunteggio(count + 1);
            // One before the target, because the increment below lands on it.
            m_posizioneCorrente = primo - 1;
        }
        ++m_posizioneCorrente;
        if (m_quesiti->Item(m_posizioneCorrente)->RispostaData == 0)
            return m_posizioneCorrente;
    }
}

// Returns the record as it was before this view. A resumed question is not counted as a new view.
cRecordSpec TestRunner::MostraQuesito(int posizione, bool ripresa) {
    m_rivelata = false;
    cRecordSpec prima;
    if (const QuesitoPtr quesito = Quesito(posizione)) {
        if (const auto record = LeggiRecord(quesito->Codice)) {
            prima = *record;
            if (!ripresa) {
                cRecordSpec dopo = *record;
                cRecordSpec::Aumenta(dopo.nVisualizzate);
                ScriviRecord(quesito->Codice, dopo);
            }
        }
    }
    // Questions before this one count as passed.
    AggiornaPunteggio(posizione);
    return prima;
}

EsitoRisposta TestRunner::Rispondi(int indice) {
    const QuesitoPtr quesito = QuesitoCorrente();
    if (!quesito)
        return {};
    // The 0-based button index becomes the 1-based answer code, and non-zero marks the question
    // answered for Avanza.
    quesito->RispostaData = indice + 1;
    const bool esatta = quesito->RispostaData == quesito->RispostaCorretta;
    const QDateTime istante = Adesso();
    ScriviLog(RigaLogRisposta(*quesito, istante));
    if (esatta)
        ++m_numEsatte;
    if (auto record = LeggiRecord(quesito->Codice)) {
        if (esatta) {
            cRecordSpec::Aumenta(record->nEsatte);
        } else {
            // A wrong answer sets the same mark that Contrassegnata reads and CambiaContrassegno
            // toggles.
            record->bnUltimoEsito = 2;
            cRecordSpec::Aumenta(record->nSbagliate);
        }
        ScriviRecord(quesito->Codice, *record);
    }
    RegistraRipasso(*quesito, esatta, istante);
    return {quesito->RispostaData, quesito->RispostaCorretta, esatta};
}

void TestRunner::RegistraRipasso(const cQuesito& quesito, bool esatta, const QDateTime& istante) {
    if (!m_ripasso)
        return;
    using ModelloFSRS::Voto;
    // A right answer after revealing the solution is graded harder than a plain right one;
    // MostraQuesito clears the reveal flag for each question.
    const Voto voto = !esatta ? Voto::Ancora : m_rivelata ? Voto::Difficile : Voto::Bene;
    QString errore;
    // Only the first review error is kept; later ones are dropped so the user sees one notice.
    if (!m_ripasso->Registra(quesito.Codice, voto, istante.toSecsSinceEpoch(), &errore) &&
        m_erroreRipasso.isEmpty())
        m_erroreRipasso = errore.isEmpty() ? QStringLiteral("Errore di scrittura") : errore;
}

bool TestRunner::Contrassegnata(const cQuesito& quesito) {
    const auto record = LeggiRecord(quesito.Codice);
    return record && record->bnUltimoEsito == 2;
}

bool TestRunner::CambiaContrassegno() {
    const QuesitoPtr quesito = QuesitoCorrente();
    if (!quesito)
        return false;
    auto record = LeggiRecord(quesito->Codice);
    if (!record)
        return false;
    // Any value other than 2 counts as unmarked and becomes marked.
    record->bnUltimoEsito = record->bnUltimoEsito == 2 ? 1 : 2;
    ScriviRecord(quesito->Codice, *record);
    return record->bnUltimoEsito == 2;
}

QuesitoPtr TestRunner::Quesito(int posizione) const {
    if (posizione < 1 || posizione > Count())
        return nullptr;
    return m_quesiti->Item(posizione);
}

void TestRunner::AggiornaPunteggio(int posizione) {
    // Never decreases, so revisiting an earlier question leaves the count unchanged.
    m_numPassati = std::max(m_numPassati, posizione - 1);
}

QString TestRunner::TestoNumero(int posizione) const {
    const QuesitoPtr quesito = Quesito(posizione);
    return QStringLiteral("Quesito n.%1 su %2 totali - (codice %3)")
        .arg(posizione)
        .arg(Count())
        .arg(quesito ? quesito->IDGazzetta : 0);
}

QString TestRunner::TestoPunteggio() const {
    QString testo = QStringLiteral("Risposte esatte: %1 su %2").arg(m_numEsatte).arg(m_numPassati);
    // The percentage is shown only when something was passed, avoiding division by zero.
    if (m_numPassati > 0)
        testo += QStringLiteral("  (%1%)").arg(Percentuale(m_numEsatte, m_numPassati));
    return testo;
}

Avviso TestRunner::AvvisoFine() const {
    QString testo = QStringLiteral("  TEST COMPLETATO!") + CrLf + CrLf;
    if (Count() > 0)
        testo += QStringLiteral("Sono stati indovinati %1 quesiti, pari al %2% delle %3 domande totali.")
                     .arg(m_numEsatte)
                     .arg(Percentuale(m_numEsatte, Count()))
                     .arg(Count());
    else
        testo += QStringLiteral("Il test non contiene alcun quesito.");
    return Avviso{testo, TitoloProgramma, Avviso::Icona::Avviso};
}

Avviso TestRunner::AvvisoAnnullato(const cQuesito& quesito) {
    const QString testo =
        QStringLiteral("Il quesito attualmente visualizzato è stato ufficialmente annullato.") + CrLf +
        QStringLiteral("Esso NON verrà proposto in sede d'esame, e quindi NON è necessario "
                       "memorizzarlo.") +
        CrLf + CrLf + QStringLiteral("In questo test la risposta esatta è la lettera  --") +
        Lettera(quesito.RispostaCorretta) + QStringLiteral("--");
    return Avviso{testo, QStringLiteral("Quesito annullato"), Avviso::Icona::Informazione};
}

Avviso TestRunner::AvvisoRispostaCorretta(const cQuesito& quesito) {
    const QString testo = QStringLiteral("La risposta corretta per questa domanda è la '") +
                          Lettera(quesito.RispostaCorretta) + QStringLiteral("'.");
    return Avviso{testo, TitoloProgramma, Avviso::Icona::Informazione};
}

Avviso TestRunner::AvvisoTempoScaduto() {
    return Avviso{CrLf + QStringLiteral("!!! TEMPO SCADUTO !!!") + CrLf + QStringLiteral(" ") + CrLf,
                  TitoloAttenzione, Avviso::Icona::Errore};
}

QChar TestRunner::Lettera(qint32 risposta) {
    // The number comes from the bank file: anything that is no letter shows as "?".
    return risposta >= 1 && risposta <= 26 ? QChar(u'A' + risposta - 1) : QLatin1Char('?');
}

std::optional<Avviso> TestRunner::PrelevaErroreStatistiche() {
    // Handed over at most once; later calls return nothing even though the error stays stored.
    if (!m_erroreStatistiche || m_erroreSegnalato)
        return std::nullopt;
    m_erroreSegnalato = true;
    return m_erroreStatistiche;
}

std::optional<Avviso> TestRunner::PrelevaErroreRipasso() {
    if (m_erroreRipasso.isEmpty() || m_erroreRipassoSegnalato)
        return std::nullopt;
    m_erroreRipassoSegnalato = true;
    return Avviso{QStringLiteral("Errore inaspettato nell'aggiornamento del ripasso a intervalli: ") +
                      m_erroreRipasso + QLatin1Char('.'),
                  TitoloProgramma, Avviso::Icona::Errore};
}

// Without a record file (the user data folder could not be made, already reported) the test runs
// without statistics and says nothing more.
std::optional<cRecordSpec> TestRunner::LeggiRecord(qint32 codice) {
    if (!m_recordBase)
        return std::nullopt;
    try {
        // Only BankError is caught; it becomes a stored notice and an empty result.
        return *RecordBaseAperta().ReadRecord(codice);
    } catch (const BankError& e) {
        AnnotaErrore(e);
    }
    return std::nullopt;
}

void TestRunner::ScriviRecord(qint32 codice, const cRecordSpec& record) {
    if (!m_recordBase)
        return;
    try {
        RecordBaseAperta().WriteRecord(codice, record);
    } catch (const BankError& e) {
        AnnotaErrore(e);
    }
}

cRecordBase& TestRunner::RecordBaseAperta() const {
    // An unopened record file raises the same exception as an inaccessible one, so the user gets
    // the file notice.
    if (!m_recordBase || !m_recordBase->Initialized())
        throw StatisticheNonAccessibili(PercorsoStatistiche());
    return *m_recordBase;
}

// A file that cannot be opened, read or written is named as such; anything else is unexpected.
void TestRunner::AnnotaErrore(const BankError& errore) {
    // The first error wins; later ones are ignored.
    if (m_erroreStatistiche)
        return;
    if (const auto* file = dynamic_cast<const StatisticheNonAccessibili*>(&errore))
        m_erroreStatistiche = StatisticheNonAccessibili::AvvisoPer(file->Percorso());
    else if (dynamic_cast<const BadFile*>(&errore))
        m_erroreStatistiche = StatisticheNonAccessibili::AvvisoPer(m_recordBase->FileName());
    else
        m_erroreStatistiche =
            Avviso{QStringLiteral("Errore inaspettato nell'aggiornamento delle statistiche: ") +
                       errore.Description() + QLatin1Char('.'),
                   TitoloProgramma, Avviso::Icona::Errore};
}
