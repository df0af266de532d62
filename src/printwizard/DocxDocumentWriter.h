/*
 * Declares the writer of the main document part. Write drives private helpers that each emit one
 * kind of element (paragraph, table, table properties, cell or section) into the same
 * QXmlStreamWriter.
 */
#pragma once

#include "DocDocument.h"
#include "DocxXmlStream.h"

#include <QIODevice>
#include <QXmlStreamWriter>
#include <vector>

// Writes word/document.xml: the body's paragraphs and tables and the section's page set-up.
class DocxDocumentWriter {
public:
    explicit DocxDocumentWriter(const DocDocument& document) : m_document(document) {}
    void Write(QIODevice& device) const;

private:
    void WriteParagraph(QXmlStreamWriter& xml, const DocParagraph& paragraph) const;
    void WriteTable(QXmlStreamWriter& xml, const DocTable& table, DocxXmlStream& stream) const;
    void WriteTableProperties(QXmlStreamWriter& xml, const DocTable& table, double totalWidth,
                              bool fitContents) const;
    void WriteCell(QXmlStreamWriter& xml, const DocCell& cell, double width, bool automaticWidth) const;
    void WriteSection(QXmlStreamWriter& xml) const;
    double TextWidth() const;

    // Held by reference, so the document must outlive the writer.
    const DocDocument& m_document;
};
