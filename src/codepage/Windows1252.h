#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Windows-1252, the single-byte code page of every file and text the programs exchange. Every byte
// maps to one character and back: the five bytes the code page leaves undefined map to the C1
// controls of the same value, so text read from bytes and written back keeps every byte.
namespace Windows1252 {

// The character of a byte value 0-255.
QChar CharOf(unsigned char code);
// Whether the code page has a byte for this character.
bool Holds(QChar c);
// The byte of a character; '?' for a character the code page lacks.
char ByteOf(QChar c);

// Bytes -> text, one character per byte.
QString FromAnsi(const char* data, qsizetype size);
QString FromAnsi(const QByteArray& bytes);
// Text -> bytes; a character outside the code page (one outside the basic plane included) becomes
// one '?'.
QByteArray ToAnsi(const QString& text);

} // namespace Windows1252
