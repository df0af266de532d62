/*
 * Builds a minimal uncompressed PDF byte by byte, with one text-show operation for each non-empty
 * line of each page. Objects 1 to 3 are the catalog, the page tree and a Helvetica font, followed
 * by a page object and a content stream for each page. Byte offsets are recorded as objects are
 * appended, so that the cross-reference table and the startxref value at the end point to them.
 * Impagina first splits a flat list of lines into pages and repeats a heading at the top of every
 * page after the first.
 */
#include "PdfFixture.h"

#include "bank/AnsiText.h"

#include <QFile>

namespace PdfFixture {

namespace {

QByteArray Escape(const QString& riga) {
    QByteArray risultato;
    // ToAnsi gives single bytes for the font's WinAnsiEncoding; parentheses and backslash delimit
    // PDF literal strings, so "a(b)" becomes "a\(b\)".
    for (const char c : AnsiText::ToAnsi(riga)) {
        if (c == '(' || c == ')' || c == '\\') {
            risultato += '\\';
        }
        risultato += c;
    }
    return risultato;
}

QByteArray Contenuto(const QStringList& righe) {
    // 9-point text with a 13-unit leading starts at y 800 on an A4 page 842 high; T* moves down
    // after each line, so 55 lines end at y 98.
    QByteArray stream = "BT\n/F1 9 Tf\n13 TL\n40 800 Td\n";
    for (const QString& riga : righe) {
        // Empty lines produce no text.
        if (!riga.isEmpty()) {
            stream += '(' + Escape(riga) + ") Tj T*\n";
        }
    }
    return stream + "ET\n";
}

} // namespace

void ScriviPdf(const QString& path, const std::vector<QStringList>& pagine) {
    // Objects: 1 catalog, 2 page tree, 3 font, then a page and its content for each page.
    std::vector<QByteArray> oggetti;
    QByteArray figli;
    for (size_t i = 0; i < pagine.size(); ++i) {
        // Page i is object 4 + 2i and its content is 5 + 2i, so two pages give "4 0 R 6 0 R".
        figli += QByteArray::number(static_cast<int>(4 + 2 * i)) + " 0 R ";
    }
    oggetti.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    oggetti.push_back("<< /Type /Pages /Kids [" + figli + "] /Count " +
                      QByteArray::number(static_cast<int>(pagine.size())) + " >>");
    oggetti.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    for (size_t i = 0; i < pagine.size(); ++i) {
        const QByteArray contenuto = Contenuto(pagine[i]);
        oggetti.push_back(
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R "
            ">> >> /Contents " +
            QByteArray::number(static_cast<int>(5 + 2 * i)) + " 0 R >>");
        oggetti.push_back("<< /Length " + QByteArray::number(contenuto.size()) + " >>\nstream\n" + contenuto +
                          "endstream");
    }
    // The second comment line holds bytes above 127, the usual PDF marker of a binary file.
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<qsizetype> posizioni;
    for (size_t i = 0; i < oggetti.size(); ++i) {
        // Each offset is taken before its object is appended; the cross-reference table needs the
        // byte position where "N 0 obj" begins.
        posizioni.push_back(pdf.size());
        pdf += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + oggetti[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 is the head of the free list, so the count is the number of objects plus one.
    pdf += "xref\n0 " + QByteArray::number(static_cast<int>(oggetti.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qsizetype posizione : posizioni) {
        // Ten digits, a space, five digits, a space, "n", a space and LF make the fixed 20-byte
        // entry the format requires.
        pdf += QByteArray::number(posizione).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(static_cast<int>(oggetti.size() + 1)) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(pdf) != pdf.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// Empty lines are dropped. A page is closed once it holds perPagina lines, and the next page
// starts with a copy of testata, so later pages count the heading toward perPagina: 55 lines with
// 2 heading lines leaves 53 lines of text. No non-empty lines give no pages.
std::vector<QStringList> Impagina(const QStringList& righe, int perPagina, const QStringList& testata) {
    std::vector<QStringList> pagine;
    QStringList pagina;
    for (const QString& riga : righe) {
        if (riga.isEmpty()) {
            continue;
        }
        if (pagina.size() >= perPagina) {
            pagine.push_back(pagina);
            pagina = testata;
        }
        pagina << riga;
    }
    if (!pagina.isEmpty()) {
        pagine.push_back(pagina);
    }
    return pagine;
}

} // namespace PdfFixture
