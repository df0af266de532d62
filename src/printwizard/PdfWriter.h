#pragma once

#include "DocDocument.h"

#include <QByteArray>
#include <QString>

// Writes a document as a PDF of its own page size (A4 for the printed tests), its fonts embedded, laid
// out by DocPaginator: no word processor is needed to get it.
class PdfWriter {
public:
    static QByteArray Render(const DocDocument& document);
    // Through a file beside `path` that replaces it only when complete. Throws ErroreScrittura.
    static void Save(const DocDocument& document, const QString& path);
};
