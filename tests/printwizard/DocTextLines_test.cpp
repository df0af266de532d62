/*
 * Tests line breaking and text measuring on real font metrics. DocFace measures strings and gives
 * the line height. DocTextLines breaks a text into lines, using one width for the first line and
 * another for the rest. Each resulting line is read back as a start and end index into the
 * original text.
 */
#include "printwizard/DocFace.h"
#include "printwizard/DocTextLines.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

// Lines hold indexes, not text. The end is exclusive, so end minus start is the length.
QString Testo(const QString& text, const DocTextLine& line) {
    return text.mid(line.start, line.end - line.start);
}

TEST(DocTextLines, LinesBreakAtBlanksAndALongWordWhereItMust) {
    const DocFace face(QStringLiteral("Arial"), 10, false, false);
    ASSERT_GT(face.LineHeight(), 10);
    // Limits are given in multiples of the width of "x", so the cases hold whatever the exact font
    // metrics are.
    const double x = face.Width(QStringLiteral("x"));
    ASSERT_GT(x, 0);
    const struct {
        const char* nome;
        QString text;
        double first;
        double other;
        QStringList expected;
    } casi[] = {
        {"fits", QStringLiteral("ab cd"), 100 * x, 100 * x, {QStringLiteral("ab cd")}},
        {"wraps at the blank",
         QStringLiteral("xx xx xx"),
         5.5 * x,
         5.5 * x,
         {QStringLiteral("xx xx"), QStringLiteral("xx")}},
        {"blanks at a break vanish",
         QStringLiteral("xxx    xxx"),
         4 * x,
         4 * x,
         {QStringLiteral("xxx"), QStringLiteral("xxx")}},
        {"a narrower first line",
         QStringLiteral("xx xx xx"),
         2.5 * x,
         8.5 * x,
         {QStringLiteral("xx"), QStringLiteral("xx xx")}},
        {"a long word breaks inside",
         QStringLiteral("xxxxxxxxxx y"),
         4.5 * x,
         4.5 * x,
         {QStringLiteral("xxxx"), QStringLiteral("xxxx"), QStringLiteral("xx y")}},
        {"at least a unit a line",
         QStringLiteral("xxx"),
         x / 2,
         x / 2,
         {QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")}},
        {"empty text, one empty line", QString(), 10 * x, 10 * x, {QString()}},
    };
    // In the long-word case, the ten x's in 4.5x split into four, four and two, and " y" then
    // joins the last piece. A limit narrower than one character still places one character per
    // line.
    for (const auto& caso : casi) {
        const DocTextLines lines(face, caso.text);
        QStringList got;
        for (const DocTextLine& line : lines.Break(caso.first, caso.other))
            got << Testo(caso.text, line);
        EXPECT_EQ(got, caso.expected) << caso.nome;
    }
}

TEST(DocTextLines, WidthsAndBlanksOfALineFeedJustification) {
    const DocFace face(QStringLiteral("Arial"), 8, true, false);
    const QString text = QStringLiteral("uno due tre quattro cinque sei sette otto nove dieci");
    const DocTextLines lines(face, text);
    const std::vector<DocTextLine> broken = lines.Break(80, 80);
    ASSERT_GT(broken.size(), 1u);
    // Each line stays within 80 up to rounding. Its width and blank count match a fresh
    // measurement of its own text, with the blanks at breaks left out.
    for (const DocTextLine& line : broken) {
        EXPECT_LE(line.width, 80.0001);
        EXPECT_NEAR(line.width, face.Width(Testo(text, line)), 0.001);
        EXPECT_EQ(line.blanks, Testo(text, line).count(QLatin1Char(' ')));
    }
    EXPECT_NEAR(lines.FullWidth(), face.Width(text), 0.001);
    EXPECT_NEAR(lines.LongestWord(), face.Width(QStringLiteral("quattro")), 0.001);
}

TEST(DocFace, ArialComesFromAMetricCompatibleFontWithEveryCharacterOfTheBank) {
    const DocFace face(QStringLiteral("Arial"), 12, false, false);
    std::vector<quint32> glyphs;
    // Glyph index 0 marks a missing character, so nonzero indexes mean the font covers each of
    // these symbols.
    face.Glyphs(QStringLiteral("€±§£«»°²³àèéìòù"), glyphs);
    for (quint32 glyph : glyphs)
        EXPECT_NE(glyph, 0u);
    // Metric-compatible with Arial: "x" is half an em wide, a line a little more than the size.
    EXPECT_NEAR(face.Width(QStringLiteral("x")), 6, 0.01);
    EXPECT_NEAR(face.LineHeight(), 13.8, 0.1);
}

} // namespace
