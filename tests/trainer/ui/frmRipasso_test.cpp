/*
 * Checks the spaced-review window opened from the set-up window and the review plan it reads and
 * writes: counts per topic, today's session, the retention and new-per-day settings, a review run
 * in the test window, answers given after a peek graded hard, and a session with nothing to do. A
 * fixed clock set through OrologioFisso makes due times predictable; Al moves it between steps.
 * ConRipasso queues a zero-delay callback before clicking cmdRipasso, because the click shows the
 * window modally and returns only once it is closed, so the callback runs inside that modal loop.
 */
#include "FinestraTestProva.h"

#include "trainer/DataOra.h"
#include "trainer/ModGlobal.h"
#include "trainer/ModRipasso.h"
#include "trainer/ui/frmRipasso.h"

#include <QComboBox>
#include <QCursor>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <set>

namespace {

// The set-up window's bank, the real test window, and a clock fixed at 10 March 2026, 10:00.
class frmRipassoTest : public FinestraTestProva {
protected:
    void SetUp() override {
        FinestraTestProva::SetUp();
        Al(10, 10);
    }
    void TearDown() override {
        FinestraTestProva::TearDown();
        // Reset after the base tear-down, so later tests do not inherit the fixed time.
        OrologioFisso() = QDateTime();
    }
    static void Al(int giorno, int ore) {
        OrologioFisso() = QDateTime(QDate(2026, 3, giorno), QTime(ore, 0));
    }

    // Opens "Ripasso a intervalli" from the set-up window on screen and hands it to `azione` while
    // it is shown modally.
    void ConRipasso(const std::function<void(QWidget*)>& azione) {
        QWidget* start = Finestra("frmStart");
        ASSERT_NE(start, nullptr);
        bool fatto = false;
        QTimer::singleShot(0, [&] {
            // The window may not be registered yet when the timer fires, hence the wait; an ASSERT
            // failure here returns only from the lambda, which leaves fatto false, so the check
            // after the click fails too.
            ASSERT_TRUE(Attendi([] { return Finestra("frmRipasso") != nullptr; }));
            azione(Finestra("frmRipasso"));
            fatto = true;
        });
        QTest::mouseClick(Controllo<QPushButton>(start, "cmdRipasso"), Qt::LeftButton);
        // fatto set means the action ran while the window was open, and the null lookup afterwards
        // means the action closed it.
        EXPECT_TRUE(fatto);
        EXPECT_EQ(Finestra("frmRipasso"), nullptr);
    }

    // The texts of a row of the counts.
    static QStringList Riga(QWidget* ripasso, int riga) {
        QTreeWidgetItem* voce = Controllo<QTreeWidget>(ripasso, "lvConteggi")->topLevelItem(riga);
        QStringList testi;
        // A missing row gives an empty list instead of a crash.
        for (int c = 0; voce && c < frmRipasso::NumeroColonne; ++c)
            testi << voce->text(c);
        return testi;
    }
    static QString Sessione(QWidget* ripasso) { return Controllo<QLabel>(ripasso, "lbSessione")->text(); }
    static void Imposta(QWidget* ripasso, const char* nome, int valore) {
        auto* numero = Controllo<QSpinBox>(ripasso, nome);
        // Typing and then Return go through the spin box's own editing, as a user's entry would,
        // so whatever reacts to the value change runs.
        numero->setFocus();
        numero->selectAll();
        QTest::keyClicks(numero, QString::number(valore));
        QTest::keyClick(numero, Qt::Key_Return);
        // An ASSERT in this helper returns only from the helper, and the calling lambda carries
        // on.
        ASSERT_EQ(numero->value(), valore);
    }
};

TEST_F(frmRipassoTest, TodaysWrongAnswersComeBackTomorrowInTheTestWindow) {
    // Codici(0) lists every question in the bank, all of them new before any answer.
    const int nuove = static_cast<int>(m_banca->Codici(0).size());
    frmStart* start = ApriStart();
    Controllo<QComboBox>(start, "cbNumero")->setCurrentIndex(1); // 30 questions
    QTest::mouseClick(Controllo<QPushButton>(start, "cmdInizia"), Qt::LeftButton);
    m_finestra = qobject_cast<frmMain*>(Finestra("frmMain"));
    ASSERT_NE(m_finestra, nullptr);
    std::set<int> sbagliate;
    // Four counted answers alternate wrong, right, wrong, right; a cancelled question is skipped
    // with F3, and i is stepped back so the skip does not count.
    for (int i = 0; i < 4; ++i) {
        const int codice = m_finestra->Runner().QuesitoCorrente()->Codice;
        if (m_banca->Annullato(codice)) {
            Tasto(Qt::Key_F3); // cancelled questions are no part of the review
            --i;
            continue;
        }
        if (i % 2 == 0)
            sbagliate.insert(codice);
        Tasto(i % 2 == 0 ? TastoSbagliato() : TastoGiusto());
    }
    m_finestra->close();
    ASSERT_TRUE(Attendi(SetupVisibile));

    ConRipasso([&](QWidget* ripasso) {
        EXPECT_EQ(ripasso->windowTitle(), "Ripasso a intervalli");
        // After the name come three counts over the four answered questions and the never-seen
        // count, the bank size less four.
        EXPECT_EQ(Riga(ripasso, 0),
                  (QStringList{"TUTTI GLI ARGOMENTI", "0", "2", "4", QString::number(nuove - 4)}));
        EXPECT_EQ(Controllo<QTreeWidget>(ripasso, "lvConteggi")->topLevelItemCount(), 7);
        EXPECT_EQ(Controllo<QSpinBox>(ripasso, "spRitenzione")->value(), 90);
        // Four of today's 20 new questions are taken already.
        EXPECT_EQ(Sessione(ripasso),
                  "Ripasso di oggi (TUTTI GLI ARGOMENTI): 0 quesiti da ripassare e 16 nuovi.");
        QTest::mouseClick(Controllo<QPushButton>(ripasso, "cmdChiudi"), Qt::LeftButton);
    });
    EXPECT_EQ(Finestra("frmMain"), nullptr);

    Al(11, 9); // the wrong answers fall due at 10:00
    ConRipasso([&](QWidget* ripasso) {
        EXPECT_EQ(Riga(ripasso, 0).mid(1, 3), (QStringList{"2", "0", "4"}));
        // Zero new questions per day leaves only the due ones in the session.
        Imposta(ripasso, "spNuove", 0);
        // At 80% the right answers move to 8 days: out of the week.
        Imposta(ripasso, "spRitenzione", 80);
        // Only the third count changes, from 4 to 2, as the two right answers drop out of it.
        EXPECT_EQ(Riga(ripasso, 0).mid(1, 3), (QStringList{"2", "0", "2"}));
        EXPECT_EQ(Sessione(ripasso),
                  "Ripasso di oggi (TUTTI GLI ARGOMENTI): 2 quesiti da ripassare e 0 nuovi.");
        QTest::mouseClick(Controllo<QPushButton>(ripasso, "cmdInizia"), Qt::LeftButton);
    });
    // Both spin box values are written to the settings when the review starts.
    EXPECT_EQ(Impostazione("RipassoNuoveAlGiorno"), "0");
    EXPECT_EQ(Impostazione("RipassoRitenzione"), "80");

    // The review runs in the test window as a test does.
    m_finestra = qobject_cast<frmMain*>(Finestra("frmMain"));
    ASSERT_NE(m_finestra, nullptr);
    ASSERT_EQ(m_finestra->Runner().Count(), 2);
    std::set<int> chieste;
    for (int p = 1; p <= 2; ++p)
        chieste.insert(m_finestra->Runner().Quesito(p)->Codice);
    // The review asks exactly the two questions answered wrongly the day before.
    EXPECT_EQ(chieste, sbagliate);
    EXPECT_EQ(Testo("lbNumero").left(25), "Quesito n.1 su 2 totali -");
    Tasto(TastoGiusto());
    Tasto(TastoGiusto());
    EXPECT_EQ(TestoFine(), QStringLiteral("  TEST COMPLETATO!\r\n\r\nSono stati indovinati 2 quesiti, pari "
                                          "al 100% delle 2 domande totali."));
    ASSERT_TRUE(Attendi(SetupVisibile));

    const PianoRipassoPtr piano = ApriPianoRipasso(m_banca->Totale());
    ASSERT_NE(piano, nullptr);
    // Each of those questions has now been answered twice and falls due after the present time.
    for (int codice : sbagliate) {
        EXPECT_EQ(piano->Scheda(codice).ripetizioni, 2);
        EXPECT_GT(piano->Scheda(codice).scadenza, Adesso().toSecsSinceEpoch());
    }
}

TEST_F(frmRipassoTest, ARightAnswerAfterSeeingTheCorrectOneIsHard) {
    Prepara(BancaRunner::Semplici(3));
    Apri();
    // timUI_Timer is called by hand after each pointer move, so the hover check runs without
    // waiting for the timer.
    const auto puntatore = [this](QPoint dove) {
        QCursor::setPos(dove);
        m_finestra->timUI_Timer();
    };
    // Question 1: the pointer rests on the reveal button, which lights up the correct answer.
    QWidget* rivela = Controllo<QWidget>(m_finestra, "cmdRispostaCorretta");
    puntatore(rivela->mapToGlobal(rivela->rect().center()));
    // Moving the pointer to the far corner ends the hover before the answer is given.
    puntatore(m_finestra->mapToGlobal(QPoint(m_finestra->width() - 5, m_finestra->height() - 5)));
    Tasto(TastoGiusto());
    // Question 2: a click on it shows the letter. Question 3: no peek.
    Clic("cmdRispostaCorretta");
    Tasto(TastoGiusto());
    Tasto(TastoGiusto());
    ASSERT_TRUE(Attendi(SetupVisibile));

    const PianoRipassoPtr piano = ApriPianoRipasso(3);
    ASSERT_NE(piano, nullptr);
    const qint64 adesso = Adesso().toSecsSinceEpoch();
    // The expected cards are built from an empty card with the same grade, the same clock and
    // retention 0.9, so each stored card must match them exactly.
    const SchedaRipasso difficile = SchedaRipasso{}.DopoRisposta(ModelloFSRS::Voto::Difficile, adesso, 0.9);
    EXPECT_EQ(piano->Scheda(1), difficile);
    EXPECT_EQ(piano->Scheda(2), difficile);
    // Question 3, answered without a peek, gets the normal grade.
    EXPECT_EQ(piano->Scheda(3), SchedaRipasso{}.DopoRisposta(ModelloFSRS::Voto::Bene, adesso, 0.9));
}

TEST_F(frmRipassoTest, NothingDueLeavesTheStartButtonOffAndTheSetUpWindowAsItWas) {
    // With no new questions per day and no question answered yet, nothing is due.
    ScriviImpostazione("RipassoNuoveAlGiorno", "0");
    frmStart* start = ApriStart();
    // The button sits in free space: it covers no control of the window.
    auto* pulsante = Controllo<QPushButton>(start, "cmdRipasso");
    EXPECT_TRUE(pulsante->isVisible());
    // Only direct children are checked, each visible one against the button's rectangle.
    for (QWidget* controllo : start->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (controllo != pulsante && controllo->isVisible()) {
            EXPECT_FALSE(controllo->geometry().intersects(pulsante->geometry()))
                << controllo->objectName().toStdString();
        }
    }

    // Row 2 selects topic 2, which the session line then names.
    Controllo<QListWidget>(start, "lstArgomenti")->setCurrentRow(2);
    ConRipasso([&](QWidget* ripasso) {
        EXPECT_EQ(Sessione(ripasso), "Ripasso di oggi (Argomento 2): 0 quesiti da ripassare e 0 nuovi.");
        EXPECT_FALSE(Controllo<QPushButton>(ripasso, "cmdInizia")->isEnabled());
        ripasso->close();
    });
    EXPECT_EQ(Finestra("frmStart"), start);
    // No test window was opened at any point.
    EXPECT_EQ(m_testAperti, 0);
}

} // namespace
