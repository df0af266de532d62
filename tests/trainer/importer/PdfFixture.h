#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A minimal PDF writer for tests: one Helvetica text line per line of the page, Windows-1252 text,
// no compression. Enough for pdftotext to give the lines back in order.
namespace PdfFixture {

// Each entry is one page; empty lines are skipped (a PDF has no empty text lines).
void ScriviPdf(const QString& path, const std::vector<QStringList>& pagine);

// Splits lines into pages of `perPagina` lines; every page after the first starts with `testata`.
std::vector<QStringList> Impagina(const QStringList& righe, int perPagina, const QStringList& testata);

} // namespace PdfFixture
