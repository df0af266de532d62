/*
 * Checks the Windows-1252 conversion in both directions. The first test round-trips all 256 byte
 * values through FromAnsi and ToAnsi, and through Holds and ByteOf one character at a time, so
 * even the bytes the code page leaves undefined map to a character and back. The second compares
 * every defined byte with Qt's own windows-1252 decoder when this Qt has one. The third covers
 * characters with no byte in the code page, which become '?'.
 */
#include "codepage/Windows1252.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// Returns the byte values 0 to 255 in ascending order, so index b of the decoded text is the
// character for byte b.
QByteArray EveryByte() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

} // namespace

TEST(Windows1252, EveryByteComesBackAsItWas) {
    const QByteArray bytes = EveryByte();
    const QString text = Windows1252::FromAnsi(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Windows1252::ToAnsi(text), bytes);
    for (int b = 0; b < 256; ++b) {
        EXPECT_TRUE(Windows1252::Holds(text.at(b))) << b;
        EXPECT_EQ(Windows1252::ByteOf(text.at(b)), static_cast<char>(b)) << b;
    }
}

TEST(Windows1252, DefinedBytesAgreeWithTheSystemConverter) {
    // Stateless makes each single-byte decode independent of the bytes decoded before it.
    QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        GTEST_SKIP() << "this Qt has no windows-1252 converter to compare with";
    int compared = 0;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QString atteso = decoder.decode(QByteArrayView(&byte, 1));
        if (atteso.size() != 1 || atteso.at(0) == QChar::ReplacementCharacter)
            continue; // one of the five bytes the code page leaves undefined
        EXPECT_EQ(Windows1252::CharOf(static_cast<unsigned char>(b)), atteso.at(0)) << b;
        ++compared;
    }
    // At most five of the 256 bytes are undefined, so at least 251 comparisons must have run.
    EXPECT_GE(compared, 251);
}

TEST(Windows1252, CharactersOutsideTheCodePage) {
    const QString euroQuotes = QString::fromUtf8("€’“”…");
    EXPECT_EQ(Windows1252::ToAnsi(euroQuotes), QByteArray("\x80\x92\x93\x94\x85"));
    EXPECT_EQ(Windows1252::FromAnsi(QByteArray("\x80\x92\x93\x94\x85")), euroQuotes);
    for (const char16_t c : {u'\u0100', u'\u2015', u'\u65e5', u'\ufffd'}) {
        EXPECT_FALSE(Windows1252::Holds(QChar(c))) << int(c);
        EXPECT_EQ(Windows1252::ByteOf(QChar(c)), '?') << int(c);
    }
    // The emoji is two UTF-16 units yet yields a single '?', so ToAnsi treats a surrogate pair as
    // one character: six units in, five bytes out.
    EXPECT_EQ(Windows1252::ToAnsi(QString::fromUtf8("a日b😀c")), QByteArray("a?b?c"));
    // '?' is itself in the code page, so a '?' in ToAnsi output does not by itself show that a
    // character was lost; Holds tells the two cases apart.
    EXPECT_TRUE(Windows1252::Holds(QLatin1Char('?')));
}
