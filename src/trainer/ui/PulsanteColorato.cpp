/*
 * Paints push buttons by hand: a button face filled with the stored colour, the caption centred
 * and word-wrapped, and a style focus frame that CasellaGrafica uses as well.
 */
#include "PulsanteColorato.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

PulsanteColorato::PulsanteColorato(const QString& testo, const QColor& colore, QWidget* parent)
    : QPushButton(testo, parent), m_colore(colore) {
    setAutoFillBackground(false);
}

void PulsanteColorato::SetColore(const QColor& colore) {
    if (colore == m_colore)
        return;
    m_colore = colore;
    update();
}

void PulsanteColorato::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QBrush riempimento(m_colore);
    // A checked option button stays pressed in, as graphical option buttons do.
    const bool premuto = isDown() || isChecked();
    qDrawWinButton(&painter, rect(), palette(), premuto, &riempimento);

    // The caption stays 4 pixels in from the sides and 3 from top and bottom, and shifts one pixel
    // down and right while pressed so it moves with the sunken face.
    QRect area = rect().adjusted(4, 3, -4, -3);
    if (premuto)
        area.translate(1, 1);
    painter.setFont(font());
    painter.setPen(isEnabled() ? QColor(Qt::black)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());

    if (hasFocus())
        DisegnaFocus(painter, *this, 3, m_colore);
}

void DisegnaFocus(QPainter& painter, const QWidget& widget, int margine, const QColor& sfondo) {
    QStyleOptionFocusRect opzioni;
    opzioni.initFrom(&widget);
    opzioni.rect = widget.rect().adjusted(margine, margine, -margine, -margine);
    // Giving the face colour lets the style pick a focus frame that contrasts with it.
    opzioni.backgroundColor = sfondo;
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opzioni, &painter, &widget);
}
