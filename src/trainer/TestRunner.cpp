#include "TestRunner.h"

#include "ModAssemblaggio.h"
#include "bank/BankErrors.h"

#include <algorithm>
#include <cmath>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Whole percent, rounded down.
qint64 Percentuale(int parte, int totale) {
    return static_cast<qint64>(std::floor(parte * 100.0 / totale));
}

} // namespace

TestRunner::TestRunner(QuesitiPtr quesiti, RecordBasePtr recordBase)
    : m_quesiti(std::move(quesiti)), m_recordBase(std::move(recordBase)) {}

void TestRunner::Rilascia() {
    m_recordBase.reset();
    m_quesiti.reset();
}

void TestRunner::Azzera() {
    m_posizioneCorrente = 0;
    m_numEsatte = 0;
    m_numPassati = 0;
}

void TestRunner::ImpostaRipresa(qint32 quesitoIniziale, qint32 esatteIniziali) {
    m_posizioneCorrente = std::clamp(quesitoIniziale, 0, Count());
    m_numEsatte = esatteIniziali;
}

int TestRunner::Avanza() {
    const int count = Count();
    m_posizioneCorrente = std::clamp(m_posizioneCorrente, 0, count);
    for (;;) {
        if (m_posizioneCorrente == count) {
            // End of a pass: back to the first question still without an answer.
            int primo = 0;
            for (int i = 1; i <= count && primo == 0; ++i)
                if (m_quesiti->Item(i)->RispostaData == 0)
                    primo = i;
            if (primo == 0)
                return 0;
            AggiornaPunteggio(count + 1);
            m_posizioneCorrente = primo - 1;
        }
        ++m_posizioneCorrente;
        if (m_quesiti->Item(m_posizioneCorrente)->RispostaData == 0)
            return m_posizioneCorrente;
    }
}

cRecordSpec TestRunner::MostraQuesito(int posizione, bool ripresa) {
    cRecordSpec prima;
    if (const QuesitoPtr quesito = Quesito(posizione)) {
        if (const auto record = LeggiRecord(quesito->Codice)) {
            prima = *record;
            if (!ripresa) {
                cRecordSpec dopo = *record;
                ++dopo.nVisualizzate;
                ScriviRecord(quesito->Codice, dopo);
            }
        }
    }
    AggiornaPunteggio(posizione);
    return prima;
}

EsitoRisposta TestRunner::Rispondi(int indice) {
    const QuesitoPtr quesito = QuesitoCorrente();
    if (!quesito)
        return {};
    quesito->RispostaData = indice + 1;
    const bool esatta = quesito->RispostaData == quesito->RispostaCorretta;
    ScriviLog(RigaLogRisposta(*quesito));
    if (esatta)
        ++m_numEsatte;
    if (auto record = LeggiRecord(quesito->Codice)) {
        if (esatta) {
            ++record->nEsatte;
        } else {
            record->bnUltimoEsito = 2;
            ++record->nSbagliate;
        }
        ScriviRecord(quesito->Codice, *record);
    }
    return {quesito->RispostaData, quesito->RispostaCorretta, esatta};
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
    return QChar(u'A' + risposta - 1);
}

std::optional<Avviso> TestRunner::PrelevaErroreStatistiche() {
    if (m_erroreStatistiche.isEmpty() || m_erroreSegnalato)
        return std::nullopt;
    m_erroreSegnalato = true;
    return Avviso{QStringLiteral("Errore inaspettato nell'aggiornamento delle statistiche: ") +
                      m_erroreStatistiche + QLatin1Char('.'),
                  TitoloProgramma, Avviso::Icona::Errore};
}

// Without a record file (the user data folder could not be made, already reported) the test runs
// without statistics and says nothing more.
std::optional<cRecordSpec> TestRunner::LeggiRecord(qint32 codice) {
    if (!m_recordBase)
        return std::nullopt;
    try {
        return *m_recordBase->ReadRecord(codice);
    } catch (const BankError& e) {
        AnnotaErrore(e.Description());
    }
    return std::nullopt;
}

void TestRunner::ScriviRecord(qint32 codice, const cRecordSpec& record) {
    if (!m_recordBase)
        return;
    try {
        m_recordBase->WriteRecord(codice, record);
    } catch (const BankError& e) {
        AnnotaErrore(e.Description());
    }
}

void TestRunner::AnnotaErrore(const QString& descrizione) {
    if (m_erroreStatistiche.isEmpty())
        m_erroreStatistiche = descrizione;
}
