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
    EXPECT_EQ(document.AddStyle(QStringLiteral("domanda")), nullptr);
    ASSERT_EQ(document.Styles().size(), 1u);
    EXPECT_EQ(document.Style(QStringLiteral("Domanda"))->size, 20);
}

TEST(DocDocument, ConvertToTableMakesARowPerParagraphAndPadsShortRows) {
    DocDocument document;
    document.AddParagraph(QStringLiteral("prima"));
    const int start = document.End();
    document.AddParagraph(QStringLiteral("1\tA\t2\tB"), QStringLiteral("Stile"));
    document.AddParagraph(QStringLiteral("3\tC"));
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

    EXPECT_EQ(document.ConvertToTable(document.End(), QLatin1Char('\t')), nullptr); // nothing after the end
}

TEST(DocDocument, APageBreakCannotBecomePartOfATable) {
    DocDocument document;
    document.AddPageBreak();
    EXPECT_THROW(document.ConvertToTable(0, QLatin1Char('\t')), std::logic_error);
}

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

    DocTable wide = TableOf({{QStringLiteral("1"), lungo, QStringLiteral("risposta breve")}});
    wide.AutoFitContents();
    const std::vector<double> fitted = DocxColumnWidths(document, 500).Of(wide);
    EXPECT_NEAR(std::accumulate(fitted.begin(), fitted.end(), 0.0), 500, 0.001);
    EXPECT_GT(fitted[1], fitted[2]);
    EXPECT_GT(fitted[2], fitted[0]);
}

} // namespace
