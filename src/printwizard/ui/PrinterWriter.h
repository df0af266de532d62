#pragma once

#include "printwizard/DocDocument.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// Prints a document on a printer, laid out on A4 pages as the PDF writer lays it out. A paper smaller
// than the document's pages gets the pages shrunk to fit.
class PrinterWriter {
public:
    // Asks the system's print dialog which printer and pages; true when the user confirmed. Tests
    // replace it (empty = the real dialog).
    using Dialogo = std::function<bool(QPrinter& printer, QWidget* parent)>;
    static void SetDialogo(Dialogo dialogo);

    // The printer with the document's name and page size, then the print dialog, then the pages.
    // False when the user cancelled; throws std::runtime_error with an Italian text when the printer
    // cannot be used.
    static bool Stampa(const DocDocument& document, QWidget* parent);
    // The pages on a printer already chosen.
    static void Print(const DocDocument& document, QPrinter& printer);
};
