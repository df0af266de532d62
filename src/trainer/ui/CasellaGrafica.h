#pragma once

#include <QCheckBox>

// A check box drawn as a button without a caption: raised while unchecked, pressed in with a
// halftone face while checked. The whole face takes the click.
class CasellaGrafica : public QCheckBox {
public:
    explicit CasellaGrafica(QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
