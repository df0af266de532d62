/*
 * Tests TestRunner, which runs a test over a list of questions and a statistics file. Avanza picks
 * the next position (0 when the test is complete), MostraQuesito shows it and counts a view unless
 * it is shown again on resuming, and Rispondi takes a 0-based answer, scores it and writes the
 * record and a log line. The tests check put-off questions, resuming, the score and message texts,
 * the wrong-answer mark, a closed statistics file and counters that are already at their largest
 * value.
 */
#include "BancaRunner.h"
#include "trainer/TestRunner.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <limits>

namespace {

class TestRunnerTest : public ::testing::Test {
protected:
    void Prepara(int n, int numRisposte = 4) {
        // The runner is emptied first, so it holds nothing of the old bank while that bank is
        // destroyed.
        m_runner = TestRunner();
        m_banca.reset(); // its end clears the global state: before the next one sets it
        m_banca = std::make_unique<BancaRunner>(BancaRunner::Semplici(n, numRisposte), numRisposte);
        m_runner = TestRunner(gQuesiti, gRecordBase);
    }
    // Shows the next question as the window does; returns its position (0 = test complete).
    int Prossimo(bool ripresa = false) {
        const int posizione = m_runner.Avanza();
        if (posizione != 0)
            m_runner.MostraQuesito(posizione, ripresa);
        return posizione;
    }
    int Corretta(int posizione) const { return m_runner.Quesito(posizione)->RispostaCorretta; }
    // Rispondi takes a 0-based index, and RispostaCorretta is 1-based, so subtracting one gives
    // the right answer.
    void RispondiGiusto() { m_runner.Rispondi(Corretta(m_runner.PosizioneCorrente()) - 1); }
    // Corretta % 4, read as a 0-based index, is always another answer among four: a right answer
    // of 4 gives index 0, that is A.
    void RispondiSbagliato() { m_runner.Rispondi(Corretta(m_runner.PosizioneCorrente()) % 4); }

    std::unique_ptr<BancaRunner> m_banca;
    TestRunner m_runner;
};

TEST_F(TestRunnerTest, PutOffQuestionComesBackAfterTheLastWithItsViewCountedAgain) {
    Prepara(5);
    EXPECT_EQ(Prossimo(), 1);
    RispondiGiusto();
    EXPECT_EQ(Prossimo(), 2); // put off: no answer
    EXPECT_EQ(Prossimo(), 3);
    RispondiGiusto();
    EXPECT_EQ(Prossimo(), 4);
    RispondiGiusto();
    EXPECT_EQ(Prossimo(), 5);
    RispondiSbagliato();
    // The four questions answered so far: 1, 3, 4 and 5.
    EXPECT_EQ(m_runner.NumPassati(), 4);
    // The put-off question 2 comes back once the last one is answered, and from then on it counts
    // among the 5.
    EXPECT_EQ(Prossimo(), 2);
    EXPECT_EQ(m_runner.NumPassati(), 5);
    EXPECT_EQ(m_runner.TestoPunteggio(), QStringLiteral("Risposte esatte: 3 su 5  (60%)"));
    // Question 2 is shown twice, so two views; the others one each.
    EXPECT_EQ(m_banca->Record(2).nVisualizzate, 2);
    EXPECT_EQ(m_banca->Record(3).nVisualizzate, 1);
    // The only question left, put off again, comes back at once.
    EXPECT_EQ(Prossimo(), 2);
    EXPECT_EQ(m_banca->Record(2).nVisualizzate, 3);
    RispondiGiusto();
    EXPECT_EQ(m_runner.Avanza(), 0);
    // 4 of 5 is 80%.
    EXPECT_EQ(m_runner.AvvisoFine().testo,
              QStringLiteral("  TEST COMPLETATO!\r\n\r\nSono stati indovinati 4 quesiti, pari al 80% delle 5 "
                             "domande totali."));
}

TEST_F(TestRunnerTest, ScoreIsRoundedDown) {
    Prepara(4);
    Prossimo();
    // Before any answer there are no counts, and no percentage is shown.
    EXPECT_EQ(m_runner.TestoPunteggio(), QStringLiteral("Risposte esatte: 0 su 0"));
    RispondiGiusto();
    Prossimo();
    RispondiSbagliato();
    Prossimo();
    RispondiGiusto();
    Prossimo();
    // 2 of 3 is 66.67%, shown as 66.
    EXPECT_EQ(m_runner.TestoPunteggio(), QStringLiteral("Risposte esatte: 2 su 3  (66%)"));

    Prepara(3);
    for (bool giusta : {true, true, false}) {
        Prossimo();
        giusta ? RispondiGiusto() : RispondiSbagliato();
    }
    EXPECT_EQ(m_runner.Avanza(), 0);
    EXPECT_EQ(m_runner.AvvisoFine().testo,
              QStringLiteral("  TEST COMPLETATO!\r\n\r\nSono stati indovinati 2 quesiti, pari al 66% delle 3 "
                             "domande totali."));
    EXPECT_EQ(m_runner.AvvisoFine().titolo, QStringLiteral("Provalto"));
    EXPECT_EQ(m_runner.AvvisoFine().icona, Avviso::Icona::Avviso);
}

TEST_F(TestRunnerTest, AnswersGoToTheRecordAndTheLog) {
    Prepara(3);
    // The record fields are views, put-offs, right, wrong and the last outcome, as the checks
    // below show.
    m_banca->ScriviRecord(1, cRecordSpec{4, 7, 1, 2, 1});
    Prossimo();
    // Prossimo has already counted the view, 4 to 5; showing the question again on resuming does
    // not add another.
    const cRecordSpec prima = m_runner.MostraQuesito(1, true); // shown again on resuming: not counted
    EXPECT_EQ(prima.nVisualizzate, 5);
    const EsitoRisposta esito = m_runner.Rispondi(Corretta(1) % 4);
    EXPECT_FALSE(esito.Esatta);
    // RispostaData is 1-based: the given index plus one.
    EXPECT_EQ(esito.RispostaData, Corretta(1) % 4 + 1);
    EXPECT_EQ(m_runner.Quesito(1)->RispostaData, esito.RispostaData);
    const cRecordSpec dopo = m_banca->Record(1);
    EXPECT_EQ(dopo.nVisualizzate, 5);
    EXPECT_EQ(dopo.nTralasciate, 7);
    EXPECT_EQ(dopo.nEsatte, 1);
    EXPECT_EQ(dopo.nSbagliate, 3);
    // A wrong answer sets the last outcome to 2 and leaves the put-off count as it was.
    EXPECT_EQ(dopo.bnUltimoEsito, 2);

    Prossimo();
    EXPECT_TRUE(m_runner.Rispondi(Corretta(2) - 1).Esatta);
    EXPECT_EQ(m_banca->Record(2).nEsatte, 1);
    EXPECT_EQ(m_runner.NumEsatte(), 1);

    const QStringList log = m_banca->RigheLog();
    ASSERT_EQ(log.size(), 2);
    // Each answer is logged as the time, the question's code and 1 for right or 0 for wrong.
    const QRegularExpression forma(
        QStringLiteral("^DOM:(\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d)\\|(\\d+)\\|([01])$"));
    const auto prima_riga = forma.match(log[0]);
    ASSERT_TRUE(prima_riga.hasMatch()) << log[0].toStdString();
    EXPECT_TRUE(
        QDateTime::fromString(prima_riga.captured(1), QStringLiteral("dd/MM/yyyy HH:mm:ss")).isValid());
    EXPECT_EQ(prima_riga.captured(2), QStringLiteral("1"));
    EXPECT_EQ(prima_riga.captured(3), QStringLiteral("0"));
    // Question 2 was answered right.
    EXPECT_TRUE(log[1].endsWith(QStringLiteral("|2|1")));
}

TEST_F(TestRunnerTest, WrongMarkSurvivesARightAnswerAndToggles) {
    Prepara(1);
    Prossimo();
    const cQuesito& quesito = *m_runner.Quesito(1);
    EXPECT_FALSE(m_runner.Contrassegnata(quesito));
    // The mark is kept as last outcome 2, and unmarking sets it to 1.
    EXPECT_TRUE(m_runner.CambiaContrassegno());
    EXPECT_EQ(m_banca->Record(1).bnUltimoEsito, 2);
    EXPECT_FALSE(m_runner.CambiaContrassegno());
    EXPECT_EQ(m_banca->Record(1).bnUltimoEsito, 1);
    // A wrong answer sets the mark again.
    RispondiSbagliato();
    EXPECT_TRUE(m_runner.Contrassegnata(quesito));
    m_runner.Rispondi(Corretta(1) - 1); // a later right answer leaves the mark
    EXPECT_EQ(m_banca->Record(1).bnUltimoEsito, 2);
    // The only view is the one from Prossimo; marking and unmarking added none.
    EXPECT_EQ(m_banca->Record(1).nVisualizzate, 1); // marking is no view
}

TEST_F(TestRunnerTest, ResumeGoesOnAfterTheSavedPositionAndPutOffQuestionsComeBack) {
    Prepara(10);
    // Questions 1 and 3 already hold right answers before the runner moves.
    for (int p : {1, 3})
        m_runner.Quesito(p)->RispostaData = Corretta(p);
    // As the window resumes: the first question without an answer, then the saved position 4.
    EXPECT_EQ(Prossimo(), 2);
    m_runner.ImpostaRipresa(3, 2);
    // Shown as a resume, the position after the saved 3 comes up without counting a view.
    EXPECT_EQ(Prossimo(true), 4);
    EXPECT_EQ(m_banca->Record(2).nVisualizzate, 1);
    EXPECT_EQ(m_banca->Record(4).nVisualizzate, 0);
    // The two answers set before the runner started.
    EXPECT_EQ(m_runner.NumEsatte(), 2);
    for (int p = 4; p <= 10; ++p) {
        EXPECT_EQ(m_runner.PosizioneCorrente(), p);
        RispondiGiusto();
        Prossimo();
    }
    // After question 10, the unanswered question 2 comes back.
    EXPECT_EQ(m_runner.PosizioneCorrente(), 2);
    // Questions 1 and 3, plus 4 to 10: 9 right of 10.
    EXPECT_EQ(m_runner.TestoPunteggio(), QStringLiteral("Risposte esatte: 9 su 10  (90%)"));
}

TEST_F(TestRunnerTest, OddResumePositionsStayWithinTheTest) {
    for (const qint32 salvata : {-7, 0, 3, 99}) {
        Prepara(3);
        m_runner.ImpostaRipresa(salvata, 0);
        // -7 and 0 give position 1; 3 is the last position, so a new pass starts at 1; 99 is past
        // the end and also starts at 1.
        const int attesa = salvata >= 3 ? 1 : std::max(salvata, 0) + 1; // past the end: a new pass
        EXPECT_EQ(m_runner.Avanza(), attesa) << salvata;
    }
}

TEST_F(TestRunnerTest, EmptyTestIsCompleteAtOnce) {
    Prepara(2);
    // An empty list is complete at once, whatever the saved position.
    m_runner = TestRunner(std::make_shared<cQuesiti>(), gRecordBase);
    m_runner.ImpostaRipresa(4, 0);
    EXPECT_EQ(m_runner.Avanza(), 0);
    EXPECT_EQ(m_runner.AvvisoFine().testo,
              QStringLiteral("  TEST COMPLETATO!\r\n\r\nIl test non contiene alcun quesito."));
    // With neither questions nor statistics, Avanza reports the end and Rispondi gives answer 0.
    m_runner = TestRunner(nullptr, nullptr);
    EXPECT_EQ(m_runner.Avanza(), 0);
    EXPECT_EQ(m_runner.Rispondi(0).RispostaData, 0);
}

TEST_F(TestRunnerTest, ClosedStatisticsFileIsReportedOnceAndNeverOverwritesRecords) {
    Prepara(2);
    // The first record is given counts of its own before the file is closed, so any write to it
    // would show.
    m_banca->ScriviRecord(1, cRecordSpec{3, 0, 2, 1, 0});
    gRecordBase->CloseRecordBase();
    EXPECT_EQ(Prossimo(), 1);
    const auto avviso = m_runner.PrelevaErroreStatistiche();
    ASSERT_TRUE(avviso.has_value());
    EXPECT_TRUE(avviso->testo.startsWith(QStringLiteral("Il file delle statistiche \"")));
    EXPECT_EQ(avviso->titolo, QStringLiteral("Attenzione!"));
    RispondiGiusto();
    // The warning is given once; later answers do not repeat it.
    EXPECT_FALSE(m_runner.PrelevaErroreStatistiche().has_value());
    EXPECT_EQ(m_runner.NumEsatte(), 1);
    // The record keeps its 3 views and 2 right answers, although a question was shown and answered
    // right.
    EXPECT_EQ(m_banca->Record(1).nVisualizzate, 3);
    EXPECT_EQ(m_banca->Record(1).nEsatte, 2);
    EXPECT_EQ(m_banca->RigheLog().size(), 1); // the log still gets the answer
}

TEST_F(TestRunnerTest, Texts) {
    Prepara(3);
    Prossimo();
    // The test has 3 positions; the code printed for position 3 is the bank's own number for it.
    EXPECT_EQ(m_runner.TestoNumero(3), QStringLiteral("Quesito n.3 su 3 totali - (codice 1003)"));
    cQuesito quesito;
    quesito.RispostaCorretta = 3;
    // Answer number 3 is shown as C.
    EXPECT_EQ(
        TestRunner::AvvisoAnnullato(quesito).testo,
        QStringLiteral("Il quesito attualmente visualizzato è stato ufficialmente annullato.\r\nEsso NON "
                       "verrà proposto in sede d'esame, e quindi NON è necessario memorizzarlo.\r\n\r\nIn "
                       "questo test la risposta esatta è la lettera  --C--"));
    EXPECT_EQ(TestRunner::AvvisoAnnullato(quesito).titolo, QStringLiteral("Quesito annullato"));
    EXPECT_EQ(TestRunner::AvvisoRispostaCorretta(quesito).testo,
              QStringLiteral("La risposta corretta per questa domanda è la 'C'."));
    EXPECT_EQ(TestRunner::AvvisoTempoScaduto().testo, QStringLiteral("\r\n!!! TEMPO SCADUTO !!!\r\n \r\n"));
    EXPECT_EQ(TestRunner::AvvisoTempoScaduto().titolo, QStringLiteral("Attenzione!"));
    EXPECT_EQ(TestRunner::AvvisoTempoScaduto().icona, Avviso::Icona::Errore);
}

TEST_F(TestRunnerTest, CountersAtTheirLargestValueStayThere) {
    constexpr qint32 kMassimo = std::numeric_limits<qint32>::max();
    Prepara(2);
    for (int codice = 1; codice <= 2; ++codice)
        m_banca->ScriviRecord(codice, {kMassimo, 7, kMassimo, kMassimo, 0});
    Prossimo();
    RispondiGiusto();
    Prossimo();
    RispondiSbagliato();
    for (int codice = 1; codice <= 2; ++codice) {
        const cRecordSpec record = m_banca->Record(codice);
        EXPECT_EQ(record.nVisualizzate, kMassimo);
        EXPECT_EQ(record.nTralasciate, 7);
        EXPECT_EQ(record.nEsatte, kMassimo);
        EXPECT_EQ(record.nSbagliate, kMassimo);
    }
    // Even when a counter cannot grow, the wrong answer to question 2 still sets its last outcome.
    EXPECT_EQ(m_banca->Record(2).bnUltimoEsito, 2);
}

TEST(TestRunnerLettera, NumbersThatAreNoLetterShowAQuestionMark) {
    // Only 1 to 26 map to A to Z; any other number, negative or however large, gives '?'.
    const std::pair<qint32, QChar> casi[] = {{1, u'A'},
                                             {26, u'Z'},
                                             {0, u'?'},
                                             {27, u'?'},
                                             {-1, u'?'},
                                             {2147483584, u'?'},
                                             {std::numeric_limits<qint32>::max(), u'?'},
                                             {std::numeric_limits<qint32>::min(), u'?'}};
    for (const auto& [numero, lettera] : casi)
        EXPECT_EQ(TestRunner::Lettera(numero), lettera) << numero;
    cQuesito quesito;
    quesito.RispostaCorretta = 2147483647;
    EXPECT_EQ(TestRunner::AvvisoRispostaCorretta(quesito).testo,
              QStringLiteral("La risposta corretta per questa domanda è la '?'."));
}

} // namespace
