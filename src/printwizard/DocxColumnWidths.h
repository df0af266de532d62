#pragma once

#include "DocDocument.h"

#include <vector>

// The column widths a table is written with, in points: a column's own width when it has one, an
// even share of the free width, or, for tables that fit their contents, a share estimated from the
// text of the cells (readers that lay the table out again may refine it).
class DocxColumnWidths {
public:
    DocxColumnWidths(const DocDocument& document, double availableWidth);
    // `squeezed`: the longest words of a table that fits its contents do not fit the width, so its
    // widths must be kept as they are (a reader that fits the table again would squeeze the narrow
    // columns instead).
    std::vector<double> Of(const DocTable& table, bool* squeezed = nullptr) const;

    // Font size of a style, Normal's when the style does not set one.
    static constexpr double NormalFontSize = 12;

private:
    void FitContents(const DocTable& table, std::vector<double>& widths, bool* squeezed) const;
    double AverageCharWidth(const DocCell& cell) const;

    const DocDocument& m_document;
    double m_available;
};
