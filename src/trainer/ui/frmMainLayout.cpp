// The test window's look: the layout rule on every resize, the font sizes, the colour states of the
// answer boxes and the pointer tracking that lights them up.
#include "PulsanteColorato.h"
#include "frmMain.h"
#include "trainer/DimensioniFont.h"
#include "ui/WindowMetrics.h"

#include <QCursor>
#include <QLabel>
#include <QResizeEvent>

namespace {

// The colours of one state for the three parts of an answer box: strip, letter and box.
struct StatoColori {
    QColor striscia;
    QColor lettera;
    QColor box;
};

// 0 normal, 1 pointer over the box, 2 chosen (or revealed as correct).
const std::array<StatoColori, 3> Stati{{
    {RGB(255, 255, 192), RGB(192, 192, 192), RGB(255, 224, 192)},
    {RGB(0, 255, 0), RGB(255, 255, 255), RGB(160, 255, 160)},
    {RGB(96, 255, 255), RGB(255, 0, 0), RGB(192, 255, 255)},
}};

// Reading the current colours lets the callers skip repainting when nothing changes, which matters
// because ColoraRisposta runs for all five boxes every 40 ms.
QColor Sfondo(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

QColor Testo(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// A place the window system would refuse (negative size, as a tiny window gives) is skipped.
void Poni(QWidget* widget, int sinistra, int alto, int larghezza, int altezza) {
    // Poni also applies a rectangle only when it differs from the current geometry.
    if (larghezza < 0 || altezza < 0)
        return;
    const QRect nuovo(sinistra, alto, larghezza, altezza);
    if (widget->geometry() != nuovo)
        widget->setGeometry(nuovo);
}

// Bounds included on both sides.
bool Dentro(const QPoint& punto, const QRect& area) {
    // The right and bottom limits are left + width and top + height, one pixel past QRect::right()
    // and bottom(). Example: a box at x 100 with width 50 still contains x 150.
    return punto.x() >= area.left() && punto.x() <= area.left() + area.width() && punto.y() >= area.top() &&
           punto.y() <= area.top() + area.height();
}

} // namespace

void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// The question font is set first. h is read from box 0, and since every box is given that height,
// the row height never drifts from the design height.
void frmMain::Form_Resize() {
    const int W = width();
    const int H = height();
    AdattaFontQuesito();
    const int h = m_picBoxRisposta[0]->height();

    Poni(m_picSide, Twips(300), 0, Twips(1800), H);
    Poni(m_picErrata, Twips(300), Twips(5000), m_picSide->width(), m_picErrata->height());
    Poni(m_picTop, 0, Twips(30), W, Twips(435));
    m_lbArgomento->move(Twips(2415), Twips(495));
    Poni(m_lbQuesito, Twips(2400), Twips(690), W - Twips(2400) - Twips(300), Twips(2100));

    const int colonna = m_picSide->width();
    Poni(m_cmdSalva, 0, Twips(2260), colonna, Twips(390));
    Poni(m_cmdRispDopo, 0, Twips(2840), colonna, Twips(390));
    Poni(m_cmdRispostaCorretta, 0, Twips(7000), colonna, m_cmdRispostaCorretta->height());

    // m starts at 100 and keeps the smallest size asked for by any answer, so all five answers
    // share one font size. Example: 12, 10, 11, 12, 12 gives 10 everywhere.
    int m = 100;
    // The first box starts 60 twips below the question label, and each following box sits one box
    // height plus 30 twips lower.
    const int primo = m_lbQuesito->y() + m_lbQuesito->height() + Twips(60);
    for (int i = 0; i < NumeroBox; ++i) {
        m = std::min(m, DimensioneFontRisposta(i));
        QWidget* box = m_picBoxRisposta[i];
        Poni(box, Twips(2700), primo + (h + Twips(30)) * i, W - Twips(3300), h);
        if (i > 0) {
            // Boxes 1 to 4 copy box 0's background and the text colour of its answer.
            if (Sfondo(box) != Sfondo(m_picBoxRisposta[0]))
                SetBackground(box, Sfondo(m_picBoxRisposta[0]));
            if (Testo(m_lbRisposta[i]) != Testo(m_lbRisposta[0]))
                SetForeground(m_lbRisposta[i], Testo(m_lbRisposta[0]));
        }
        QLabel* risposta = m_lbRisposta[i];
        // The answer label keeps its creation position (720, 30 twips) and extends to 90 twips
        // from the box's right and bottom edges.
        Poni(risposta, risposta->x(), risposta->y(), box->width() - risposta->x() - Twips(90),
             box->height() - risposta->y() - Twips(90));
        m_lbLetter[i]->setText(QString(QChar(u'A' + i)));
    }
    ImpostaFontRisposte(m);
}

void frmMain::AdattaFontQuesito() {
    // The size comes from the window's outer width and the stored text length; only a different
    // size is applied.
    const int dimensione = DimensioneFontQuesito(frameGeometry().width(), m_lunghezzaTesto);
    if (m_lbQuesito->font().pointSizeF() != dimensione) {
        QFont font = m_lbQuesito->font();
        font.setPointSizeF(dimensione);
        m_lbQuesito->setFont(font);
    }
}

int frmMain::DimensioneFontRisposta(int indice) const {
    // Each answer's size comes from the outer window width and that answer's own text length.
    return ::DimensioneFontRisposta(frameGeometry().width(),
                                    static_cast<int>(m_lbRisposta[indice]->text().size()));
}

void frmMain::ImpostaFontRisposte(int dimensione) {
    for (QLabel* risposta : m_lbRisposta) {
        if (risposta->font().pointSizeF() != dimensione) {
            QFont font = risposta->font();
            font.setPointSizeF(dimensione);
            risposta->setFont(font);
        }
    }
}

void frmMain::ColoraRisposta(int indice, int stato) {
    // stato indexes Stati directly, so it must be 0, 1 or 2.
    const StatoColori& colori = Stati[stato];
    if (Sfondo(m_picRispSide[indice]) != colori.striscia)
        SetBackground(m_picRispSide[indice], colori.striscia);
    if (Testo(m_lbLetter[indice]) != colori.lettera)
        SetForeground(m_lbLetter[indice], colori.lettera);
    if (Sfondo(m_picBoxRisposta[indice]) != colori.box)
        SetBackground(m_picBoxRisposta[indice], colori.box);
}

// The correct answer's index while the point rests on the reveal button, else -1.
int frmMain::IndiceRivelato(const QPoint& punto) const {
    // The button's geometry is relative to the left column, so it is shifted by the column's
    // position into the window coordinates that the point uses.
    const QRect pulsante = m_cmdRispostaCorretta->geometry().translated(m_picSide->pos());
    if (!Dentro(punto, pulsante))
        return -1;
    const QuesitoPtr quesito = m_runner.QuesitoCorrente();
    // RispostaCorretta counts from 1; with no current question, or a value outside 1 to NumeroBox,
    // nothing is revealed.
    if (!quesito || quesito->RispostaCorretta < 1 || quesito->RispostaCorretta > NumeroBox)
        return -1;
    return quesito->RispostaCorretta - 1;
}

void frmMain::timUI_Timer() {
    const QPoint punto = mapFromGlobal(QCursor::pos());
    const int rivelato = IndiceRivelato(punto);
    // This is called on every tick while the pointer rests on the button, not just once.
    if (rivelato >= 0)
        m_runner.RivelaRisposta(); // seen, so a right answer now counts as a hard one
    // The revealed answer shows as chosen wherever the pointer is; otherwise a box under the
    // pointer lights up and the rest return to normal. Box geometry is in window coordinates
    // because the boxes are direct children of the window.
    for (int i = 0; i < NumeroBox; ++i) {
        int stato = 0;
        if (i == rivelato)
            stato = 2;
        else if (Dentro(punto, m_picBoxRisposta[i]->geometry()))
            stato = 1;
        ColoraRisposta(i, stato);
    }
}
