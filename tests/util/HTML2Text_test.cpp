/*
 * Tests HTML2Text, which turns an HTML page into plain text using Windows-1252 as the code page.
 * Convert and Body wrap one page, and ExpectCases compares each case by name. The tests cover what
 * is written: only the title and the body, with white space, entities, paragraphs, lists, tables,
 * comments and scripts handled, and lines broken after 2000 characters. They also check that
 * numeric entities outside the code page throw, that malformed or huge pages end without failing,
 * that saved files are one encoded text, and that pending events run during long conversions.
 */
#include "codepage/Windows1252.h"
#include "util/CVInvalidArgument.h"
#include "util/HTML2Text.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString Convert(const QString& page) {
    return HTML2Text().Convert(page);
}

// A page whose body is the fragment.
QString Body(const QString& fragment) {
    return "<html><body>" + fragment + "</body></html>";
}

struct Case {
    const char* name;
    QString page;
    QString text;
};

void ExpectCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(Convert(c.page), c.text) << c.name;
}

// The title is written even without a body, followed by an empty line, and its entities stay
// undecoded. Text outside a body is dropped.
TEST(HTML2TextTest, OnlyTheBodyIsWrittenAndTheTitleAlways) {
    ExpectCases({
        {"title without body", "<html><head><title>Titolo</title></head><p>testo</p></html>",
         "Titolo\r\n\r\n"},
        {"neither", "solo testo <b>x</b>", ""},
        {"title as it stands", "<title>T &amp; x</title><body>testo</body></html>", "T &amp; x\r\n\r\ntesto"},
        {"empty", "", ""},
    });
}

// A blank run that comes right after a tag ending in a line break is dropped altogether, so
// "uno</b>\ndue" gives "unodue". NUL becomes a blank, character 31 is removed, and dashes before
// any text are dropped.
TEST(HTML2TextTest, WhiteSpaceCollapsesToOneBlank) {
    ExpectCases({
        {"three blanks", Body("uno   due"), "uno due"},
        {"line break in the source", Body("uno\r\ndue"), "uno due"},
        {"blank run after a tag before text", Body("uno<b> due</b>"), "uno due"},
        {"run after a tag ending in a line break", Body("uno</b>\ndue"), "unodue"},
        {"controls and NUL are blanks, 31 is dropped", Body(QString("a") + QChar(0) + "b" + QChar(31) + "c"),
         "a bc"},
        {"dashes before any text", Body("--a-b"), "a-b"},
    });
}

// Names match in any case, and an all-capital name such as EACUTE gives the capital letter. A
// number may lack "#". Numbers 128 to 159 are taken as code-page bytes, so 150 gives an en dash.
// An entity is decoded only if its semicolon comes within seven characters and no other ampersand
// comes first; otherwise it is kept as written.
TEST(HTML2TextTest, EntitiesAreDecodedInTheCodePage) {
    ExpectCases({
        {"amp in any case", Body("&amp; &AMP; &Amp;"), "& & &"},
        {"capital and small", Body("&Eacute;&eacute;&EACUTE;"), QString::fromUtf8("ÉéÉ")},
        {"pairs", Body("&AElig;&aelig;&ETH;&eth;&THORN;&thorn;&Oslash;&oslash;"),
         QString::fromUtf8("ÆæÐðÞþØø")},
        {"single forms", Body("&Yuml;&SZLIG;&NBSP;&lt;&GT;"), QString::fromUtf8("ÿß\u00a0<>")},
        {"numbers", Body("&#65;&#0233;&#150;&#128;"), QString::fromUtf8("Aé–€")},
        {"a number without #", Body("&65;"), "A"},
        {"quot disappears", Body("a&quot;b"), "ab"},
        {"unknown name and hex form", Body("a&zzz;b&#x41;c"), "abc"},
        {"no semicolon within seven", Body("&abcdefgh; fine"), "&abcdefgh; fine"},
        {"another ampersand first", Body("&amp&lt;"), "&amp<"},
    });
}

// Repeated P or BR tags do not stack empty lines. "<br />" is not taken as a break at all. Ordered
// items are numbered from 1, unordered ones get a bullet, and options are tab-indented.
TEST(HTML2TextTest, ParagraphsBreaksListsAndOptions) {
    ExpectCases({
        {"paragraphs", Body("<p>uno<p>due<p><p>tre"), "uno\r\n\r\ndue\r\n\r\ntre"},
        {"line breaks", Body("uno<br>due<br><br>tre"), "uno\r\ndue\r\ntre"},
        {"BR with a slash is no rule", Body("uno<br />due"), "unodue"},
        {"lists", Body("<ol><li>a</li><li>b</li><li>c</li></ol><ul><li>x</li></ul>"),
         QString::fromUtf8("\r\n\r\n\r\n1. a\r\n2. b\r\n3. c\r\n\r\n\r\n\r\n\r\n• x\r\n\r\n")},
        {"options", Body("<select><option>uno<option value=2>due</select>"), "\r\n\tuno\r\n\tdue"},
    });
}

// A row stays on one line, with cells joined by three blanks, while its cells total under 2000
// characters. At 999+1000 it stays joined; at 1000+1000, or when a cell holds BR, each cell goes
// on its own line. An unfinished row at the end of the page is not written.
TEST(HTML2TextTest, TableRowsOnOneLineOrCellByCell) {
    const QString a999(999, 'a'), b1000(1000, 'b'), a1000(1000, 'a');
    ExpectCases({
        {"short cells", Body("<table><tr><td>uno</td><td>due</td></tr></table>"), "\r\nuno   due"},
        {"a cell with BR", Body("x<table><tr><td>a<br>b</td><td>c</td></tr></table>"),
         "x\r\n\r\n\r\na\r\nb\r\nc"},
        {"1999 characters", Body("<table><tr><td>" + a999 + "</td><td>" + b1000 + "</td></tr></table>"),
         "\r\n" + a999 + "   " + b1000},
        {"2000 characters", Body("<table><tr><td>" + a1000 + "</td><td>" + b1000 + "</td></tr></table>"),
         "\r\n\r\n" + a1000 + "\r\n" + b1000},
        {"header cells end at their end tag", Body("<table><tr><th>A</th><th>B</th></tr></table>"),
         "\r\nA   B"},
        {"rows without end tags", Body("<table><tr><td>a<td>b<tr><td>c</table>"), "\r\na   b\r\nc"},
        {"page ends inside a row", "<body>x<table><tr><td>y", "x\r\n"},
    });
}

// Text inside a comment or script is skipped up to its end, or up to the end of the page if
// nothing closes it. Entities inside are not decoded, so they cannot throw.
TEST(HTML2TextTest, CommentsAndScriptsAreNotWritten) {
    ExpectCases({
        {"comment", Body("a<!-- nascosto <b>x</b> -->b"), "ab"},
        {"dash inside a comment", Body("a<!-- x - y -- >b"), "ab"},
        {"script", Body("a<script>var x = 1 - 2;</script>b"), "ab"},
        {"unclosed comment", "<body>a<!-- nothing closes it", "a"},
        {"unclosed script", "<body>a<script>never ends", "a"},
        {"entity in a comment is not decoded", Body("a<!-- &#8217; -->b"), "ab"},
    });
}

// A line breaks after the first blank that brings it to at least 2000 characters. With 1999 x's,
// the blank is character 2000, so the break follows it. With 1998 x's, the first blank makes only
// 1999, so the break comes after the blank following "a", at character 2001.
TEST(HTML2TextTest, ALongLineBreaksAtTheFirstBlankAfter2000Characters) {
    const QString x1999(1999, 'x'), x1998(1998, 'x');
    EXPECT_EQ(Convert(Body(x1999 + " yy z")), x1999 + " \r\nyy z");
    EXPECT_EQ(Convert(Body(x1998 + " a b")), x1998 + " a \r\nb");
}

// A Unicode number is written when the code page holds that character, so &#8482; and &#153; both
// give the trade mark sign.
TEST(HTML2TextTest, NumericEntitiesOfUnicodeCharactersTheCodePageHoldsGiveThem) {
    ExpectCases({
        {"curly quotes", Body("l&#8217;esame &#8220;orale&#8221;"), QString::fromUtf8("l’esame “orale”")},
        {"euro, ellipsis, dashes", Body("&#8364; 5&#8230; &#8211;&#8212;"), QString::fromUtf8("€ 5… –—")},
        {"letters of 0x80-0x9F", Body("&#338;&#353;&#376;&#402;"), QString::fromUtf8("ŒšŸƒ")},
        {"same as the byte", Body("&#8482;=&#153;"), QString::fromUtf8("™=™")},
    });
}

// Any number the code page cannot hold throws, including negative numbers and numbers past 0xFFFF.
// 255 is still inside the code page.
TEST(HTML2TextTest, ANumericEntityOutsideTheCodePageIsAnInvalidArgument) {
    for (const char* entity : {"&#256;", "&#12354;", "&#65533;", "&#65536;", "&#-1;", "&#8219;"}) {
        EXPECT_THROW(Convert(Body(QStringLiteral("testo %1 altro").arg(QLatin1String(entity)))),
                     CVInvalidArgument)
            << entity;
    }
    EXPECT_EQ(Convert(Body("&#255;")), QString::fromUtf8("ÿ"));
}

// A tag with no closing ">" ends the text quietly. Deep nesting, many unclosed rows and a run of
// "<" must all finish; every row's text survives.
TEST(HTML2TextTest, MalformedPagesEndQuietly) {
    const QString noGt = "<body>a<" + QString(10 * 1024 * 1024, 'x');
    EXPECT_EQ(Convert(noGt), "a");

    QString nested = "<body>";
    for (int i = 0; i < 20000; ++i)
        nested += "<table><tr><td>";
    nested += "x";
    for (int i = 0; i < 20000; ++i)
        nested += "</td></tr></table>";
    EXPECT_TRUE(Convert(nested).contains('x'));

    QString rows = "<body><table>";
    for (int i = 0; i < 100000; ++i)
        rows += "<tr><td>a";
    EXPECT_EQ(Convert(rows + "</table>").count('a'), 100000);
    EXPECT_EQ(Convert("<body>" + QString(500000, '<')), "");
}

// Markup-heavy noise (without "#" or digits, so without numeric entities) never fails, and the only control
// characters that reach the text are the line breaks and tabs the converter writes itself.
TEST(HTML2TextTest, RandomNoiseConvertsToCleanText) {
    // A fixed seed keeps each run's noise the same. About one character in four is a random byte.
    // "#" and digits become blanks so that no numeric entity can throw.
    QRandomGenerator random(44);
    const char alphabet[] = "<>&;-! /abcdefghilmnoprstuTRDHBYOLIP\r\n\t";
    for (int round = 0; round < 20; ++round) {
        QByteArray bytes = "<body>";
        for (int i = 0; i < 50000; ++i) {
            char c = alphabet[random.bounded(int(sizeof(alphabet) - 1))];
            if (random.bounded(4) == 0)
                c = char(random.bounded(256));
            bytes.append(c == '#' || (c >= '0' && c <= '9') ? ' ' : c);
        }
        QString text;
        ASSERT_NO_THROW(text = Convert(Windows1252::FromAnsi(bytes)));
        for (QChar c : text)
            ASSERT_TRUE(c.unicode() >= 32 || c == '\r' || c == '\n' || c == '\t') << "round " << round;
    }
}

// The file holds the text in Windows-1252 with a final CR LF. An unwritable path still lets
// Convert return the text.
TEST(HTML2TextTest, SaveAsFileWritesTheTextAsOneLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    const QString text = HTML2Text().Convert(Body(QString::fromUtf8("perché<br>sì")), path);
    EXPECT_EQ(text, QString::fromUtf8("perché\r\nsì"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("perch\xe9\r\ns\xec\r\n"));

    EXPECT_EQ(HTML2Text().Convert(Body("ok"), dir.filePath("missing/folder/out.txt")), "ok");
}

// A zero-delay timer can fire only if the converter processes events while it works, because no
// event loop runs here.
TEST(HTML2TextTest, ALongPageLetsPendingEventsRun) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QString page = "<body>";
    for (int i = 0; i < 100000; ++i)
        page += "<p>parola &amp; <b>altra</b></p>";
    Convert(page);
    EXPECT_TRUE(ran);
}

} // namespace
