/*
 * Checks the review offered after a test in the test window: the offer message, the question table
 * with mistakes first, keyboard movement with its detail text, scoring rules typed into the review
 * and kept in the settings, opening the progress charts, and a test stopped early. FinisciTest
 * prepares four simple questions, queues one answer for the final message and one for the offer,
 * then presses right, wrong, right, wrong. Each answer is queued before the key that makes its
 * message appear. Revisione looks the window up by name on every call.
 */
#include "FinestraTestProva.h"
#include "FinestreAperte.h"

#include "trainer/RegolePunteggio.h"
#include "trainer/ui/frmProgressi.h"
#include "trainer/ui/frmRevisione.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

class frmRevisioneTest : public FinestraTestProva {
protected:
    // A test of four questions: right, wrong, right, wrong; the review's offer answered `risposta`.
    void FinisciTest(MsgAnswer risposta) {
        Prepara(BancaRunner::Semplici(4));
        Apri();
        // Answers are handed out in the order they were queued: first the final message, then the
        // offer of a review.
        m_dialoghi->QueueAnswer(MsgAnswer::Ok); // the final message
        m_dialoghi->QueueAnswer(risposta);
        Tasto(TastoGiusto());
        Tasto(TastoSbagliato());
        Tasto(TastoGiusto());
        Tasto(TastoSbagliato());
    }
    // Looked up anew on each call, so it is null before the review opens and after it closes.
    frmRevisione* Revisione() { return qobject_cast<frmRevisione*>(Finestra("frmRevisione")); }
    QTableWidget* Tabella() { return Controllo<QTableWidget>(Revisione(), "tblQuesiti"); }
    QString Cella(int riga, int colonna) { return Tabella()->item(riga, colonna)->text(); }
    QString Punteggio() { return Controllo<QLabel>(Revisione(), "lbPunteggio")->text(); }
    void Scrivi(const char* campo, const QString& testo) {
        auto* riga = Controllo<QLineEdit>(Revisione(), campo);
        // Selecting everything before typing replaces the field's text, as a user would.
        riga->selectAll();
        QTest::keyClicks(riga, testo);
    }
};

TEST_F(frmRevisioneTest, AFinishedTestIsReviewedMistakesFirstAndEscBringsBackTheSetUp) {
    // Yes to the offer opens the review and hides the set-up window.
    FinisciTest(MsgAnswer::Yes);
    const MessageRequest& domanda = m_dialoghi->Messages().back();
    EXPECT_EQ(domanda.text, QStringLiteral("Vuoi rivedere le risposte?"));
    EXPECT_EQ(domanda.buttons, MsgButtons::YesNo);
    EXPECT_NE(MessaggioFine(), nullptr); // the final message came first, unchanged
    ASSERT_TRUE(Attendi([this] { return Revisione() != nullptr; }));
    EXPECT_FALSE(SetupVisibile());
    EXPECT_EQ(Revisione()->windowTitle(), QStringLiteral("Revisione del test"));
    EXPECT_EQ(Controllo<QLabel>(Revisione(), "lbRiepilogo")->text(),
              QStringLiteral("Esatte: 2    Errate: 2    Non date: 0"));
    // Under the rules in effect, two right answers out of four score 2, out of a highest 4.
    EXPECT_EQ(Punteggio(), QStringLiteral("Punteggio: 2 su 4"));

    // Only the mistakes, by default: questions 2 and 4 with the given and the right answer.
    EXPECT_TRUE(Controllo<QCheckBox>(Revisione(), "ckSoloErrori")->isChecked());
    ASSERT_EQ(Tabella()->rowCount(), 2);
    EXPECT_EQ(Cella(0, frmRevisione::ColNumero), QStringLiteral("2"));
    EXPECT_EQ(Cella(0, frmRevisione::ColCodice), QStringLiteral("1002"));
    EXPECT_EQ(Cella(0, frmRevisione::ColDomanda), QStringLiteral("Domanda 2"));
    const qint32 corretta2 = 2 % 4 + 1; // question k: (k % 4) + 1
    // The right-answer cell holds the letter, a closing parenthesis and the answer text; for
    // question 2 the right answer is 3, letter C.
    EXPECT_EQ(Cella(0, frmRevisione::ColEsatta), QString(QChar(u'A' + corretta2 - 1)) + QStringLiteral(") ") +
                                                     BancaRunner::TestoRisposta(2, corretta2));
    EXPECT_EQ(Cella(0, frmRevisione::ColEsito), QStringLiteral("Errata"));
    EXPECT_EQ(Cella(1, frmRevisione::ColNumero), QStringLiteral("4"));

    // Arrows and Page Down move through the rows; the detail follows.
    Tabella()->setFocus();
    // Down from row 0 reaches row 1, question 4, and the detail text follows the current row.
    QTest::keyClick(Tabella(), Qt::Key_Down);
    EXPECT_EQ(Tabella()->currentRow(), 1);
    EXPECT_TRUE(Controllo<QPlainTextEdit>(Revisione(), "txtDettaglio")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Quesito n.4 (codice 1004)")));
    Controllo<QCheckBox>(Revisione(), "ckSoloErrori")->click();
    // Unticking ckSoloErrori shows all four questions.
    EXPECT_EQ(Tabella()->rowCount(), 4);
    QTest::keyClick(Tabella(), Qt::Key_PageDown);
    // Page Down ends on the last row, 3, and Up then goes to 2.
    EXPECT_EQ(Tabella()->currentRow(), 3);
    QTest::keyClick(Tabella(), Qt::Key_Up);
    EXPECT_EQ(Tabella()->currentRow(), 2);

    // Escape in the table closes the review and brings the set-up window back.
    QTest::keyClick(Tabella(), Qt::Key_Escape);
    EXPECT_TRUE(Attendi([this] { return Revisione() == nullptr; }));
    EXPECT_TRUE(SetupVisibile());
}

TEST_F(frmRevisioneTest, TheReviewOpensTheProgressChartsAndEscapeComesBackToIt) {
    FinisciTest(MsgAnswer::Yes);
    ASSERT_TRUE(Attendi([this] { return Revisione() != nullptr; }));
    EXPECT_TRUE(FinestreAperte::ApriEChiudiConEsc<frmProgressi>(
        Revisione(), Controllo<QPushButton>(Revisione(), "cmdProgressi")));
    // The review is still there after the progress window is closed with Escape.
    ASSERT_NE(Revisione(), nullptr);
    EXPECT_TRUE(Revisione()->isVisible());
}

TEST_F(frmRevisioneTest, RulesTypedInTheReviewScoreTheTestAndStayForTheNextOne) {
    FinisciTest(MsgAnswer::Yes);
    ASSERT_TRUE(Attendi([this] { return Revisione() != nullptr; }));
    // 2 right at 1 point and 2 wrong at −0.25 give 1.5, equal to the pass mark 1.5, so the test is
    // passed; the label shows Italian commas even though the mark was typed with a dot.
    Scrivi("txtPuntiErrata", QStringLiteral("-0,25"));
    Scrivi("txtSoglia", QStringLiteral("1.5"));
    EXPECT_EQ(Punteggio(), QStringLiteral("Punteggio: 1,5 su 4 - soglia 1,5: superato"));
    EXPECT_TRUE(Controllo<QLabel>(Revisione(), "lbErrorePuntiErrata")->text().isEmpty());

    // Bad values: an error beside the field, nothing stored, the score with the last good rules.
    Scrivi("txtPuntiEsatta", QStringLiteral("uno"));
    EXPECT_FALSE(Controllo<QLabel>(Revisione(), "lbErrorePuntiEsatta")->text().isEmpty());
    Scrivi("txtSoglia", QStringLiteral("5"));
    // A pass mark of 5 is above the highest score, 4 at one point per right answer, so it is
    // refused.
    EXPECT_EQ(Controllo<QLabel>(Revisione(), "lbErroreSoglia")->text(),
              QStringLiteral("La soglia supera il punteggio massimo del test (4)."));
    Scrivi("txtPuntiNonData", QStringLiteral("-"));
    // The score is unchanged because every bad entry was refused.
    EXPECT_EQ(Punteggio(), QStringLiteral("Punteggio: 1,5 su 4 - soglia 1,5: superato"));
    const RegolePunteggio salvate = RegolePunteggio::Carica();
    // The stored rules hold the last good values: the untouched 1 for a right answer, −0.25 for a
    // wrong one and 1.5 as the mark.
    EXPECT_DOUBLE_EQ(salvate.PuntiEsatta, 1.0);
    EXPECT_DOUBLE_EQ(salvate.PuntiErrata, -0.25);
    ASSERT_TRUE(salvate.SogliaSuperamento);
    EXPECT_DOUBLE_EQ(*salvate.SogliaSuperamento, 1.5);

    // Doubling the points of a right answer raises the highest score: the pass mark 5 now fits.
    Scrivi("txtPuntiEsatta", QStringLiteral("2"));
    EXPECT_TRUE(Controllo<QLabel>(Revisione(), "lbErroreSoglia")->text().isEmpty());
    // 2 × 2 − 2 × 0.25 = 3.5 out of 8; the mark 5 typed earlier is accepted now and is not
    // reached.
    EXPECT_EQ(Punteggio(), QStringLiteral("Punteggio: 3,5 su 8 - soglia 5: non superato"));
    Revisione()->close();

    // The next review starts from the kept rules.
    ASSERT_TRUE(Attendi(SetupVisibile));
    ChiudiTutto();
    FinisciTest(MsgAnswer::Yes);
    ASSERT_TRUE(Attendi([this] { return Revisione() != nullptr; }));
    // The fields come back from the kept rules, not from the defaults.
    EXPECT_EQ(Controllo<QLineEdit>(Revisione(), "txtPuntiEsatta")->text(), QStringLiteral("2"));
    EXPECT_EQ(Controllo<QLineEdit>(Revisione(), "txtPuntiErrata")->text(), QStringLiteral("-0,25"));
    EXPECT_EQ(Punteggio(), QStringLiteral("Punteggio: 3,5 su 8 - soglia 5: non superato"));
}

TEST_F(frmRevisioneTest, AStoppedTestIsReviewedOverItsAnswersOnlyAfterTheUsualClose) {
    // Five questions, only two answered, then the window is closed, so the test stops early.
    Prepara(BancaRunner::Semplici(5));
    Apri();
    Tasto(TastoGiusto());
    Tasto(TastoSbagliato());
    // Yes is queued for the review offer that follows the close.
    m_dialoghi->QueueAnswer(MsgAnswer::Yes);
    m_finestra->close();
    ASSERT_TRUE(Attendi([this] { return Revisione() != nullptr; }));
    EXPECT_FALSE(gQuesiti || gRecordBase || gDocumento); // released first, as the close does
    // Only the two answered questions are reviewed, not all five.
    EXPECT_EQ(Revisione()->Revisione().Count(), 2);
    EXPECT_EQ(Controllo<QLabel>(Revisione(), "lbRiepilogo")->text(),
              QStringLiteral("Esatte: 1    Errate: 1    Non date: 0"));
    EXPECT_EQ(m_test->RigheLog().size(), 2); // no result line for a stopped test
    Revisione()->close();
    EXPECT_TRUE(Attendi(SetupVisibile));
}

TEST_F(frmRevisioneTest, NoReviewIsOfferedForATestClosedBeforeAnyAnswer) {
    Prepara(BancaRunner::Semplici(3));
    Apri();
    m_finestra->close();
    EXPECT_TRUE(Attendi(SetupVisibile));
    // No message at all: neither a final message nor a review offer.
    EXPECT_TRUE(m_dialoghi->Messages().empty());
}

} // namespace
