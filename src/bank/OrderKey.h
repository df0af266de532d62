#pragma once

#include <QString>

// Pieces shared by the drawing strategies.
namespace OrderKey {

inline const QString Skip = QStringLiteral("_SKIP_");

// A number with at least `width` digits, zeros in front ("0000000" format; a minus sign leads).
QString Zeri(qint64 value, int width);

// The 14-character key: primary and secondary with seven digits each.
inline QString Chiave(qint64 primario, qint64 secondario) {
    return Zeri(primario, 7) + Zeri(secondario, 7);
}

} // namespace OrderKey
