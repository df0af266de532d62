#pragma once

#include "DocDocument.h"

#include <QIODevice>
#include <QXmlStreamWriter>

// Writes word/styles.xml: the defaults and Normal (Times New Roman 12, no paragraph spacing, Italian
// proofing language), then every style of the document, each based on Normal.
class DocxStylesWriter {
public:
    explicit DocxStylesWriter(const DocDocument& document) : m_document(document) {}
    void Write(QIODevice& device) const;

    static constexpr const char* NormalFont = "Times New Roman";

private:
    static void WriteDefaults(QXmlStreamWriter& xml);
    static void WriteBuiltInStyles(QXmlStreamWriter& xml);
    static void WriteStyle(QXmlStreamWriter& xml, const DocStyle& style);
    static void WriteParagraphProperties(QXmlStreamWriter& xml, const DocStyle& style);
    static void WriteRunProperties(QXmlStreamWriter& xml, const DocStyle& style);

    const DocDocument& m_document;
};
