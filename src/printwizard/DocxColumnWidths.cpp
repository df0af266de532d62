#include "DocxColumnWidths.h"

#include "ColumnFit.h"

#include <algorithm>

namespace {

// Advance of a character of a proportional font, as a share of its size: digits and most letters
// of Arial take a little more than half the size, and an estimate that falls short makes readers
// that keep the written widths break short answers such as "240" over two lines.
constexpr double kCharWidthShare = 0.6;
constexpr double kMinimumWidth = 12;
constexpr int kNumberDigits = 3;

qsizetype LongestWord(const QString& text) {
    qsizetype longest = 0;
    qsizetype current = 0;
    for (QChar c : text) {
        current = c.isSpace() ? 0 : current + 1;
        longest = std::max(longest, current);
    }
    return longest;
}

} // namespace

DocxColumnWidths::DocxColumnWidths(const DocDocument& document, double availableWidth)
    : m_document(document), m_available(availableWidth) {}

std::vector<double> DocxColumnWidths::Of(const DocTable& table, bool* squeezed) const {
    const int columns = table.ColumnCount();
    std::vector<double> widths(columns, 0);
    if (squeezed)
        *squeezed = false;
    if (columns == 0)
        return widths;
    if (table.Widths() == DocTableWidths::FitContents) {
        FitContents(table, widths, squeezed);
        return widths;
    }
    return ShareColumns(table, m_available, kMinimumWidth);
}

// Widths estimated from the number of characters: every column gets at least its longest word, its
// header and a three-digit number (ColumnFit).
void DocxColumnWidths::FitContents(const DocTable& table, std::vector<double>& widths, bool* squeezed) const {
    const int columns = table.ColumnCount();
    const double padding = table.LeftPadding() + table.RightPadding();
    std::vector<ColumnNeeds> needs(columns, ColumnNeeds{kMinimumWidth, kMinimumWidth, kMinimumWidth});
    const int heading = table.HeadingRows();
    for (int r = 0; r < table.RowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const DocCell& cell = table.Cell(r, c);
            const double charWidth = AverageCharWidth(cell);
            // One character of slack: a word that exactly fills its column may still wrap.
            const qsizetype word = LongestWord(cell.text);
            const double least = (word > 0 ? word + 1 : 0) * charWidth + padding;
            needs[c].least = std::max(needs[c].least, least);
            needs[c].most = std::max(needs[c].most, cell.text.size() * charWidth + padding);
            if (r < heading)
                needs[c].floor = std::max(needs[c].floor, least);
            else if (r == heading)
                needs[c].floor = std::max(needs[c].floor, (kNumberDigits + 1) * charWidth + padding);
        }
    }
    widths = FitColumns(needs, m_available, squeezed);
}

double DocxColumnWidths::AverageCharWidth(const DocCell& cell) const {
    const DocStyle* style = m_document.Style(cell.style);
    const double size = style != nullptr && style->size ? *style->size : NormalFontSize;
    const bool bold = style != nullptr && style->bold.value_or(false);
    return size * kCharWidthShare * (bold ? 1.1 : 1.0);
}
