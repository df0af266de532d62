/*
 * Builds the window icon from one drawing on a 32-unit grid, painted at 16, 32, 48 and 64 pixels
 * so Qt can pick the closest size.
 */
#include "IconaFogliatore.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Disegna(int lato) {
    QPixmap pixmap(lato, lato);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit design onto lato pixels, e.g. lato 16 halves every coordinate.
    painter.scale(lato / 32.0, lato / 32.0);

    painter.setPen(QPen(QColor(0, 70, 140), 1.2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.5, 2.5, 19, 27));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 112, 208));
    for (int i = 0; i < 4; ++i) {
        const double y = 6 + i * 6;
        painter.drawRect(QRectF(9, y, 14, 2));
        painter.drawRect(QRectF(11, y + 3, 8, 1.2));
    }
    return pixmap;
}

} // namespace

QIcon IconaFogliatore() {
    QIcon icona;
    for (int lato : {16, 32, 48, 64})
        icona.addPixmap(Disegna(lato));
    return icona;
}
