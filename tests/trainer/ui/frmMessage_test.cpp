/*
 * Drives the answer-feedback dialog modally over a shown main widget and checks its texts, band
 * colour, placement, fixed size and which keys close it. Mostra fills MainForm and the two answer
 * fields, then queues a zero-delay timer that fires only after exec() has started the dialog's own
 * event loop. From inside that loop the timer reads the labels and band, sends the keys, and
 * rejects the dialog itself if they left it open. The code from exec() is kept only when a key
 * closed the dialog, so an ignored key cannot pass for a real Rejected.
 */
#include "FinestreProva.h"
#include "trainer/ui/frmMessage.h"
#include "ui/WindowMetrics.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Filled from inside the dialog's event loop while it is on screen; risultato starts at -1 and
// keeps it unless the keys closed the dialog.
struct Esito {
    int risultato = -1;
    QString riga1;
    QString riga2;
    QColor banda;
    QPoint posizione;
    bool righeIntere = false;
};

// Shows the feedback for `data` given and `corretta` right over `principale`, presses `tasti` in it,
// and reports what it showed and how it closed (-1: still open after the keys, closed by the test).
Esito Mostra(QWidget* principale, int corretta, int data, std::vector<Qt::Key> tasti) {
    // Built without a parent; the main widget reaches it only through MainForm, which is expected
    // to be null again once exec() returns.
    frmMessage finestra;
    finestra.MainForm = principale;
    finestra.RispostaCorretta = corretta;
    finestra.RispostaData = data;
    Esito esito;
    bool chiusaDaiTasti = false;
    // A zero-delay single shot runs only once exec() below is spinning the modal loop, so the
    // window is laid out and placed when it is read; capturing by reference holds because exec()
    // cannot return before this lambda ends.
    QTimer::singleShot(0, [&] {
        auto* riga1 = finestra.findChild<QLabel*>(QStringLiteral("lbRiga1"));
        auto* riga2 = finestra.findChild<QLabel*>(QStringLiteral("lbRiga2"));
        esito.riga1 = riga1->text();
        esito.riga2 = riga2->text();
        esito.banda =
            finestra.findChild<QWidget*>(QStringLiteral("picBand"))->palette().color(QPalette::Window);
        esito.posizione = finestra.pos();
        // Both lines must end inside the dialog: lbRiga1's right edge is mapped into dialog
        // coordinates before the comparison, while lbRiga2's geometry is used as it is.
        esito.righeIntere = riga1->mapTo(&finestra, QPoint(riga1->width(), 0)).x() <= finestra.width() &&
                            riga2->geometry().right() < finestra.width();
        for (Qt::Key tasto : tasti)
            QTest::keyClick(&finestra, tasto);
        // Visibility right after the keys tells whether one of them closed the dialog; reject()
        // then ends exec() so an ignored key never leaves the test hanging.
        chiusaDaiTasti = !finestra.isVisible();
        if (!chiusaDaiTasti)
            finestra.reject();
    });
    const int risultato = finestra.exec();
    // Escape closes with Rejected, so risultato is that code; with only ignored keys, the test's
    // own reject() would also give Rejected, which is why that case is turned into -1.
    esito.risultato = chiusaDaiTasti ? risultato : -1;
    EXPECT_TRUE(finestra.MainForm.isNull()); // released on closing
    return esito;
}

class frmMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The main widget is placed and shown before each test because the dialog's position is
        // checked against its frame geometry.
        m_principale.setGeometry(40, 30, 800, 600);
        m_principale.show();
    }
    QWidget m_principale;
};

TEST_F(frmMessageTest, WrongAnswerShowsTheCorrectLetterOnARedBand) {
    // Correct answer 3 against given answer 2: the second line names the third letter, C.
    const Esito esito = Mostra(&m_principale, 3, 2, {Qt::Key_Escape});
    EXPECT_EQ(esito.riga1, QStringLiteral("Risposta errata!"));
    EXPECT_EQ(esito.riga2, QStringLiteral("La risposta corretta è la 'C'"));
    EXPECT_EQ(esito.banda, RGB(255, 32, 32));
    EXPECT_EQ(esito.risultato, QDialog::Rejected);
    EXPECT_TRUE(esito.righeIntere);
    // The dialog lands at a fixed twip offset from the main window's outer frame corner, not from
    // its client area.
    EXPECT_EQ(esito.posizione, m_principale.frameGeometry().topLeft() + QPoint(Twips(100), Twips(3200)));
}

TEST_F(frmMessageTest, RightAnswerShowsAGreenBandAndNoSecondLine) {
    const Esito esito = Mostra(&m_principale, 1, 1, {Qt::Key_Return});
    EXPECT_EQ(esito.riga1, QStringLiteral("Risposta esatta!"));
    EXPECT_TRUE(esito.riga2.isEmpty());
    EXPECT_EQ(esito.banda, RGB(192, 255, 192));
    EXPECT_EQ(esito.risultato, QDialog::Accepted);
    // The keypad Enter accepts as Return does; this second call also uses a right answer, 5 given
    // and 5 correct.
    EXPECT_EQ(Mostra(&m_principale, 5, 5, {Qt::Key_Enter}).risultato, QDialog::Accepted);
}

TEST_F(frmMessageTest, EveryOtherKeyIsIgnored) {
    const Esito esito =
        Mostra(&m_principale, 2, 1,
               {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_Space, Qt::Key_F3});
    // None of these keys closes the dialog, so Mostra reports -1.
    EXPECT_EQ(esito.risultato, -1);
}

TEST_F(frmMessageTest, DesignOfTheWindow) {
    // Here the dialog has a real parent and Form_Load is called directly without exec(), so only
    // layout and fixed properties are checked.
    frmMessage finestra(&m_principale);
    finestra.RispostaCorretta = 1;
    finestra.RispostaData = 1;
    finestra.Form_Load();
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Esito risposta"));
    EXPECT_EQ(finestra.size(), QSize(Twips(2595), Twips(1575)));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(finestra.minimumSize(), finestra.maximumSize());
    auto* ok = finestra.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), TwipsRect(600, 1110, 1365, 345));
    auto* banda = finestra.findChild<QWidget*>(QStringLiteral("picBand"));
    // The band starts at a negative x, left of the window's edge, and must reach past its right
    // edge, so it spans the whole width.
    EXPECT_EQ(banda->x(), Twips(-390));
    EXPECT_GE(banda->geometry().right(), finestra.width());
}

} // namespace
