#pragma once

#include "DocDocument.h"

#include <vector>

// The column widths a table is written with, in points: a column's own width when it has one, an
// even share of the free width, or, for tables that fit their contents, a share estimated from the
// text of the cells (readers that lay the table out again may refine it).
class DocxColumnWidths {
public:
    DocxColumnWidths(const DocDocument& document, double availableWidth);
    std::vector<double> Of(const DocTable& table) const;

    // Font size of a style, Normal's when the style does not set one.
    static constexpr double NormalFontSize = 12;

private:
    void FitContents(const DocTable& table, std::vector<double>& widths) const;
    double AverageCharWidth(const DocCell& cell) const;

    const DocDocument& m_document;
    double m_available;
};
