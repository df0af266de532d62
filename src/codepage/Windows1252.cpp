/*
 * Converts between Windows-1252 bytes and Qt text through one 32-entry table for bytes 0x80-0x9F,
 * every other byte being equal to its character's code unit. CharOf and FromAnsi read the table by
 * index, while Byte, behind Holds, ByteOf and ToAnsi, searches it by value, so decoding and
 * encoding stay inverse over all 256 bytes.
 */
#include "Windows1252.h"

#include <array>

namespace {

// 0x80-0x9F; the rest of the code page agrees with Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character, or -1.
int Byte(char16_t c) {
    // Outside 0x80-0x9F byte and code unit coincide, so U+00E9 gives 0xE9 directly.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // Entry i stands for byte 0x80 + i, so a match at index 3 gives 0x83.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

bool IsAscii(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

namespace Windows1252 {

QChar CharOf(unsigned char code) {
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighControls[code - 0x80]);
    return QChar(static_cast<char16_t>(code));
}

bool Holds(QChar c) {
    return Byte(c.unicode()) >= 0;
}

char ByteOf(QChar c) {
    const int byte = Byte(c.unicode());
    return byte >= 0 ? static_cast<char>(byte) : '?';
}

QString FromAnsi(const char* data, qsizetype size) {
    // Bytes below 0x80 mean the same in Latin-1, so all-ASCII input takes the bulk conversion.
    if (IsAscii(data, size))
        return QString::fromLatin1(data, size);
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i)
        out[i] = CharOf(static_cast<unsigned char>(data[i]));
    return text;
}

QString FromAnsi(const QByteArray& bytes) {
    return FromAnsi(bytes.constData(), bytes.size());
}

QByteArray ToAnsi(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        // A surrogate matches no direct range and no table entry, so it becomes '?'.
        bytes.append(ByteOf(c));
    }
    return bytes;
}

} // namespace Windows1252
