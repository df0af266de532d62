#pragma once

#include <vector>

class DocTable;

// What a column of a table that fits its contents asks for, in points, paddings included.
struct ColumnNeeds {
    double least = 0; // its longest word
    double most = 0;  // its longest text on one line
    double floor = 0; // never less: its header and a three-digit number
};

// The automatic table layout of HTML and word processors: every column gets its longest text when
// all fit, else at least its longest word, growing towards its longest text in proportion to what it
// lacks. When even the longest words do not fit (a long address, say), every column keeps its floor
// and its longest text when that is no more than an even share of the width left, and only the
// columns of longer texts give way: their long words then wrap inside their cells.
// `squeezed` tells whether that happened.
std::vector<double> FitColumns(const std::vector<ColumnNeeds>& needs, double available,
                               bool* squeezed = nullptr);

// The widths of a table that sets them: each column's own width as it is, the others sharing what is
// left evenly, none under `minimum` points.
std::vector<double> ShareColumns(const DocTable& table, double available, double minimum = 12);
