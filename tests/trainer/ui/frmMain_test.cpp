/*
 * Tests the test window from its start to its end: answers by key and by click, the feedback,
 * put-off questions, the wrong mark, the countdown, saved and resumed sessions, closing midway and
 * a statistics file closed before the start. Each test fills a bank with Prepara, opens the window
 * with Apri, drives it with Tasto, Clic and timer slots called by hand, and checks the labels, the
 * feedback recorded in m_riscontri, the scripted messages in m_dialoghi and the statistics and log
 * kept by m_test. Tests that need the real feedback window clear the feedback hook and answer that
 * modal window from a zero-delay timer, which fires once its modal loop is running. The last test
 * starts from the set-up window and resumes a saved session through it.
 */
#include "FinestraTestProva.h"

#include "trainer/ModGlobal.h"
#include "trainer/ui/PulsanteColorato.h"
#include "ui/WindowMetrics.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

namespace {

using frmMainTest = FinestraTestProva;

// Every end-of-test message starts with this line and a blank one, with CR LF line ends, followed
// by the score or the empty-test notice.
const QString Fine = QStringLiteral("  TEST COMPLETATO!\r\n\r\n");

TEST_F(frmMainTest, OneQuestionAnsweredRightThroughTheRealFeedbackWindow) {
    Prepara(BancaRunner::Semplici(1));
    // With the hook cleared the real feedback window opens instead of being recorded.
    frmMain::SetMostraRiscontro({});
    Apri();
    EXPECT_EQ(m_finestra->windowTitle(), QStringLiteral("Provalto - "));
    EXPECT_TRUE(m_finestra->isMaximized());
    EXPECT_EQ(Testo("lbNumero"), QStringLiteral("Quesito n.1 su 1 totali - (codice 1001)"));

    QString riga1;
    QString riga2;
    // Fires inside the modal loop that the answer below opens, reads the feedback's two lines and
    // closes it with Return.
    QTimer::singleShot(0, [&] {
        QWidget* riscontro = QApplication::activeModalWidget();
        ASSERT_NE(riscontro, nullptr);
        riga1 = Controllo<QLabel>(riscontro, "lbRiga1")->text();
        riga2 = Controllo<QLabel>(riscontro, "lbRiga2")->text();
        QTest::keyClick(riscontro, Qt::Key_Return);
    });
    Tasto(TastoGiusto());
    EXPECT_EQ(riga1, QStringLiteral("Risposta esatta!"));
    EXPECT_TRUE(riga2.isEmpty());
    EXPECT_EQ(TestoFine(), Fine + QStringLiteral("Sono stati indovinati 1 quesiti, pari al 100% delle 1 "
                                                 "domande totali."));
    ASSERT_NE(MessaggioFine(), nullptr);
    EXPECT_EQ(MessaggioFine()->title, QStringLiteral("Provalto"));
    EXPECT_EQ(MessaggioFine()->icon, MsgIcon::Warning);
    // After the end message the window closes by itself; Attendi waits for that.
    EXPECT_TRUE(Attendi([] { return Finestra("frmMain") == nullptr; }));
    EXPECT_TRUE(SetupVisibile());
    // The end also releases the questions, the document and the record base.
    EXPECT_FALSE(gQuesiti || gDocumento || gRecordBase);
    EXPECT_EQ(m_test->Record(1).nEsatte, 1);
    EXPECT_EQ(m_test->RigheLog().size(), 2); // the answer and the result
}

TEST_F(frmMainTest, KeysTypedWhileTheFeedbackIsOpenNeverAnswerTheNextQuestion) {
    Prepara(BancaRunner::Semplici(3));
    frmMain::SetMostraRiscontro({});
    Apri();
    QTimer::singleShot(0, [&] {
        QWidget* riscontro = QApplication::activeModalWidget();
        ASSERT_NE(riscontro, nullptr);
        // Letters, F3 and space sent to the modal feedback must neither answer nor put off the
        // next question.
        for (Qt::Key tasto : {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_F3, Qt::Key_Space})
            QTest::keyClick(riscontro, tasto);
        // Keys aimed at the test window itself are held back by the modal feedback.
        QTest::keyClick(m_finestra->windowHandle(), Qt::Key_B);
        EXPECT_EQ(QApplication::activeModalWidget(), riscontro);
        // Escape closes the feedback, which lets the wrong answer below return.
        QTest::keyClick(riscontro, Qt::Key_Escape);
    });
    Tasto(TastoSbagliato());
    ASSERT_EQ(Posizione(), 2);
    // An answer of 0 means question 2 is still unanswered after the keys typed during the
    // feedback.
    EXPECT_EQ(m_finestra->Runner().QuesitoCorrente()->RispostaData, 0);
    // Only the wrong answer was logged.
    EXPECT_EQ(m_test->RigheLog().size(), 1);
    EXPECT_EQ(m_finestra->Runner().NumPassati(), 1);
}

TEST_F(frmMainTest, TwoRightOfThreeGiveSixtySixPercent) {
    Prepara(BancaRunner::Semplici(3));
    Apri();
    Tasto(TastoGiusto());
    Tasto(TastoSbagliato());
    Tasto(TastoGiusto());
    ASSERT_EQ(m_riscontri.size(), 3u);
    EXPECT_EQ(m_riscontri[1].riga1, QStringLiteral("Risposta errata!"));
    // Two right of three is 66.7%, shown cut down to 66%.
    EXPECT_EQ(TestoFine(), Fine + QStringLiteral("Sono stati indovinati 2 quesiti, pari al 66% delle 3 "
                                                 "domande totali."));
    EXPECT_TRUE(Attendi(SetupVisibile));
    // Every answer went to the log and to the statistics, then the result under the default rules.
    ASSERT_EQ(m_test->RigheLog().size(), 4);
    // The fourth log line, after the three answers, is the result: RIS:, a date and time stamp,
    // then the four fields 2, 1, 0 and 2.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^RIS:\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\|2\\|1\\|0\\|2$"))
            .match(m_test->RigheLog().at(3))
            .hasMatch())
        << m_test->RigheLog().at(3).toStdString();
    EXPECT_EQ(m_test->Record(2).nSbagliate, 1);
    // An outcome of 2 follows a wrong answer, the same value the wrong mark sets below.
    EXPECT_EQ(m_test->Record(2).bnUltimoEsito, 2);
}

TEST_F(frmMainTest, ScoreLabelAfterTwoRightOnTheFirstThree) {
    Prepara(BancaRunner::Semplici(5));
    Apri();
    // Before any answer the label shows no percentage.
    EXPECT_EQ(Testo("lbContaRisposte"), QStringLiteral("Risposte esatte: 0 su 0"));
    Tasto(TastoGiusto());
    Tasto(TastoGiusto());
    Tasto(TastoSbagliato());
    EXPECT_EQ(Posizione(), 4);
    // Two right of three gives 66%, cut down as in the end message.
    EXPECT_EQ(Testo("lbContaRisposte"), QStringLiteral("Risposte esatte: 2 su 3  (66%)"));
}

TEST_F(frmMainTest, PutOffQuestionComesBackAfterTheLast) {
    Prepara(BancaRunner::Semplici(5));
    Apri();
    Tasto(TastoGiusto());
    // The order so far is 1, 2 put off, then 3.
    Tasto(Qt::Key_F3); // question 2 put off
    EXPECT_EQ(Posizione(), 3);
    Tasto(TastoGiusto());
    Clic("cmdRispDopo"); // question 4 put off by the button
    Tasto(TastoGiusto());
    // After question 5 the first put-off question, 2, comes back before 4.
    EXPECT_EQ(Posizione(), 2);
    EXPECT_EQ(Testo("lbNumero"), QStringLiteral("Quesito n.2 su 5 totali - (codice 1002)"));
    // The two put-off questions count in the total: 3 right of 5 gives 60%.
    EXPECT_EQ(Testo("lbContaRisposte"), QStringLiteral("Risposte esatte: 3 su 5  (60%)"));
    EXPECT_EQ(Testo("lbnVisual"), QStringLiteral("1")); // as it was before this view
    // Coming back counts as a second view in the statistics.
    EXPECT_EQ(m_test->Record(2).nVisualizzate, 2);
    Tasto(TastoGiusto());
    EXPECT_EQ(Posizione(), 4);
    // The only question left, put off again, is shown again at once and counted again.
    Tasto(Qt::Key_F3);
    EXPECT_EQ(Posizione(), 4);
    // Each repeat of the same put-off question adds one more view: 3 for question 4.
    EXPECT_EQ(m_test->Record(4).nVisualizzate, 3);
}

TEST_F(frmMainTest, DeferralFlashesGreenAndInputDuringItNeitherAnswersNorSkipsAgain) {
    Prepara(BancaRunner::Semplici(3));
    Apri();
    auto* pulsante = Controllo<PulsanteColorato>(m_finestra, "cmdRispDopo");
    QColor durante;
    // Fires during the green flash started by F3 below, records the button's colour and then sends
    // input that must change nothing.
    QTimer::singleShot(0, [&] {
        durante = pulsante->Colore();
        // Window-system input waits until the flash is over; whatever reaches the window meanwhile
        // can neither answer the question being put off nor put off the next one unseen.
        QTest::keyClick(pulsante, TastoGiusto());
        QTest::keyClick(pulsante, Qt::Key_F3);
        QTest::mouseClick(Controllo<QWidget>(m_finestra, "picBoxRisposta0"), Qt::LeftButton);
    });
    Tasto(Qt::Key_F3);
    EXPECT_EQ(durante, RGB(0, 255, 0));
    // After the flash the button is back to its resting colour.
    EXPECT_EQ(pulsante->Colore(), RGB(255, 224, 192));
    EXPECT_EQ(Posizione(), 2);
    // Question 1, put off, has no answer from the key sent during the flash.
    EXPECT_EQ(m_finestra->Runner().Quesito(1)->RispostaData, 0);
    EXPECT_TRUE(m_riscontri.empty());
    // Question 2 was counted as viewed just once, so no second put-off slipped through.
    EXPECT_EQ(m_test->Record(2).nVisualizzate, 1);
    Tasto(TastoGiusto());
    EXPECT_EQ(Posizione(), 3);
}

TEST_F(frmMainTest, KeysByCodeAsFarAsTheBankHasAnswers) {
    // A bank of three answers: D and E are beyond it, and F3 with Shift or Control does not put
    // off.
    Prepara(BancaRunner::Semplici(4, 3), 3);
    Apri();
    EXPECT_FALSE(Controllo<QWidget>(m_finestra, "picBoxRisposta3")->isVisible());
    EXPECT_FALSE(Controllo<QWidget>(m_finestra, "picBoxRisposta4")->isVisible());
    Tasto(Qt::Key_D);
    Tasto(Qt::Key_E);
    Tasto(Qt::Key_F3, Qt::ShiftModifier);
    Tasto(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(Posizione(), 1);
    EXPECT_TRUE(m_riscontri.empty());
    EXPECT_EQ(m_test->Record(1).nVisualizzate, 1);
    // Modifiers do not stop a letter: Shift+A answers 1 and Control+Alt+C answers 3.
    Tasto(Qt::Key_A, Qt::ShiftModifier);
    ASSERT_EQ(m_riscontri.size(), 1u);
    EXPECT_EQ(m_riscontri[0].data, 1);
    Tasto(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(m_riscontri.size(), 2u);
    EXPECT_EQ(m_riscontri[1].data, 3);
    EXPECT_EQ(Posizione(), 3);
    // Keys reach the window also when it has the focus itself; a letter held down answers once.
    QTest::keyClick(m_finestra, Qt::Key_B);
    EXPECT_EQ(m_riscontri.size(), 3u);
    // The last argument marks the press as an auto-repeat, which is accepted but answers nothing.
    QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Controllo<QWidget>(m_finestra, "cmdSalva"), &ripetuto);
    EXPECT_EQ(m_riscontri.size(), 3u);
    EXPECT_TRUE(ripetuto.isAccepted());
}

TEST_F(frmMainTest, FourAnswersHideOnlyBoxEAndFiveShortenTheFirstBox) {
    Prepara(BancaRunner::Semplici(2));
    Apri();
    EXPECT_TRUE(Controllo<QWidget>(m_finestra, "picBoxRisposta3")->isVisible());
    EXPECT_FALSE(Controllo<QWidget>(m_finestra, "picBoxRisposta4")->isVisible());
    // With four answers E is ignored while D answers 4.
    Tasto(Qt::Key_E);
    EXPECT_TRUE(m_riscontri.empty());
    Tasto(Qt::Key_D);
    EXPECT_EQ(m_riscontri.size(), 1u);
    // The window is closed and awaited so that the second bank starts with no test window open.
    m_finestra->close();
    ASSERT_TRUE(Attendi([] { return Finestra("frmMain") == nullptr; }));
    ChiudiTutto();

    Prepara(BancaRunner::Semplici(2, 5), 5);
    m_riscontri.clear();
    Apri();
    const int altezza = Controllo<QWidget>(m_finestra, "picBoxRisposta0")->height();
    // With five answers every box is 4 pixels shorter than 1335 twips and the step between two
    // boxes is that height plus a 30-twip gap.
    EXPECT_EQ(altezza, Twips(1335) - 4);
    for (int i = 1; i < 5; ++i) {
        auto* sopra =
            Controllo<QWidget>(m_finestra, QStringLiteral("picBoxRisposta%1").arg(i - 1).toLatin1());
        auto* box = Controllo<QWidget>(m_finestra, QStringLiteral("picBoxRisposta%1").arg(i).toLatin1());
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->height(), altezza);
        EXPECT_EQ(box->y() - sopra->y(), altezza + Twips(30));
    }
    Tasto(Qt::Key_E);
    ASSERT_EQ(m_riscontri.size(), 1u);
    // With five answers E is accepted and answers 5.
    EXPECT_EQ(m_riscontri[0].data, 5);
}

TEST_F(frmMainTest, WrongMarkSurvivesARightAnswerAndTheButtonTogglesIt) {
    Prepara(BancaRunner::Semplici(2));
    Apri();
    auto* pulsante = Controllo<QPushButton>(m_finestra, "cmdAddRipetere");
    EXPECT_EQ(pulsante->text(),
              QStringLiteral("Clicca qui per contrassegnare questo quesito come \"ERRATO\""));
    // Unmarked, the button fills 1515 twips of height; once marked it shrinks to 795 twips
    // starting 750 twips down, below the mark's text.
    EXPECT_EQ(pulsante->geometry(), TwipsRect(30, 30, 1725, 1515));
    EXPECT_TRUE(Testo("lbDaRipetere").isEmpty());
    Clic("cmdAddRipetere");
    EXPECT_EQ(Testo("lbDaRipetere"), QStringLiteral("Questa domanda è contrassegnata come \"ERRATA\"."));
    EXPECT_EQ(pulsante->text(), QStringLiteral("Clicca qui per rimuoverla dalla lista"));
    EXPECT_EQ(pulsante->geometry(), TwipsRect(30, 750, 1725, 795));
    // Marking sets the outcome to 2, as a wrong answer does; unmarking sets it to 1.
    EXPECT_EQ(m_test->Record(1).bnUltimoEsito, 2);
    EXPECT_EQ(Posizione(), 1); // marking answers nothing
    Clic("cmdAddRipetere");
    EXPECT_EQ(m_test->Record(1).bnUltimoEsito, 1);
    EXPECT_TRUE(Testo("lbDaRipetere").isEmpty());

    // A wrong answer marks question 1; the right answer to it in a later test leaves the mark.
    Tasto(TastoSbagliato());
    EXPECT_EQ(m_test->Record(1).bnUltimoEsito, 2);
    ChiudiTutto();
    // A new test over the same statistics, which opens question 1 with its mark still shown.
    m_test->NuovoTest();
    Apri();
    EXPECT_EQ(Testo("lbDaRipetere"), QStringLiteral("Questa domanda è contrassegnata come \"ERRATA\"."));
    Tasto(TastoGiusto());
    // The right answer is counted in nEsatte but leaves the outcome at 2.
    EXPECT_EQ(m_test->Record(1).bnUltimoEsito, 2);
    EXPECT_EQ(m_test->Record(1).nEsatte, 1);
}

TEST_F(frmMainTest, OneMinuteLimitRunsOutAndTheTestGoesOn) {
    Prepara(BancaRunner::Semplici(3));
    gMinutiLimite = 1;
    Apri();
    auto* tempo = Controllo<QLabel>(m_finestra, "lbTempo");
    auto* intestazione = Controllo<QLabel>(m_finestra, "lbHdrTempo");
    EXPECT_TRUE(tempo->isVisible());
    // The header sits 990 + 2500 = 3490 twips down, the value the start test also checks.
    EXPECT_EQ(intestazione->y(), Twips(990) + Twips(2500));
    EXPECT_EQ(tempo->text(), QStringLiteral("00:01:00"));
    auto* timer = m_finestra->findChild<QTimer*>(QStringLiteral("timCountDown"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    // Fifty-nine ticks from 00:01:00 leave one second and no message.
    for (int i = 0; i < 59; ++i)
        m_finestra->timCountDown_Timer();
    EXPECT_EQ(tempo->text(), QStringLiteral("00:00:01"));
    EXPECT_TRUE(m_dialoghi->Messages().empty());
    // The sixtieth tick reaches zero, stops the timer and shows the single error message.
    m_finestra->timCountDown_Timer();
    EXPECT_EQ(tempo->text(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(timer->isActive());
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("\r\n!!! TEMPO SCADUTO !!!\r\n \r\n"));
    EXPECT_EQ(m_dialoghi->Messages().back().title, QStringLiteral("Attenzione!"));
    EXPECT_EQ(m_dialoghi->Messages().back().icon, MsgIcon::Error);
    // The test goes on after the time runs out, and the clock stays at zero.
    Tasto(TastoGiusto());
    EXPECT_EQ(Posizione(), 2);
    EXPECT_EQ(tempo->text(), QStringLiteral("00:00:00"));
}

TEST_F(frmMainTest, NoLimitAndOddLimits) {
    Prepara(BancaRunner::Semplici(2));
    Apri();
    EXPECT_FALSE(Controllo<QLabel>(m_finestra, "lbTempo")->isVisible());
    EXPECT_FALSE(Controllo<QLabel>(m_finestra, "lbHdrTempo")->isVisible());
    EXPECT_FALSE(m_finestra->findChild<QTimer*>(QStringLiteral("timCountDown"))->isActive());
    // With no limit a tick run by hand shows no message.
    m_finestra->timCountDown_Timer();
    EXPECT_TRUE(m_dialoghi->Messages().empty());
    ChiudiTutto();

    // Below zero the clock has nothing left: it runs out at the first tick, without harm.
    Prepara(BancaRunner::Semplici(2));
    // Minus three hours and twenty minutes is below zero, so the clock starts at 00:00:00.
    gOreLimite = -3;
    gMinutiLimite = 20;
    Apri();
    EXPECT_EQ(Testo("lbTempo"), QStringLiteral("00:00:00"));
    m_finestra->timCountDown_Timer();
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("\r\n!!! TEMPO SCADUTO !!!\r\n \r\n"));
    EXPECT_FALSE(m_finestra->findChild<QTimer*>(QStringLiteral("timCountDown"))->isActive());
    Tasto(TastoGiusto());
    EXPECT_EQ(Posizione(), 2);
}

TEST_F(frmMainTest, ResumeAtPositionFourWithQuestionTwoPutOff) {
    Prepara(BancaRunner::Semplici(10));
    // Questions 1 and 3 carry their right answers, as in a saved session with question 2 put off.
    for (int p : {1, 3})
        gQuesiti->Item(p)->RispostaData = gQuesiti->Item(p)->RispostaCorretta;
    // The start position counts from zero, so 3 resumes at position 4.
    gQuesitoIniziale = 3;
    gEsatteIniziali = 2;
    Apri();
    EXPECT_EQ(Posizione(), 4);
    EXPECT_EQ(m_test->Record(2).nVisualizzate, 1); // shown first, then replaced
    EXPECT_EQ(m_test->Record(4).nVisualizzate, 0); // shown on resuming: not counted again
    EXPECT_EQ(Testo("lbNumero"), QStringLiteral("Quesito n.4 su 10 totali - (codice 1004)"));
    // Seven answers cover positions 4 to 10, after which the put-off question 2 comes back.
    for (int p = 4; p <= 10; ++p)
        Tasto(TastoGiusto());
    EXPECT_EQ(Posizione(), 2);
    // Its return adds a second view.
    EXPECT_EQ(m_test->Record(2).nVisualizzate, 2);
    Tasto(TastoGiusto());
    EXPECT_EQ(TestoFine(), Fine + QStringLiteral("Sono stati indovinati 10 quesiti, pari al 100% delle 10 "
                                                 "domande totali."));
}

TEST_F(frmMainTest, EmptyResumedTestEndsAtOnce) {
    Prepara(BancaRunner::Semplici(2));
    // An empty collection with a saved position beyond its end: the runner ends at once with the
    // empty-test notice.
    gQuesiti = std::make_shared<cQuesiti>();
    gQuesitoIniziale = 5;
    ApriTestRunner();
    EXPECT_EQ(UltimoMessaggio(), Fine + QStringLiteral("Il test non contiene alcun quesito."));
    EXPECT_TRUE(Attendi([] { return Finestra("frmMain") == nullptr; }));
    EXPECT_TRUE(SetupVisibile());
    EXPECT_FALSE(gQuesiti || gRecordBase || gDocumento);
}

TEST_F(frmMainTest, ClosingMidTestKeepsTheStatisticsAndBringsBackTheSetUp) {
    Prepara(BancaRunner::Semplici(4));
    Apri();
    Tasto(TastoGiusto());
    Tasto(TastoSbagliato());
    m_finestra->close();
    EXPECT_TRUE(Attendi([] { return Finestra("frmMain") == nullptr; }));
    EXPECT_TRUE(SetupVisibile());
    // Only the offer of a review, which the default No turns down.
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Vuoi rivedere le risposte?"));
    EXPECT_FALSE(gQuesiti || gRecordBase || gDocumento);
    EXPECT_EQ(m_test->Record(1).nEsatte, 1);
    EXPECT_EQ(m_test->Record(2).nSbagliate, 1);
    // Question 3, reached but not answered, still counts one view.
    EXPECT_EQ(m_test->Record(3).nVisualizzate, 1);
    EXPECT_EQ(m_test->RigheLog().size(), 2);
}

TEST_F(frmMainTest, CancelledQuestionIsAnnouncedAndScored) {
    std::vector<QuesitoProva> quesiti = BancaRunner::Semplici(2);
    // In these tests a difficulty of 9 gives the cancelled-question message; the right answer 2
    // makes it name the letter B.
    quesiti[1].difficolta = 9;
    quesiti[1].corretta = 2;
    Prepara(quesiti);
    Apri();
    EXPECT_EQ(Testo("lbDifficolta"), QStringLiteral("media")); // question 1: difficulty 2
    EXPECT_EQ(Controllo<QLabel>(m_finestra, "lbDifficolta")->palette().color(QPalette::WindowText),
              RGB(192, 192, 0));
    EXPECT_TRUE(m_dialoghi->Messages().empty());
    Tasto(TastoGiusto());
    // A cancelled question shows no difficulty.
    EXPECT_EQ(Testo("lbDifficolta"), QString());
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(m_dialoghi->Messages()[0].title, QStringLiteral("Quesito annullato"));
    EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(m_dialoghi->Messages()[0].text.endsWith(QStringLiteral("è la lettera  --B--")));
    Tasto(Qt::Key_B);
    // B scores the cancelled question as right: 2 of 2, 100%.
    EXPECT_TRUE(TestoFine().contains(QStringLiteral("indovinati 2 quesiti, pari al 100%")));
}

TEST_F(frmMainTest, RevealShowsTheCorrectLetter) {
    Prepara(BancaRunner::Semplici(2));
    Apri();
    // The reveal only shows a message: the position stays and nothing is logged.
    Clic("cmdRispostaCorretta");
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("La risposta corretta per questa domanda è la '%1'.")
                                     .arg(QChar(u'A' + CorrettaSulloSchermo() - 1)));
    EXPECT_EQ(m_dialoghi->Messages()[0].title, QStringLiteral("Provalto"));
    EXPECT_EQ(Posizione(), 1);
    EXPECT_EQ(m_test->RigheLog().size(), 0);
}

TEST_F(frmMainTest, ClickOnAnyPartOfAnAnswerBoxAnswers) {
    Prepara(BancaRunner::Semplici(5));
    Apri();
    for (const char* parte : {"picBoxRisposta1", "picRispSide2", "lbLetter0", "lbRisposta3"}) {
        const int prima = static_cast<int>(m_riscontri.size());
        Clic(parte);
        ASSERT_EQ(static_cast<int>(m_riscontri.size()), prima + 1) << parte;
        // The last digit of each name is the box index and the answer is that index plus one, e.g.
        // lbRisposta3 answers 4.
        EXPECT_EQ(m_riscontri.back().data, QByteArray(parte).back() - '0' + 1) << parte;
    }
}

TEST_F(frmMainTest, SavingTheSessionWritesThePositionOnScreen) {
    Prepara(BancaRunner::Semplici(5));
    Apri();
    Tasto(TastoGiusto());
    // After question 1 answered and question 2 put off, the screen shows position 3.
    Tasto(Qt::Key_F3);
    const QString percorso = m_test->Percorso(QStringLiteral("sessione.test"));
    m_dialoghi->QueueFileName(percorso);
    Clic("cmdSalva");
    ASSERT_EQ(m_dialoghi->SaveRequests().size(), 1u);
    EXPECT_EQ(m_dialoghi->SaveRequests()[0].title, QStringLiteral("Registra sessione"));
    EXPECT_EQ(m_dialoghi->SaveRequests()[0].filter, QStringLiteral("Test in sospeso (*.test)|*.test|"));
    // The save dialog opens with no file name filled in.
    EXPECT_TRUE(m_dialoghi->SaveRequests()[0].fileName.isEmpty());
    const QStringList righe = m_test->Righe(percorso);
    ASSERT_EQ(righe.size(), 6);
    EXPECT_EQ(righe[0], QStringLiteral("provalto K44B SaveFile"));
    // The third line holds the position on screen, 3.
    EXPECT_EQ(righe[2], QStringLiteral("3"));
    EXPECT_EQ(righe[3], QStringLiteral("1;2;3;4;5;"));
    EXPECT_EQ(righe[4].mid(1), QStringLiteral("0000"));
    EXPECT_EQ(Posizione(), 3);

    // Cancelled: nothing written; a folder that does not exist: the writer's message.
    QFile::remove(percorso);
    // No file name is queued, so the save dialog returns as cancelled.
    Clic("cmdSalva");
    EXPECT_FALSE(QFile::exists(percorso));
    EXPECT_TRUE(m_dialoghi->Messages().empty());
    // A file in a folder that does not exist makes the writing fail.
    m_dialoghi->QueueFileName(m_test->Percorso(QStringLiteral("manca/sessione.test")));
    Clic("cmdSalva");
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_TRUE(UltimoMessaggio().startsWith(
        QStringLiteral("Errore inaspettato nella registrazione della sessione: ")));
    EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Error);
    EXPECT_EQ(Posizione(), 3);
}

TEST_F(frmMainTest, ClosedStatisticsFileIsReportedOnceAndTheTestGoesOn) {
    Prepara(BancaRunner::Semplici(3));
    // The statistics file is closed before the window opens.
    gRecordBase->CloseRecordBase();
    Apri();
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_TRUE(UltimoMessaggio().startsWith(QStringLiteral("Il file delle statistiche \"")));
    Tasto(TastoGiusto());
    Tasto(TastoGiusto());
    // The closed file is reported only at the start, not at each answer.
    EXPECT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(Posizione(), 3);
}

} // namespace

namespace {

// From the set-up window to the final score: start, answers, a put-off question, a saved session,
// the window closed, the session resumed where it was, the test finished.
TEST_F(frmMainTest, WholeTestFromTheSetUpWindowSavedAndResumed) {
    // The set-up window is opened and used as a user would.
    frmStart* start = ApriStart();
    Controllo<QComboBox>(start, "cbNumero")->setCurrentIndex(1); // 30 questions
    QTest::mouseClick(Controllo<QPushButton>(start, "cmdInizia"), Qt::LeftButton);
    m_finestra = qobject_cast<frmMain*>(Finestra("frmMain"));
    ASSERT_NE(m_finestra, nullptr);
    EXPECT_TRUE(Attendi([] { return Finestra("frmStart") == nullptr; }));
    Tasto(TastoGiusto());
    Tasto(TastoSbagliato());
    Tasto(Qt::Key_F3);
    ASSERT_EQ(Posizione(), 4);
    // The code of question 4 is kept to check that the resumed session shows the same question.
    const qint32 codiceSalvato = m_finestra->Runner().QuesitoCorrente()->Codice;
    const QString sessione = m_banca->Percorso(QStringLiteral("prova.test"));
    m_dialoghi->QueueFileName(sessione);
    Clic("cmdSalva");
    // Closing after the save brings back the set-up window, from which the session is loaded.
    m_finestra->close();
    ASSERT_TRUE(Attendi(SetupVisibile));

    m_dialoghi->QueueFileName(sessione);
    QTest::mouseClick(Controllo<QPushButton>(Finestra("frmStart"), "cmdCarica"), Qt::LeftButton);
    m_finestra = qobject_cast<frmMain*>(Finestra("frmMain"));
    ASSERT_NE(m_finestra, nullptr);
    EXPECT_EQ(Posizione(), 4);
    EXPECT_EQ(m_finestra->Runner().QuesitoCorrente()->Codice, codiceSalvato);
    EXPECT_EQ(m_finestra->Runner().NumEsatte(), 1);
    EXPECT_FALSE(Controllo<QLabel>(m_finestra, "lbTempo")->isVisible()); // a resumed test has no limit
    // Twenty-seven answers cover positions 4 to 30.
    for (int i = 0; i < 27; ++i)
        Tasto(TastoGiusto());
    EXPECT_EQ(Posizione(), 3); // the put-off question after the last
    Tasto(TastoGiusto());
    // Twenty-nine right of thirty is 96.7%, shown cut down to 96%.
    EXPECT_EQ(TestoFine(), Fine + QStringLiteral("Sono stati indovinati 29 quesiti, pari al 96% delle 30 "
                                                 "domande totali."));
    EXPECT_TRUE(Attendi(SetupVisibile));
    // The started test's line, one per answer and the result.
    EXPECT_EQ(m_banca->Righe(m_banca->Percorso(QStringLiteral("kap44b.log"))).size(), 32);
}

} // namespace
