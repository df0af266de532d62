/*
 * Paints a QCheckBox as a button face with qDrawWinButton, sunken while checked or held down, with
 * a halftone over a checked face and the focus frame shared with PulsanteColorato.
 */
#include "CasellaGrafica.h"

#include "PulsanteColorato.h"

#include <QPainter>
#include <qdrawutil.h>

CasellaGrafica::CasellaGrafica(QWidget* parent) : QCheckBox(parent) {}

QSize CasellaGrafica::sizeHint() const {
    return QSize(25, 25);
}

void CasellaGrafica::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor faccia = palette().color(QPalette::Button);
    const bool premuta = isChecked() || isDown();
    const QBrush pieno(faccia);
    qDrawWinButton(&painter, rect(), palette(), premuta, &pieno);
    if (isChecked()) {
        // The pressed-in face of a checked graphical box: every other pixel lighter.
        painter.fillRect(rect().adjusted(2, 2, -2, -2),
                         QBrush(palette().color(QPalette::Light), Qt::Dense4Pattern));
    }
    if (hasFocus())
        DisegnaFocus(painter, *this, 4, faccia);
}

// Any point inside the widget counts as a hit, so a click anywhere on the drawn face toggles the
// box.
bool CasellaGrafica::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
