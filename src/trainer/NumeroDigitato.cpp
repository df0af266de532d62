/*
 * Parses typed numbers leniently, then derives a rounded 32-bit integer from the same parse.
 */
#include "NumeroDigitato.h"

#include <cmath>
#include <limits>

std::optional<double> NumeroDigitato(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint32> InteroDigitato(const QString& text) {
    const auto value = NumeroDigitato(text);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value);
    // Checking before the cast keeps out-of-range values, e.g. 3e9, from converting.
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(rounded);
}
