/*
 * Builds the styles part in three stages: document defaults for runs and paragraphs, the built-in
 * Normal and Normal Table styles, then one paragraph style per document style in the document's
 * order. The helpers in the anonymous namespace write single elements onto the shared
 * QXmlStreamWriter. WriteStyleStart opens a style element that its caller must close. Every
 * document style is based on Normal and carries only the paragraph and run properties it sets.
 */
#include "DocxStylesWriter.h"

#include "DocxXmlStream.h"

#include "DocxColumnWidths.h"
#include "DocxXml.h"

using DocxXml::Twips;
using DocxXml::WriteVal;

namespace {

void WriteFonts(QXmlStreamWriter& xml, const QString& font) {
    xml.writeEmptyElement(QStringLiteral("w:rFonts"));
    xml.writeAttribute(QStringLiteral("w:ascii"), font);
    xml.writeAttribute(QStringLiteral("w:hAnsi"), font);
    xml.writeAttribute(QStringLiteral("w:cs"), font);
}

// Sizes are written in half points, rounded: 10.5 pt becomes 21 and 8 pt becomes 16. The
// complex-script size gets the same value.
void WriteSize(QXmlStreamWriter& xml, double points) {
    const QString halfPoints = QString::number(qRound(points * 2));
    WriteVal(xml, QStringLiteral("sz"), halfPoints);
    WriteVal(xml, QStringLiteral("szCs"), halfPoints);
}

// An on toggle is the bare element. An off toggle carries w:val="0", which switches the property
// off explicitly instead of leaving it inherited.
void WriteToggle(QXmlStreamWriter& xml, const QString& tag, bool on) {
    xml.writeEmptyElement(QStringLiteral("w:") + tag);
    if (!on)
        xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("0"));
}

// Leaves the w:style element open so the caller can add children. A default style is marked
// w:default, and any other style is marked as a custom style.
void WriteStyleStart(QXmlStreamWriter& xml, const QString& type, const QString& id, const QString& name,
                     bool isDefault) {
    xml.writeStartElement(QStringLiteral("w:style"));
    xml.writeAttribute(QStringLiteral("w:type"), type);
    if (isDefault)
        xml.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    else
        xml.writeAttribute(QStringLiteral("w:customStyle"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("w:styleId"), id);
    WriteVal(xml, QStringLiteral("name"), name);
}

} // namespace

void DocxStylesWriter::Write(QIODevice& device) const {
    DocxXmlStream stream(device);
    QXmlStreamWriter& xml = stream.Xml();
    DocxXml::StartRoot(xml, QStringLiteral("styles"));
    WriteDefaults(xml);
    WriteBuiltInStyles(xml);
    for (const DocStyle& style : m_document.Styles())
        WriteStyle(xml, style);
    xml.writeEndElement();
    stream.End();
}

// Each writeEndElement closes the latest open element. The first two ends close rPr and
// rPrDefault, and the last three close pPr, pPrDefault and docDefaults, so adding an element means
// keeping these counts matched.
void DocxStylesWriter::WriteDefaults(QXmlStreamWriter& xml) {
    xml.writeStartElement(QStringLiteral("w:docDefaults"));
    xml.writeStartElement(QStringLiteral("w:rPrDefault"));
    xml.writeStartElement(QStringLiteral("w:rPr"));
    WriteFonts(xml, QString::fromLatin1(NormalFont));
    WriteSize(xml, DocxColumnWidths::NormalFontSize);
    WriteVal(xml, QStringLiteral("lang"), QStringLiteral("it-IT"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("w:pPrDefault"));
    xml.writeStartElement(QStringLiteral("w:pPr"));
    xml.writeEmptyElement(QStringLiteral("w:spacing"));
    xml.writeAttribute(QStringLiteral("w:after"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("w:line"), QStringLiteral("240"));
    xml.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

// Both built-in styles are defaults with fixed ids; WriteStyle relies on the id Normal.
void DocxStylesWriter::WriteBuiltInStyles(QXmlStreamWriter& xml) {
    WriteStyleStart(xml, QStringLiteral("paragraph"), QStringLiteral("Normal"), QStringLiteral("Normal"),
                    true);
    xml.writeEmptyElement(QStringLiteral("w:qFormat"));
    xml.writeEndElement();
    WriteStyleStart(xml, QStringLiteral("table"), QStringLiteral("TableNormal"),
                    QStringLiteral("Normal Table"), true);
    xml.writeEmptyElement(QStringLiteral("w:semiHidden"));
    xml.writeEmptyElement(QStringLiteral("w:unhideWhenUsed"));
    xml.writeEndElement();
}

void DocxStylesWriter::WriteStyle(QXmlStreamWriter& xml, const DocStyle& style) {
    // The id comes from StyleId, so a style named "Titolo documento" is referred to as
    // "Titolodocumento". The next style goes through the same function so both sides match, and an
    // empty next style falls back to Normal.
    WriteStyleStart(xml, QStringLiteral("paragraph"), DocxXml::StyleId(style.name), style.name, false);
    WriteVal(xml, QStringLiteral("basedOn"), QStringLiteral("Normal"));
    WriteVal(xml, QStringLiteral("next"),
             style.nextStyle.isEmpty() ? QStringLiteral("Normal") : DocxXml::StyleId(style.nextStyle));
    xml.writeEmptyElement(QStringLiteral("w:qFormat"));
    WriteParagraphProperties(xml, style);
    WriteRunProperties(xml, style);
    xml.writeEndElement();
}

void DocxStylesWriter::WriteParagraphProperties(QXmlStreamWriter& xml, const DocStyle& style) {
    // A pPr element is written only when spacing, indent or alignment is present. Otherwise the
    // style inherits Normal's paragraph settings.
    const bool spacing = style.spaceBefore || style.spaceAfter;
    const bool indent = style.leftIndent || style.firstLineIndent;
    if (!spacing && !indent && !style.alignment)
        return;
    xml.writeStartElement(QStringLiteral("w:pPr"));
    // w:spacing and w:ind are empty elements, so their attributes must be written right after
    // them, before any further element. The children of pPr follow the schema's sequence: spacing,
    // then ind, then jc.
    if (spacing) {
        xml.writeEmptyElement(QStringLiteral("w:spacing"));
        if (style.spaceBefore)
            xml.writeAttribute(QStringLiteral("w:before"), QString::number(Twips(*style.spaceBefore)));
        if (style.spaceAfter)
            xml.writeAttribute(QStringLiteral("w:after"), QString::number(Twips(*style.spaceAfter)));
    }
    if (indent) {
        xml.writeEmptyElement(QStringLiteral("w:ind"));
        if (style.leftIndent)
            xml.writeAttribute(QStringLiteral("w:left"), QString::number(Twips(*style.leftIndent)));
        if (style.firstLineIndent) {
            // A negative first-line indent becomes a hanging indent of the opposite size: -11.5 pt
            // gives Twips -230 and writes w:hanging="230".
            const int first = Twips(*style.firstLineIndent);
            if (first < 0)
                xml.writeAttribute(QStringLiteral("w:hanging"), QString::number(-first));
            else
                xml.writeAttribute(QStringLiteral("w:firstLine"), QString::number(first));
        }
    }
    if (style.alignment)
        WriteVal(xml, QStringLiteral("jc"), DocxXml::AlignmentValue(*style.alignment));
    xml.writeEndElement();
}

void DocxStylesWriter::WriteRunProperties(QXmlStreamWriter& xml, const DocStyle& style) {
    // Font, bold, italic and size are each written only when present. Bold and italic set both the
    // plain and the complex-script toggle to the same value.
    if (style.font.isEmpty() && !style.bold && !style.italic && !style.size)
        return;
    xml.writeStartElement(QStringLiteral("w:rPr"));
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
