#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Windows-1252, the single-byte code page of the library's texts. Every byte maps to one
// character and back: the five bytes the code page leaves undefined map to the C1 controls of the
// same value, so a body read as text and written back as bytes keeps every byte.
namespace CVAnsi {

// The character of a byte value 0-255.
QChar CharOf(unsigned char code);
// Whether the code page has a byte for this character.
bool Holds(QChar c);
// Bytes -> text, one character per byte.
QString FromAnsi(const char* data, qsizetype size);
QString FromAnsi(const QByteArray& bytes);
// Text -> bytes; characters outside the code page become '?'.
QByteArray ToAnsi(const QString& text);

} // namespace CVAnsi
