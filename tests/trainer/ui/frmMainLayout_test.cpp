/*
 * Tests the test window's layout at a set outer width: where each control sits in twips, which
 * font sizes the width and text lengths select, what a window too small to lay out still does, and
 * how the pointer colours the answer boxes. The fixture finds the numbered controls of each answer
 * box by index and sizes the window by its outer frame. Pointer tracking is driven by moving the
 * real cursor and then calling timUI_Timer by hand, so each check sees the new colours at once
 * instead of waiting for the timer.
 */
#include "FinestraTestProva.h"

#include "ui/WindowMetrics.h"

#include <QCursor>
#include <QTimer>

namespace {

class frmMainLayoutTest : public FinestraTestProva {
protected:
    // The window's outer width in pixels.
    void Larghezza(int pixel) {
        // Leaves the maximized state the window opens in, so that the resize below takes effect.
        m_finestra->showNormal();
        // Subtracts what the frame adds to the client width, so the outer width comes out at
        // exactly pixel; the height is always 740.
        m_finestra->resize(pixel - (m_finestra->frameGeometry().width() - m_finestra->width()), 740);
        ASSERT_EQ(m_finestra->frameGeometry().width(), pixel);
    }
    QWidget* Box(int i) {
        // The name is built from the index, e.g. 2 gives picBoxRisposta2, and turned to Latin-1
        // for the lookup.
        return Controllo<QWidget>(m_finestra, QStringLiteral("picBoxRisposta%1").arg(i).toLatin1());
    }
    QWidget* Striscia(int i) {
        return Controllo<QWidget>(m_finestra, QStringLiteral("picRispSide%1").arg(i).toLatin1());
    }
    QLabel* Lettera(int i) {
        return Controllo<QLabel>(m_finestra, QStringLiteral("lbLetter%1").arg(i).toLatin1());
    }
    QLabel* Risposta(int i) {
        return Controllo<QLabel>(m_finestra, QStringLiteral("lbRisposta%1").arg(i).toLatin1());
    }
    double Punti(const char* nome) { return Controllo<QLabel>(m_finestra, nome)->font().pointSizeF(); }

    // The three colours of an answer box: strip, letter, box.
    std::array<QColor, 3> Colori(int i) {
        return {Striscia(i)->palette().color(QPalette::Window),
                Lettera(i)->palette().color(QPalette::WindowText), Box(i)->palette().color(QPalette::Window)};
    }
    void Puntatore(QWidget* sopra) {
        // One tick run by hand makes the tracking read the cursor position just set.
        QCursor::setPos(sopra->mapToGlobal(sopra->rect().center()));
        m_finestra->timUI_Timer();
    }
};

// Normale is the resting state, SottoIlPuntatore the box under the pointer, Scelta the box shown
// as correct or chosen; each triple follows the strip, letter, box order of Colori.
const std::array<QColor, 3> Normale{RGB(255, 255, 192), RGB(192, 192, 192), RGB(255, 224, 192)};
const std::array<QColor, 3> SottoIlPuntatore{RGB(0, 255, 0), RGB(255, 255, 255), RGB(160, 255, 160)};
const std::array<QColor, 3> Scelta{RGB(96, 255, 255), RGB(255, 0, 0), RGB(192, 255, 255)};

TEST_F(frmMainLayoutTest, LayoutRulePlacesTheControls) {
    Prepara(BancaRunner::Semplici(2));
    Apri();
    Larghezza(1024);
    const int W = m_finestra->width();
    const int H = m_finestra->height();
    // The side column starts 300 twips in and spans the whole client height H.
    EXPECT_EQ(Controllo<QWidget>(m_finestra, "picSide")->geometry(), QRect(Twips(300), 0, Twips(1800), H));
    EXPECT_EQ(Controllo<QWidget>(m_finestra, "picErrata")->geometry(), TwipsRect(300, 5000, 1800, 1605));
    EXPECT_EQ(Controllo<QWidget>(m_finestra, "picTop")->geometry(), QRect(0, Twips(30), W, Twips(435)));
    // Only the width follows the window: W less 2400 twips on the left and 300 on the right.
    EXPECT_EQ(Controllo<QWidget>(m_finestra, "lbQuesito")->geometry(),
              QRect(Twips(2400), Twips(690), W - Twips(2700), Twips(2100)));
    EXPECT_EQ(Controllo<QWidget>(m_finestra, "lbArgomento")->pos(), QPoint(Twips(2415), Twips(495)));
    EXPECT_EQ(Controllo<QWidget>(m_finestra, "picStatDomanda")->geometry(), TwipsRect(0, 840, 1650, 1005));
    EXPECT_EQ(Controllo<QWidget>(m_finestra, "cmdSalva")->geometry(), TwipsRect(0, 2260, 1800, 390));
    EXPECT_EQ(Controllo<QWidget>(m_finestra, "cmdRispDopo")->geometry(), TwipsRect(0, 2840, 1800, 390));
    EXPECT_EQ(Controllo<QWidget>(m_finestra, "cmdRispostaCorretta")->geometry(),
              TwipsRect(0, 7000, 1800, 1035));
    for (int i = 0; i < 5; ++i) {
        // Boxes step by 1365 twips, a height of 1335 plus a 30-twip gap: box 1 starts at 2850 +
        // 1365 = 4215 twips.
        EXPECT_EQ(Box(i)->geometry(),
                  QRect(Twips(2700), Twips(2850 + 1365 * i), W - Twips(3300), Twips(1335)))
            << i;
        // The answer text sits 720 twips from the box's left edge, with 90 twips kept free on the
        // right and at the bottom.
        EXPECT_EQ(Risposta(i)->geometry(),
                  QRect(Twips(720), Twips(30), Box(i)->width() - Twips(720) - Twips(90),
                        Twips(1335) - Twips(30) - Twips(90)));
        EXPECT_EQ(Lettera(i)->text(), QString(QChar(u'A' + i)));
        // 645 twips of the strip show along the box's left edge.
        EXPECT_EQ(Striscia(i)->geometry().right() + 1, Twips(1005) - Twips(360));
    }
    EXPECT_EQ(m_finestra->palette().color(QPalette::Window), RGB(0, 0, 128));
}

TEST_F(frmMainLayoutTest, FontSizesFollowTheWidthAndTheLengths) {
    std::vector<QuesitoProva> quesiti = BancaRunner::Semplici(3);
    // A 300-character question still gets 10 points at 1024 pixels, while one of 301 drops to 9.
    quesiti[0].testo = QString(300, u'a');
    quesiti[1].testo = QString(301, u'b');
    // One answer of 201 characters is enough to bring every answer of the question down to 9
    // points.
    quesiti[1].risposte = {QStringLiteral("breve"), QString(201, u'r')};
    Prepara(quesiti);
    Apri();
    Larghezza(1024);
    EXPECT_EQ(Punti("lbQuesito"), 10);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Risposta(i)->font().pointSizeF(), 11);
    Tasto(TastoGiusto());
    EXPECT_EQ(Punti("lbQuesito"), 9);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Risposta(i)->font().pointSizeF(), 9) << "one long answer shrinks them all";
    // A wider window raises the question's font to 11, while the long answer keeps the answers at
    // 9.
    Larghezza(1920);
    EXPECT_EQ(Punti("lbQuesito"), 11);
    EXPECT_EQ(Risposta(0)->font().pointSizeF(), 9);
    // Just under 1024 pixels the same question falls back to 9 and its answers drop to 8.
    Larghezza(1000);
    EXPECT_EQ(Punti("lbQuesito"), 9);
    EXPECT_EQ(Risposta(4)->font().pointSizeF(), 8);
    // The third question, of ordinary lengths, gets 10 points for both at 1000 pixels, one less
    // for the answers than at 1024.
    Tasto(TastoGiusto());
    EXPECT_EQ(Punti("lbQuesito"), 10);
    EXPECT_EQ(Risposta(2)->font().pointSizeF(), 10);
}

TEST_F(frmMainLayoutTest, TinyWindowSkipsWhatCannotBePlaced) {
    Prepara(BancaRunner::Semplici(2));
    Apri();
    Larghezza(1024);
    const int larghezza = Box(0)->width();
    m_finestra->resize(150, 100); // narrower than 3300 twips: the boxes would get a negative width
    // The boxes keep the width they had at 1024 pixels, while picTop still follows the new width.
    EXPECT_EQ(Box(0)->width(), larghezza);
    EXPECT_EQ(Controllo<QWidget>(m_finestra, "picTop")->width(), 150);
    // The window still answers and moves on although its boxes were not placed.
    Tasto(TastoGiusto());
    EXPECT_EQ(Posizione(), 2);
}

TEST_F(frmMainLayoutTest, PointerTrackingLightsTheBoxesAndRevealsTheCorrectOne) {
    Prepara(BancaRunner::Semplici(2));
    Apri();
    Larghezza(1024);
    auto* timUI = m_finestra->findChild<QTimer*>(QStringLiteral("timUI"));
    ASSERT_NE(timUI, nullptr);
    EXPECT_TRUE(timUI->isActive());
    EXPECT_EQ(timUI->interval(), 40);
    // The on-screen position counts from 1, hence the minus one; modulo 4 keeps the other box
    // within the four shown for ordinary questions, away from the hidden box E.
    const int corretta = CorrettaSulloSchermo() - 1;
    const int altra = (corretta + 1) % 4;

    Puntatore(Box(altra));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Colori(i), i == altra ? SottoIlPuntatore : Normale) << i;
    // Resting on the reveal button, without clicking, lights the correct box with the chosen
    // colours.
    Puntatore(Controllo<QWidget>(m_finestra, "cmdRispostaCorretta"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Colori(i), i == corretta ? Scelta : Normale) << i;
    EXPECT_TRUE(m_dialoghi->Messages().empty()); // resting is no click

    // Nothing changes while the pointer rests: no colour is written again.
    int cambi = 0;
    // Counts the palette changes of the watched controls and returns false, so each event still
    // goes on to its control.
    struct Contatore : QObject {
        int* n;
        explicit Contatore(int* c) : n(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::PaletteChange)
                ++*n;
            return false;
        }
    } contatore(&cambi);
    for (int i = 0; i < 5; ++i) {
        Box(i)->installEventFilter(&contatore);
        Striscia(i)->installEventFilter(&contatore);
        Lettera(i)->installEventFilter(&contatore);
    }
    // Ten ticks with the pointer still on the reveal button.
    for (int t = 0; t < 10; ++t)
        m_finestra->timUI_Timer();
    EXPECT_EQ(cambi, 0);
    // Leaving the reveal button for the question text repaints the boxes, back to their resting
    // colours.
    Puntatore(Controllo<QWidget>(m_finestra, "lbQuesito"));
    EXPECT_GT(cambi, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Colori(i), Normale) << i;
    // The filters come off before the local counter is destroyed at the end of the test.
    for (int i = 0; i < 5; ++i) {
        Box(i)->removeEventFilter(&contatore);
        Striscia(i)->removeEventFilter(&contatore);
        Lettera(i)->removeEventFilter(&contatore);
    }
}

TEST_F(frmMainLayoutTest, ChosenAnswerKeepsItsColoursWhileTheFeedbackShows) {
    Prepara(BancaRunner::Semplici(2));
    Apri();
    std::vector<std::array<QColor, 3>> visti;
    bool trackingAttivo = true;
    // Runs in place of the feedback window and records, at that moment, whether tracking runs and
    // the colours of all five boxes.
    frmMain::SetMostraRiscontro([&](frmMessage&) {
        auto* timUI = m_finestra->findChild<QTimer*>(QStringLiteral("timUI"));
        trackingAttivo = timUI->isActive();
        for (int i = 0; i < 5; ++i)
            visti.push_back(Colori(i));
    });
    // The pointer rests on box A while C is typed: the feedback must see C as chosen and A in its
    // resting colours, not those of the pointer.
    Puntatore(Box(0));
    Tasto(Qt::Key_C);
    EXPECT_FALSE(trackingAttivo);
    ASSERT_EQ(visti.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(visti[i], i == 2 ? Scelta : Normale) << i;
    // Tracking, stopped while the feedback showed, runs again afterwards.
    EXPECT_TRUE(m_finestra->findChild<QTimer*>(QStringLiteral("timUI"))->isActive());
}

} // namespace
