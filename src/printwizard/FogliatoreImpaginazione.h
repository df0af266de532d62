#pragma once

#include "DocDocument.h"

// The look of the print wizard's document: its paragraph styles, page set-up and properties, and
// the formatting of the question table and of the answer key grid.
namespace FogliatoreImpaginazione {

double CentimetersToPoints(double centimetres);

// Styles of the layout (1 rows, 2 columns, other: only those every document has). A style that
// exists already keeps its settings.
void CreateStyles(DocDocument& document, int formato);
// A4 portrait, 1.2 cm top and bottom, 1 cm left and right.
void SetupPage(DocDocument& document);
void SetDocProperties(DocDocument& document);

// Question table: paddings, rows kept whole, header row repeated on every page, column and header
// styles, fitted to its contents, single borders.
void FormatQuestionTable(DocTable& table);
// Answer key: paddings, numbers right-aligned in 32-point columns, letters left-aligned in 20-point
// columns, fixed widths.
void FormatAnswerGrid(DocTable& grid);

} // namespace FogliatoreImpaginazione
