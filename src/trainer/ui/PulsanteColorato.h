#pragma once

#include <QColor>
#include <QPushButton>

class QPainter;

// A push button filled flat with one colour (no style gradient), whose caption wraps onto several
// lines when the button is too narrow for it, as the test window's tall side buttons need. A
// checkable one stays pressed in while checked.
class PulsanteColorato : public QPushButton {
public:
    PulsanteColorato(const QString& testo, const QColor& colore, QWidget* parent);

    QColor Colore() const { return m_colore; }
    // Repaints only when the colour changes.
    void SetColore(const QColor& colore);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colore;
};

// The dotted focus frame of a button face drawn by hand, `margine` pixels inside its edge.
void DisegnaFocus(QPainter& painter, const QWidget& widget, int margine, const QColor& sfondo);
