/*
 * Pads the magnitude to the width before adding the sign: -42 at width 7 gives "-0000042", eight
 * characters.
 */
#include "OrderKey.h"

QString OrderKey::Zeri(qint64 value, int width) {
    const QString digits =
        QString::number(value < 0 ? -value : value).rightJustified(width, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}
