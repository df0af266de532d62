/*
 * Builds a table from rows of cells and pads ragged rows to the widest row's cell count. Its
 * setters apply a style, an alignment or a flag across a whole row or column, and they throw
 * through at() on an index out of range. HeadingRows counts only the leading run of rows marked as
 * heading.
 */
#include "DocTable.h"

#include <algorithm>

DocTable::DocTable(std::vector<DocRow> rows) : m_rows(std::move(rows)) {
    for (const DocRow& row : m_rows)
        m_columnCount = std::max(m_columnCount, static_cast<int>(row.cells.size()));
    // Short rows gain empty cells, whose empty style means Normal.
    for (DocRow& row : m_rows)
        row.cells.resize(m_columnCount);
    m_widths.resize(m_columnCount);
    // A converted table starts with a single half-point grid, no diagonals.
    for (int edge = 0; edge <= static_cast<int>(DocBorderEdge::InsideVertical); ++edge)
        m_borders[edge].lineStyle = DocBorder::LineStyle::Single;
}

void DocTable::SetPaddings(double top, double bottom, double left, double right) {
    m_topPadding = top;
    m_bottomPadding = bottom;
    m_leftPadding = left;
    m_rightPadding = right;
}

void DocTable::SetAllowBreakAcrossPages(bool allow) {
    for (DocRow& row : m_rows)
        row.allowBreakAcrossPages = allow;
}

void DocTable::SetHeadingRows(int rows) {
    for (int r = 0; r < RowCount(); ++r)
        m_rows[r].heading = r < rows;
}

int DocTable::HeadingRows() const {
    int rows = 0;
    // For example, heading flags true, false, true give 1.
    while (rows < RowCount() && m_rows[rows].heading)
        ++rows;
    return rows;
}

void DocTable::SetColumnStyle(int column, const QString& style) {
    for (DocRow& row : m_rows)
        row.cells.at(column).style = style;
}

void DocTable::SetRowStyle(int row, const QString& style) {
    for (DocCell& cell : m_rows.at(row).cells)
        cell.style = style;
}

void DocTable::SetColumnAlignment(int column, DocAlignment alignment) {
    for (DocRow& row : m_rows)
        row.cells.at(column).alignment = alignment;
}

void DocTable::SetColumnWidth(int column, double width) {
    m_widths.at(column) = width;
}

void DocTable::AutoFitContents() {
    m_widthsMode = DocTableWidths::FitContents;
    m_allowAutoFit = true;
    // Every explicit column width is cleared, so FitContents decides them all.
    std::fill(m_widths.begin(), m_widths.end(), std::nullopt);
}
