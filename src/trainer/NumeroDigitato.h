#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Numbers as a candidate types them in the set-up window or as the settings store holds them:
// blanks around, a decimal comma or point. Nothing for anything else, blank included.
std::optional<double> NumeroDigitato(const QString& text);
// The same rounded half to even, when it fits 32 bits.
std::optional<qint32> InteroDigitato(const QString& text);
