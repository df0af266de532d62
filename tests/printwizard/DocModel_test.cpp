/*
 * Checks the in-memory document model and the column-width fitting built on it. The DocDocument
 * tests cover style lookup, turning tab-separated paragraphs into a table, and refusing page
 * breaks. The DocxColumnWidths tests feed small tables made by TableOf and compare the resulting
 * widths in points. FitColumns is called directly with fixed needs, so each fitting stage can be
 * checked against exact numbers.
 */
#include "printwizard/ColumnFit.h"
#include "printwizard/DocDocument.h"
#include "printwizard/DocxColumnWidths.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

TEST(DocDocument, AddingAStyleThatExistsKeepsTheOldOne) {
    DocDocument document;
    DocStyle* domanda = document.AddStyle(QStringLiteral("Domanda"));
    ASSERT_NE(domanda, nullptr);
    domanda->size = 20;
    // The lookup ignores case, so "domanda" matches the existing "Domanda". The add returns null,
    // and the first style, with its size of 20, stays the only one.
    EXPECT_EQ(document.AddStyle(QStringLiteral("domanda")), nullptr);
    ASSERT_EQ(document.Styles().size(), 1u);
    EXPECT_EQ(document.Style(QStringLiteral("Domanda"))->size, 20);
}

TEST(DocDocument, ConvertToTableMakesARowPerParagraphAndPadsShortRows) {
    DocDocument document;
    document.AddParagraph(QStringLiteral("prima"));
    // End is taken after the first paragraph, so only the two later paragraphs are converted.
    const int start = document.End();
    document.AddParagraph(QStringLiteral("1\tA\t2\tB"), QStringLiteral("Stile"));
    document.AddParagraph(QStringLiteral("3\tC"));
    // The first row splits into four cells and sets the column count. The second row has two, so
    // its cells 2 and 3 come back as empty strings. The paragraph's style is carried into its
    // cells.
    DocTable* table = document.ConvertToTable(start, QLatin1Char('\t'));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(document.Body().size(), 2u); // the paragraph before stays
    EXPECT_EQ(table->RowCount(), 2);
    EXPECT_EQ(table->ColumnCount(), 4);
    EXPECT_EQ(table->Cell(0, 3).text, QStringLiteral("B"));
    EXPECT_EQ(table->Cell(0, 0).style, QStringLiteral("Stile"));
    EXPECT_EQ(table->Cell(1, 1).text, QStringLiteral("C"));
    EXPECT_EQ(table->Cell(1, 3).text, QString());
    // A converted table comes with single borders and no diagonals.
    EXPECT_EQ(table->Border(DocBorderEdge::InsideVertical).lineStyle, DocBorder::LineStyle::Single);
    EXPECT_EQ(table->Border(DocBorderEdge::DiagonalUp).lineStyle, DocBorder::LineStyle::None);

    // Starting at End leaves nothing to convert, and that gives null rather than an empty table.
    EXPECT_EQ(document.ConvertToTable(document.End(), QLatin1Char('\t')), nullptr); // nothing after the end
}

TEST(DocDocument, APageBreakCannotBecomePartOfATable) {
    DocDocument document;
    document.AddPageBreak();
    EXPECT_THROW(document.ConvertToTable(0, QLatin1Char('\t')), std::logic_error);
}

// Builds a table straight from cell texts with only the text set, so widths depend on the text and
// the table settings alone.
DocTable TableOf(const std::vector<QStringList>& rows) {
    std::vector<DocRow> docRows;
    for (const QStringList& row : rows) {
        DocRow docRow;
        for (const QString& text : row)
            docRow.cells.push_back(DocCell{text, QString(), std::nullopt});
        docRows.push_back(docRow);
    }
    return DocTable(docRows);
}

TEST(DocxColumnWidths, OwnWidthsStayAndTheRestShareTheFreeWidth) {
    DocDocument document;
    DocTable table = TableOf({{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}});
    // Column 0 keeps its own 100. The remaining 400 of the 500 is split evenly between the two
    // columns without a width, 200 each.
    table.SetColumnWidth(0, 100);
    const std::vector<double> widths = DocxColumnWidths(document, 500).Of(table);
    EXPECT_EQ(widths, (std::vector<double>{100, 200, 200}));
}

TEST(DocxColumnWidths, FittedColumnsFollowTheirTextWithinTheAvailableWidth) {
    DocDocument document;
    const QString lungo = QStringLiteral("parola ").repeated(200);
    DocTable narrow = TableOf({{QStringLiteral("1"), QStringLiteral("breve")}});
    narrow.AutoFitContents();
    const std::vector<double> small = DocxColumnWidths(document, 500).Of(narrow);
    EXPECT_LT(small[0], small[1]);
    EXPECT_LT(small[0] + small[1], 500);

    // Two hundred repeated words cannot fit on one line, so the columns fill exactly 500. The long
    // text gets the most, the short answer next, and the number the least.
    DocTable wide = TableOf({{QStringLiteral("1"), lungo, QStringLiteral("risposta breve")}});
    wide.AutoFitContents();
    const std::vector<double> fitted = DocxColumnWidths(document, 500).Of(wide);
    EXPECT_NEAR(std::accumulate(fitted.begin(), fitted.end(), 0.0), 500, 0.001);
    EXPECT_GT(fitted[1], fitted[2]);
    EXPECT_GT(fitted[2], fitted[0]);
}

TEST(DocxColumnWidths, ALongUnbrokenWordWrapsInItsCellAndTheNarrowColumnsKeepTheirHeader) {
    DocDocument document;
    DocTable table =
        TableOf({{QStringLiteral("N."), QStringLiteral("Domanda"), QStringLiteral("A"), QStringLiteral("B"),
                  QStringLiteral("C")},
                 {QStringLiteral("1"), QStringLiteral("https://") + QString(300, QLatin1Char('x')),
                  QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre")}});
    table.SetHeadingRows(1);
    table.AutoFitContents();
    bool squeezed = false;
    // The 300-character address has no blank to break at, so its column wraps inside the cell and
    // the flag reports that the fit was squeezed.
    const std::vector<double> widths = DocxColumnWidths(document, 500).Of(table, &squeezed);
    EXPECT_TRUE(squeezed);
    EXPECT_NEAR(std::accumulate(widths.begin(), widths.end(), 0.0), 500, 0.001);
    // Normal is 12 points: "N." and three digits ask for about 4 characters and the paddings.
    const double treCifre = 4 * 12 * 0.6 + table.LeftPadding() + table.RightPadding();
    for (int c : {0, 2, 3, 4})
        EXPECT_GE(widths[c], treCifre - 0.001) << c;
    EXPECT_GT(widths[1], 300);
}

TEST(ColumnFit, EachStepOfTheFitInTurn) {
    // As the expected widths show, each triple gives the width of the longest word, the width of
    // the text on one line, and a floor no column goes under while space allows.
    const std::vector<ColumnNeeds> needs{{30, 40, 20}, {100, 400, 20}, {10, 10, 25}};
    const struct {
        double available;
        std::vector<double> expected;
        bool squeezed;
    } casi[] = {
        {500, {40, 400, 25}, false},                                      // everything on one line
        {235, {30 + 80 * 10 / 310.0, 100 + 80 * 300 / 310.0, 25}, false}, // words, then what is missing
        {65, {20, 20, 25}, true},                                         // only the floors
        {130, {40, 65, 25}, true},    // short texts whole, the long ones give way
        {32.5, {10, 10, 12.5}, true}, // not even the floors: shrunk alike
    };
    // At 500, each column takes its one-line width or floor, 40+400+25=465, and nothing is
    // stretched. At 235, words and floor take 30+100+25=155, and the 80 left is shared in
    // proportion to what each column still lacks: 10, 300 and 0 of 310. At 130, the short text is
    // whole at 40 and column 1 gets the 65 left. At 32.5, the floors, which sum to 65, are all
    // halved.
    for (const auto& caso : casi) {
        bool squeezed = false;
        const std::vector<double> widths = FitColumns(needs, caso.available, &squeezed);
        ASSERT_EQ(widths.size(), 3u);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(widths[c], caso.expected[c], 0.001) << caso.available << " column " << c;
        EXPECT_EQ(squeezed, caso.squeezed) << caso.available;
    }
}

} // namespace
