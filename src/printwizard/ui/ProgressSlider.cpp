/*
 * Draws a progress bar as a fixed outer panel with an inner panel resized to a width in twips.
 * SetBarUpper only stores the upper bound, which SetBarValue then uses through InnerWidth. Each
 * value pumps the event queue so the bar repaints during long work.
 */
#include "ProgressSlider.h"

#include "ui/WindowMetrics.h"

#include <QCoreApplication>
#include <cmath>

ProgressSlider::ProgressSlider(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("slider"));
    // The bar keeps its design size whatever its container asks.
    setFixedSize(Twips(LarghezzaEsterna), Twips(AltezzaEsterna));
    SetBackground(this, RGB(224, 224, 224));
    m_inner = new QWidget(this);
    m_inner->setObjectName(QStringLiteral("picBar"));
    SetBackground(m_inner, RGB(192, 192, 255));
    PlaceTwips(m_inner, 30, 30, LarghezzaPiena, 285);
    m_innerTwips = LarghezzaPiena;
    m_fullWidth = LarghezzaPiena;
    // The upper bound must be set before the first value, because the width divides by it.
    SetBarUpper(100);
    SetBarValue(0);
}

std::optional<double> ProgressSlider::InnerWidth(qint32 fullWidth, qint32 upper, qint32 value) {
    // The width grows linearly from 15 twips at 0 to the full width at upper. For example, full
    // 5925, upper 100 and value 50 give 5910 / 100 × 50 + 15 = 2970. An upper of 0 gives a
    // non-finite result, so no width is returned.
    const double width = (static_cast<double>(fullWidth) - LarghezzaMinima) / upper * value + LarghezzaMinima;
    if (!std::isfinite(width) || width < 0 || width > ToTwips(QWIDGETSIZE_MAX))
        return std::nullopt;
    return width;
}

void ProgressSlider::SetBarValue(qint32 nValue) {
    // When no width is returned the bar keeps its previous size.
    if (const std::optional<double> width = InnerWidth(m_fullWidth, m_upper, nValue)) {
        m_innerTwips = *width;
        m_inner->resize(Twips(static_cast<int>(std::lround(*width))), m_inner->height());
    }
    // Events are processed even when the width is rejected, so the window still repaints.
    QCoreApplication::processEvents();
}
