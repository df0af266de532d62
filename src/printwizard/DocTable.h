#pragma once

#include "DocStyle.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct DocCell {
    QString text;
    QString style;                         // empty = Normal
    std::optional<DocAlignment> alignment; // direct formatting over the style's
};

struct DocRow {
    std::vector<DocCell> cells;
    bool allowBreakAcrossPages = true;
    bool heading = false; // repeated at the top of every page the table runs onto
};

enum class DocBorderEdge {
    Top,
    Left,
    Bottom,
    Right,
    InsideHorizontal,
    InsideVertical,
    DiagonalDown,
    DiagonalUp
};

struct DocBorder {
    enum class LineStyle { None, Single };
    LineStyle lineStyle = LineStyle::None;
    double width = 0.5; // points
    bool automaticColor = true;
};

// How column widths are found when a column has no width of its own.
enum class DocTableWidths { Even, FitContents };

// A table made from tab-separated paragraphs. Rows and columns are counted from 0; every row has
// ColumnCount() cells. Lengths are in points.
class DocTable {
public:
    explicit DocTable(std::vector<DocRow> rows);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return m_columnCount; }
    const DocRow& Row(int row) const { return m_rows.at(row); }
    const DocCell& Cell(int row, int column) const { return m_rows.at(row).cells.at(column); }

    void SetPaddings(double top, double bottom, double left, double right);
    double TopPadding() const { return m_topPadding; }
    double BottomPadding() const { return m_bottomPadding; }
    double LeftPadding() const { return m_leftPadding; }
    double RightPadding() const { return m_rightPadding; }
    void SetSpacing(double spacing) { m_spacing = spacing; }
    double Spacing() const { return m_spacing; }

    void SetAllowBreakAcrossPages(bool allow); // every row
    // The first `rows` rows are the table's heading; the others are not.
    void SetHeadingRows(int rows);
    int HeadingRows() const;
    void SetColumnStyle(int column, const QString& style);
    void SetRowStyle(int row, const QString& style);
    void SetColumnAlignment(int column, DocAlignment alignment);

    void SetColumnWidth(int column, double width);
    std::optional<double> ColumnWidth(int column) const { return m_widths.at(column); }
    void AutoFitContents(); // widths follow the contents; the layout may adjust them
    DocTableWidths Widths() const { return m_widthsMode; }
    void SetAllowAutoFit(bool allow) { m_allowAutoFit = allow; }
    bool AllowAutoFit() const { return m_allowAutoFit; }

    DocBorder& Border(DocBorderEdge edge) { return m_borders.at(static_cast<int>(edge)); }
    const DocBorder& Border(DocBorderEdge edge) const { return m_borders.at(static_cast<int>(edge)); }
    void SetShadow(bool shadow) { m_shadow = shadow; }
    bool Shadow() const { return m_shadow; }

private:
    std::vector<DocRow> m_rows;
    int m_columnCount = 0;
    std::vector<std::optional<double>> m_widths;
    DocTableWidths m_widthsMode = DocTableWidths::Even;
    bool m_allowAutoFit = true;
    double m_topPadding = 0;
    double m_bottomPadding = 0;
    double m_leftPadding = 5.4;
    double m_rightPadding = 5.4;
    double m_spacing = 0;
    std::array<DocBorder, 8> m_borders;
    bool m_shadow = false;
};
