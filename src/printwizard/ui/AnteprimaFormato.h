#pragma once

#include <QColor>
#include <QWidget>

// A small picture of the top of a printed page in one of the two layouts, drawn on the spot: one
// question after another with its three answers, or a table with a row per question. The area
// around the page shows the background colour, which tells whether the layout is chosen.
class AnteprimaFormato : public QWidget {
    Q_OBJECT
public:
    enum class Layout { Righe, Colonne };

    AnteprimaFormato(Layout layout, QWidget* parent);

    Layout Impaginazione() const { return m_layout; }
    QColor Sfondo() const { return m_sfondo; }
    void SetSfondo(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DisegnaRighe(QPainter& painter, const QRectF& area) const;
    void DisegnaColonne(QPainter& painter, const QRectF& area) const;

    Layout m_layout;
    QColor m_sfondo;
};
