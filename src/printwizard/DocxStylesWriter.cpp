#include "DocxStylesWriter.h"

#include "DocxColumnWidths.h"
#include "DocxXml.h"

using DocxXml::Twips;
using DocxXml::W;
using DocxXml::WriteVal;

namespace {

void WriteFonts(QXmlStreamWriter& xml, const QString& font) {
    xml.writeEmptyElement(W, QStringLiteral("rFonts"));
    xml.writeAttribute(W, QStringLiteral("ascii"), font);
    xml.writeAttribute(W, QStringLiteral("hAnsi"), font);
    xml.writeAttribute(W, QStringLiteral("cs"), font);
}

void WriteSize(QXmlStreamWriter& xml, double points) {
    const QString halfPoints = QString::number(qRound(points * 2));
    WriteVal(xml, QStringLiteral("sz"), halfPoints);
    WriteVal(xml, QStringLiteral("szCs"), halfPoints);
}

void WriteToggle(QXmlStreamWriter& xml, const QString& tag, bool on) {
    xml.writeEmptyElement(W, tag);
    if (!on)
        xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("0"));
}

void WriteStyleStart(QXmlStreamWriter& xml, const QString& type, const QString& id, const QString& name,
                     bool isDefault) {
    xml.writeStartElement(W, QStringLiteral("style"));
    xml.writeAttribute(W, QStringLiteral("type"), type);
    if (isDefault)
        xml.writeAttribute(W, QStringLiteral("default"), QStringLiteral("1"));
    else
        xml.writeAttribute(W, QStringLiteral("customStyle"), QStringLiteral("1"));
    xml.writeAttribute(W, QStringLiteral("styleId"), id);
    WriteVal(xml, QStringLiteral("name"), name);
}

} // namespace

void DocxStylesWriter::Write(QIODevice& device) const {
    QXmlStreamWriter xml(&device);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(W, QStringLiteral("w"));
    xml.writeStartElement(W, QStringLiteral("styles"));
    WriteDefaults(xml);
    WriteBuiltInStyles(xml);
    for (const DocStyle& style : m_document.Styles())
        WriteStyle(xml, style);
    xml.writeEndElement();
    xml.writeEndDocument();
}

void DocxStylesWriter::WriteDefaults(QXmlStreamWriter& xml) {
    xml.writeStartElement(W, QStringLiteral("docDefaults"));
    xml.writeStartElement(W, QStringLiteral("rPrDefault"));
    xml.writeStartElement(W, QStringLiteral("rPr"));
    WriteFonts(xml, QString::fromLatin1(NormalFont));
    WriteSize(xml, DocxColumnWidths::NormalFontSize);
    WriteVal(xml, QStringLiteral("lang"), QStringLiteral("it-IT"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(W, QStringLiteral("pPrDefault"));
    xml.writeStartElement(W, QStringLiteral("pPr"));
    xml.writeEmptyElement(W, QStringLiteral("spacing"));
    xml.writeAttribute(W, QStringLiteral("after"), QStringLiteral("0"));
    xml.writeAttribute(W, QStringLiteral("line"), QStringLiteral("240"));
    xml.writeAttribute(W, QStringLiteral("lineRule"), QStringLiteral("auto"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

void DocxStylesWriter::WriteBuiltInStyles(QXmlStreamWriter& xml) {
    WriteStyleStart(xml, QStringLiteral("paragraph"), QStringLiteral("Normal"), QStringLiteral("Normal"),
                    true);
    xml.writeEmptyElement(W, QStringLiteral("qFormat"));
    xml.writeEndElement();
    WriteStyleStart(xml, QStringLiteral("table"), QStringLiteral("TableNormal"),
                    QStringLiteral("Normal Table"), true);
    xml.writeEmptyElement(W, QStringLiteral("semiHidden"));
    xml.writeEmptyElement(W, QStringLiteral("unhideWhenUsed"));
    xml.writeEndElement();
}

void DocxStylesWriter::WriteStyle(QXmlStreamWriter& xml, const DocStyle& style) {
    WriteStyleStart(xml, QStringLiteral("paragraph"), DocxXml::StyleId(style.name), style.name, false);
    WriteVal(xml, QStringLiteral("basedOn"), QStringLiteral("Normal"));
    WriteVal(xml, QStringLiteral("next"),
             style.nextStyle.isEmpty() ? QStringLiteral("Normal") : DocxXml::StyleId(style.nextStyle));
    xml.writeEmptyElement(W, QStringLiteral("qFormat"));
    WriteParagraphProperties(xml, style);
    WriteRunProperties(xml, style);
    xml.writeEndElement();
}

void DocxStylesWriter::WriteParagraphProperties(QXmlStreamWriter& xml, const DocStyle& style) {
    const bool spacing = style.spaceBefore || style.spaceAfter;
    const bool indent = style.leftIndent || style.firstLineIndent;
    if (!spacing && !indent && !style.alignment)
        return;
    xml.writeStartElement(W, QStringLiteral("pPr"));
    if (spacing) {
        xml.writeEmptyElement(W, QStringLiteral("spacing"));
        if (style.spaceBefore)
            xml.writeAttribute(W, QStringLiteral("before"), QString::number(Twips(*style.spaceBefore)));
        if (style.spaceAfter)
            xml.writeAttribute(W, QStringLiteral("after"), QString::number(Twips(*style.spaceAfter)));
    }
    if (indent) {
        xml.writeEmptyElement(W, QStringLiteral("ind"));
        if (style.leftIndent)
            xml.writeAttribute(W, QStringLiteral("left"), QString::number(Twips(*style.leftIndent)));
        if (style.firstLineIndent) {
            const int first = Twips(*style.firstLineIndent);
            if (first < 0)
                xml.writeAttribute(W, QStringLiteral("hanging"), QString::number(-first));
            else
                xml.writeAttribute(W, QStringLiteral("firstLine"), QString::number(first));
        }
    }
    if (style.alignment)
        WriteVal(xml, QStringLiteral("jc"), DocxXml::AlignmentValue(*style.alignment));
    xml.writeEndElement();
}

void DocxStylesWriter::WriteRunProperties(QXmlStreamWriter& xml, const DocStyle& style) {
    if (style.font.isEmpty() && !style.bold && !style.italic && !style.size)
        return;
    xml.writeStartElement(W, QStringLiteral("rPr"));
    if (!style.font.isEmpty())
        WriteFonts(xml, style.font);
    if (style.bold) {
        WriteToggle(xml, QStringLiteral("b"), *style.bold);
        WriteToggle(xml, QStringLiteral("bCs"), *style.bold);
    }
    if (style.italic) {
        WriteToggle(xml, QStringLiteral("i"), *style.italic);
        WriteToggle(xml, QStringLiteral("iCs"), *style.italic);
    }
    if (style.size)
        WriteSize(xml, *style.size);
    xml.writeEndElement();
}
