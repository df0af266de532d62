/*
 * Paints a small preview of a printed page each time Qt asks for a repaint. The steps are: the
 * background, then the top of an A4-style sheet with its shadow, then either numbered question
 * bars with three answer bars each or a table. That content is clipped to the sheet's inner area,
 * and the bottom 34 pixels fade back into the background. Bar lengths cycle through kLunghezze by
 * row index, so every repaint draws the same picture. SetSfondo changes the colour used for both
 * the fill and the fade.
 */
#include "AnteprimaFormato.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>

namespace {

// Line lengths, as fractions of the room they have, so the page reads as text and not as stripes.
constexpr std::array<double, 9> kLunghezze{0.92, 0.55, 0.74, 0.63, 0.86, 0.47, 0.69, 0.8, 0.58};

// Wraps any non-negative index into the nine entries, e.g. n = 10 gives entry 1, which is 0.55.
double Lunghezza(int n) {
    return kLunghezze[static_cast<size_t>(n) % kLunghezze.size()];
}

const QColor kInchiostro(43, 43, 43);
const QColor kGrigio(140, 140, 140);
const QColor kBordoTabella(96, 96, 96);
const QColor kIntestazioneTabella(217, 217, 217);

// Pixel size rather than point size, so the tiny preview text does not change with the screen's
// dots per inch.
QFont Caratteri(int pixel, bool grassetto) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixel);
    font.setBold(grassetto);
    return font;
}

// A line of text too small to read: a bar with rounded ends.
void Riga(QPainter& painter, double x, double y, double larghezza, double spessore, const QColor& colore) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colore);
    // A corner radius of half the thickness makes both ends semicircles.
    painter.drawRoundedRect(QRectF(x, y, larghezza, spessore), spessore / 2, spessore / 2);
}

} // namespace

// The background starts as the palette's Base colour until SetSfondo replaces it.
AnteprimaFormato::AnteprimaFormato(Layout layout, QWidget* parent)
    : QWidget(parent), m_layout(layout), m_sfondo(palette().color(QPalette::Base)) {}

void AnteprimaFormato::SetSfondo(const QColor& colour) {
    m_sfondo = colour;
    // update() only schedules a repaint, so several calls in a row paint once.
    update();
}

void AnteprimaFormato::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_sfondo);

    // The top of an A4 sheet, with a soft shadow; the page goes on below the picture.
    const QRectF foglio(14, 12, width() - 28, height());
    // The shadow is drawn first and shifted by 3 pixels, so the white sheet covers it except along
    // its right and lower edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRect(foglio.translated(3, 3));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.drawRect(foglio);

    // The inner margin is 11 pixels on the left, top and right; the bottom stays at the sheet's
    // bottom, below the widget, so the drawing loops run off the visible edge.
    const QRectF area = foglio.adjusted(11, 11, -11, 0);
    painter.save();
    // The clip is widened by one pixel so border strokes lying on the area's edges are not cut in
    // half; save and restore keep the clip off the fade below.
    painter.setClipRect(area.adjusted(-1, -1, 1, 0));
    if (m_layout == Layout::Righe)
        DisegnaRighe(painter, area);
    else
        DisegnaColonne(painter, area);
    painter.restore();

    // Goes from the transparent background colour to the opaque one over the last 34 pixels,
    // hiding where rows are cut off.
    QLinearGradient dissolvenza(0, height() - 34, 0, height());
    QColor trasparente = m_sfondo;
    trasparente.setAlpha(0);
    dissolvenza.setColorAt(0, trasparente);
    dissolvenza.setColorAt(1, m_sfondo);
    painter.fillRect(QRectF(0, height() - 34, width(), 34), dissolvenza);
}

// Each question takes 42 pixels: 15 for the numbered two-line question, 3 × 7 for the answers and
// 6 of gap. A block starts while its top is above the area's bottom, so the last one is clipped.
void AnteprimaFormato::DisegnaRighe(QPainter& painter, const QRectF& area) const {
    const QFont numero = Caratteri(7, true);
    const QFont lettera = Caratteri(6, false);
    double y = area.top();
    for (int i = 1; y < area.bottom(); ++i) {
        painter.setFont(numero);
        painter.setPen(kInchiostro);
        const QString n = QString::number(i) + QLatin1Char('.');
        painter.drawText(QPointF(area.left(), y + 6), n);
        // The first bar starts 2 pixels after the number's measured width, so it never overlaps
        // the number, e.g. "10." pushes it further right than "9.".
        const double testo = area.left() + painter.fontMetrics().horizontalAdvance(n) + 2;
        Riga(painter, testo, y + 2, area.right() - testo, 3, kInchiostro);
        Riga(painter, area.left(), y + 8, area.width() * Lunghezza(i), 3, kInchiostro);
        y += 15;
        painter.setFont(lettera);
        for (int k = 0; k < 3; ++k) {
            painter.setPen(kGrigio.darker(130));
            painter.drawText(QPointF(area.left() + 5, y + 4), QString(QChar(u'A' + k)) + QLatin1Char(')'));
            const double x = area.left() + 14;
            // Index i*3+k+1 gives each answer its own entry: for i = 1 the answers use entries 4,
            // 5 and 6, which are 0.86, 0.47 and 0.69.
            Riga(painter, x, y + 1.5, (area.right() - x) * Lunghezza(i * 3 + k + 1), 2, kGrigio);
            y += 7;
        }
        y += 6;
    }
}

// Column edges come from shares that add up to 1.0, so x[5] lands on the area's right edge. For a
// width of 100 the edges sit at 0, 9, 52, 68, 84 and 100 past the left.
void AnteprimaFormato::DisegnaColonne(QPainter& painter, const QRectF& area) const {
    // N., Domanda, A, B, C as shares of the table's width.
    constexpr std::array<double, 5> quote{0.09, 0.43, 0.16, 0.16, 0.16};
    const QStringList intestazioni{QStringLiteral("N."), QStringLiteral("Domanda"), QStringLiteral("A"),
                                   QStringLiteral("B"), QStringLiteral("C")};
    std::array<double, 6> x{};
    x[0] = area.left();
    for (size_t c = 0; c < quote.size(); ++c)
        x[c + 1] = x[c] + area.width() * quote[c];

    const double alto = 11;
    painter.fillRect(QRectF(x[0], area.top(), area.width(), alto), kIntestazioneTabella);
    painter.setFont(Caratteri(7, true));
    painter.setPen(kInchiostro);
    for (size_t c = 0; c < quote.size(); ++c)
        painter.drawText(QRectF(x[c], area.top(), x[c + 1] - x[c], alto), Qt::AlignCenter, intestazioni[c]);

    // Each 17-pixel row draws its bottom border after advancing y, so the header's own lower line
    // plus these borders close every row.
    double y = area.top() + alto;
    const QFont numero = Caratteri(6, false);
    for (int i = 1; y < area.bottom(); ++i) {
        const double riga = 17;
        painter.setFont(numero);
        painter.setPen(kInchiostro);
        painter.drawText(QRectF(x[0] + 2, y + 2, x[1] - x[0] - 2, 8), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(i));
        const double domanda = x[2] - x[1] - 6;
        Riga(painter, x[1] + 3, y + 4, domanda, 2, kInchiostro);
        Riga(painter, x[1] + 3, y + 9, domanda * Lunghezza(i), 2, kInchiostro);
        for (int k = 0; k < 3; ++k) {
            // Answer cell k spans x[k+2] to x[k+3], with 3 pixels of padding on each side.
            const double cella = x[k + 3] - x[k + 2] - 6;
            Riga(painter, x[k + 2] + 3, y + 4, cella * Lunghezza(i + k + 2), 2, kGrigio);
        }
        y += riga;
        painter.setPen(QPen(kBordoTabella, 0.8));
        painter.drawLine(QPointF(x[0], y), QPointF(x[5], y));
    }
    // The outer frame and the vertical lines are drawn last, over the rows; the vertical lines
    // reach the final y, which may lie below the clip.
    painter.setPen(QPen(kBordoTabella, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(x[0], area.top()), QPointF(x[5], area.top()));
    painter.drawLine(QPointF(x[0], area.top() + alto), QPointF(x[5], area.top() + alto));
    for (double bordo : x)
        painter.drawLine(QPointF(bordo, area.top()), QPointF(bordo, y));
}
