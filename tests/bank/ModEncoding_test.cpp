/*
 * Checks the text encoding of the bank's data file, where every three code-page characters become
 * a group of five symbols. It covers the optional separators, tolerance of damaged input, and the
 * encoding of whole bank lines.
 */
#include "bank/AnsiText.h"
#include "bank/ModEncoding.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace ModEncoding;

TEST(ModEncoding, DecodingTheEncodingPadsToWholeGroups) {
    const struct {
        QString text;
        QString decoded;
    } cases[] = {
        {"", ""},           {"a", "a  "},
        {"ab", "ab "},      {"abc", "abc"},
        {"abcd", "abcd  "}, {QString::fromUtf8("Perché è così…"), QString::fromUtf8("Perché è così… ")},
    };
    for (const auto& c : cases) {
        const QByteArray encoded = EncodeText(c.text, false);
        // Size is whole groups: "abcd" has 4 characters, (4 + 2) / 3 = 2 groups, 10 symbols, and
        // it decodes with two padding spaces.
        EXPECT_EQ(encoded.size(), (c.text.size() + 2) / 3 * 5) << c.text.toStdString();
        EXPECT_EQ(DecodeText(encoded), c.decoded) << c.text.toStdString();
    }
}

TEST(ModEncoding, EveryByteOfTheCodePageSurvivesAtEveryPositionOfAGroup) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    for (int shift = 0; shift < 3; ++shift) {
        // 258 bytes in all: each shift moves every byte value to another of the three places in a
        // group.
        const QString text = AnsiText::FromAnsi(QByteArray(shift, 'x') + all + QByteArray(2 - shift, 'y'));
        ASSERT_EQ(text.size() % 3, 0);
        EXPECT_EQ(DecodeText(EncodeText(text, false)), text);
    }
}

TEST(ModEncoding, SeparatorsAreOptionalAndIgnoredWherever) {
    const QString text = QStringLiteral("Seventh");
    const QByteArray plain = EncodeText(text, false);
    const QByteArray separated = EncodeText(text, true);
    // "Seventh" makes 3 groups, 15 symbols; the two extra are one '-' between each pair of groups.
    EXPECT_EQ(separated.size(), 17);
    EXPECT_EQ(separated.count('-'), 2);
    EXPECT_EQ(DecodeText(separated), DecodeText(plain));
    QByteArray scattered = plain;
    // The inserted dashes land inside groups too, and the decoder still skips them.
    scattered.insert(0, "--").insert(3, "-").insert(9, "-").append("-");
    EXPECT_EQ(DecodeText(scattered), DecodeText(plain));
}

TEST(ModEncoding, DecodingIgnoresAnIncompleteTrailingRunAndLetterCase) {
    const QByteArray encoded = EncodeText(QStringLiteral("abcdef"), false);
    // One to four extra symbols form no whole group and are dropped.
    for (int extra = 1; extra <= 4; ++extra)
        EXPECT_EQ(DecodeText(encoded + encoded.left(extra)), QStringLiteral("abcdef"));
    EXPECT_EQ(DecodeText(encoded.toLower()), QStringLiteral("abcdef"));
}

namespace {

QByteArray EncodeBytes(char b1, char b2, char b3) {
    const char bytes[] = {b1, b2, b3};
    return EncodeText(AnsiText::FromAnsi(bytes, 3), false);
}

// Symbols that can never stand fifth in a group: they would set bit 24.
QSet<char> SymbolsTooBigForTheFifthPlace() {
    QSet<char> all;
    QSet<char> fifth;
    for (int b = 0; b < 256; ++b) {
        // Third-byte values alone must reach all 32 symbols in first place, while first-byte
        // values reach only 16 in fifth place.
        all.insert(EncodeBytes(0, 0, static_cast<char>(b))[0]);
        fifth.insert(EncodeBytes(static_cast<char>(b), 0, 0)[4]);
    }
    EXPECT_EQ(all.size(), 32);
    EXPECT_EQ(fifth.size(), 16);
    return all - fifth;
}

} // namespace

TEST(ModEncoding, GroupsAreWrittenLeastSignificantSymbolFirstWithTheFirstByteHighest) {
    const QByteArray zero = EncodeBytes(0, 0, 0);
    // An all-zero group is five copies of the zero symbol.
    EXPECT_EQ(zero, QByteArray(5, zero[0]));
    const char one = EncodeBytes(0, 0, 1)[0];
    const char two = EncodeBytes(0, 0, 2)[0];
    // Third byte 32 carries into the second symbol, so the least significant symbol is written
    // first.
    EXPECT_EQ(EncodeBytes(0, 0, 32), QByteArray() + zero[0] + one + zero.right(3));
    // 1 * 65536 = 2 * 32^3: the first character is the high byte.
    EXPECT_EQ(EncodeBytes(1, 0, 0), zero.left(3) + two + zero[0]);
    // A group with high byte values still uses only uppercase letters and digits.
    for (char c : EncodeBytes('\xff', 'A', 'z'))
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
}

TEST(ModEncoding, AnUndecodableGroupShowsNothingAndTheRestStillDecodes) {
    const QByteArray good = EncodeText(QStringLiteral("abc"), false);
    // The invalid group yields no text, and decoding carries on with the next group.
    EXPECT_EQ(DecodeText("!!!!!" + good), QStringLiteral("abc"));
    EXPECT_FALSE(IsEncodedText("!!!!!" + good));
    const QSet<char> tooBig = SymbolsTooBigForTheFifthPlace();
    ASSERT_FALSE(tooBig.isEmpty());
    QByteArray bad = good;
    // A fifth symbol above the allowed range makes the group undecodable even though each symbol
    // is valid.
    bad[4] = *tooBig.begin();
    EXPECT_EQ(DecodeText(bad + good), QStringLiteral("abc"));
    EXPECT_FALSE(IsEncodedText(bad));
    // Four symbols are an incomplete group; an empty value counts as encoded.
    EXPECT_FALSE(IsEncodedText(good.left(4)));
    EXPECT_TRUE(IsEncodedText(good + "-" + good));
    EXPECT_TRUE(IsEncodedText(""));
}

TEST(ModEncoding, BankLinesEncodeTextTagsOnly) {
    const struct {
        QString line;
        bool encoded;
    } cases[] = {
        {"QD:Quale?", true},  {"NO:Nota", true},     {"R1:Sì", true}, {"R5:E", true},
        {"AM:Storia", false}, {"QI:1,2,1,3", false}, {"NR:3", false}, {"qd:minuscolo", false},
        {"", false},          {"XX:altro", false},
    };
    // Only QD:, NO: and answer tags such as R1: and R5: are encoded, and the tag match is
    // case-sensitive.
    for (const auto& c : cases) {
        const QString line = EncodeBankLine(c.line);
        if (!c.encoded) {
            EXPECT_EQ(line, c.line);
            continue;
        }
        EXPECT_EQ(line.left(3), c.line.left(3));
        EXPECT_EQ(line.mid(3), QString::fromLatin1(EncodeText(c.line.mid(3), false)));
        EXPECT_EQ(DecodeBankLine(line), c.line) << c.line.toStdString();
    }
    // A value that is not an encoded text is left as it is rather than turned into garbage.
    EXPECT_EQ(DecodeBankLine(QStringLiteral("QD:Testo in chiaro")), QStringLiteral("QD:Testo in chiaro"));
}

TEST(ModEncoding, DecodedBankLinesNeverBreakIntoSeveralLines) {
    for (const QString& text : {QStringLiteral("a\nb"), QStringLiteral("a\r\nb"), QStringLiteral("fine\r")}) {
        const QString line = EncodeBankLine("QD:" + text);
        bool lineBreak = false;
        // A value that would break the line comes back as the encoded input, unchanged.
        EXPECT_EQ(DecodeBankLine(line, &lineBreak), line);
        EXPECT_TRUE(lineBreak);
    }
    // Starting at true shows that the flag is reset to false for a clean line.
    bool lineBreak = true;
    EXPECT_EQ(DecodeBankLine(EncodeBankLine("R1:una riga"), &lineBreak), "R1:una riga");
    EXPECT_FALSE(lineBreak);
}
