#pragma once

#include "bank/BankErrors.h"
#include "bank/cQuesiti.h"
#include "bank/cRecordBase.h"
#include "trainer/Avviso.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class PianoRipasso;

// The outcome of one answer.
struct EsitoRisposta {
    qint32 RispostaData = 0;
    qint32 RispostaCorretta = 0;
    bool Esatta = false;
};

// What the test window runs without its widgets: the walk through the questions in passes (put-off
// questions come back after the last position), the running score, the answers with their log line
// and statistics records, and the wrong mark. Positions count from 1; 0 = nothing on screen yet.
class TestRunner {
public:
    TestRunner() = default;
    // Every answer also feeds the spaced-review schedule: the one given, or the bank's in gRipasso.
    TestRunner(QuesitiPtr quesiti, RecordBasePtr recordBase);
    TestRunner(QuesitiPtr quesiti, RecordBasePtr recordBase, std::shared_ptr<PianoRipasso> ripasso);

    // Drops the test (the statistics file closes when nobody else holds it).
    void Rilascia();

    // Start of a test: nothing on screen, no answer counted.
    void Azzera();
    // Resume: the walk goes on after `quesitoIniziale` (the saved position minus one, kept within
    // the test), with `esatteIniziali` answers already right.
    void ImpostaRipresa(qint32 quesitoIniziale, qint32 esatteIniziali);

    // Moves to the next question without an answer, in passes, and returns its position; 0 when
    // every question has an answer (the test is complete).
    int Avanza();

    // The question at `posizione` comes on screen: returns its statistics as they were before, counts
    // the view unless `ripresa`, and updates the running score.
    cRecordSpec MostraQuesito(int posizione, bool ripresa);

    // Takes answer `indice` (0 = A) for the question on screen: stores it, appends the log line,
    // counts it in the score and in the question's record (a wrong answer marks it as wrong), and
    // grades it in the spaced-review schedule: wrong "Again", right "Good", right after the correct
    // answer was revealed "Hard".
    EsitoRisposta Rispondi(int indice);
    // The candidate has seen the correct answer of the question on screen.
    void RivelaRisposta() { m_rivelata = true; }
    bool Rivelata() const { return m_rivelata; }

    // The wrong mark of a question; the toggle of the mark of the question on screen (new state).
    bool Contrassegnata(const cQuesito& quesito);
    bool CambiaContrassegno();

    int Count() const { return m_quesiti ? m_quesiti->Count() : 0; }
    QuesitoPtr Quesito(int posizione) const; // nullptr outside 1..Count
    QuesitoPtr QuesitoCorrente() const { return Quesito(m_posizioneCorrente); }
    int PosizioneCorrente() const { return m_posizioneCorrente; }
    int NumEsatte() const { return m_numEsatte; }
    int NumPassati() const { return m_numPassati; }

    QString TestoNumero(int posizione) const; // "Quesito n.3 su 40 totali - (codice 1275)"
    QString TestoPunteggio() const;           // "Risposte esatte: 2 su 3  (66%)"
    Avviso AvvisoFine() const;                // the final score
    static Avviso AvvisoAnnullato(const cQuesito& quesito);
    static Avviso AvvisoRispostaCorretta(const cQuesito& quesito);
    static Avviso AvvisoTempoScaduto();
    static QChar Lettera(qint32 risposta); // 1 = "A"; "?" outside 1 to 26

    // The first failure of the statistics file in this test, handed out once: a file that cannot be
    // opened, read or written is named. A record that cannot be read is shown as zeros and never
    // written back, so a failure never overwrites good counts.
    std::optional<Avviso> PrelevaErroreStatistiche();
    // The same for the spaced-review file.
    std::optional<Avviso> PrelevaErroreRipasso();

private:
    void AggiornaPunteggio(int posizione);
    std::optional<cRecordSpec> LeggiRecord(qint32 codice);
    void ScriviRecord(qint32 codice, const cRecordSpec& record);
    cRecordBase& RecordBaseAperta() const;
    void AnnotaErrore(const BankError& errore);
    void RegistraRipasso(const cQuesito& quesito, bool esatta, const QDateTime& istante);

    QuesitiPtr m_quesiti;
    RecordBasePtr m_recordBase;
    int m_posizioneCorrente = 0;
    int m_numEsatte = 0;
    int m_numPassati = 0;
    std::optional<Avviso> m_erroreStatistiche;
    bool m_erroreSegnalato = false;
    std::shared_ptr<PianoRipasso> m_ripasso;
    bool m_rivelata = false; // the correct answer of the question on screen was shown
    QString m_erroreRipasso;
    bool m_erroreRipassoSegnalato = false;
};
