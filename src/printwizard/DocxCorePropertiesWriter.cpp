/*
 * Writes the core-properties part. It declares the cp, dc, dcterms and xsi prefixes on the root.
 * It writes subject, creator and description only when they are set, and writes the created and
 * modified times only when the creation time is valid.
 */
#include "DocxCorePropertiesWriter.h"

#include "DocxXmlStream.h"

namespace {

const QString kCore =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
const QString kDc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kDcTerms = QStringLiteral("http://purl.org/dc/terms/");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Empty values are left out entirely rather than written as empty elements.
void WriteIfSet(QXmlStreamWriter& xml, const QString& name, const QString& value) {
    if (!value.isEmpty())
        xml.writeTextElement(kDc, name, value);
}

// The time is converted to UTC and written with a Z suffix: 14:30 local time at UTC+2 becomes
// 12:30:00Z. The xsi:type attribute marks it as a W3CDTF date.
void WriteTime(QXmlStreamWriter& xml, const QString& name, const QDateTime& time) {
    xml.writeStartElement(kDcTerms, name);
    xml.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("dcterms:W3CDTF"));
    xml.writeCharacters(time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
    xml.writeEndElement();
}

} // namespace

void DocxCorePropertiesWriter::Write(QIODevice& device) const {
    DocxXmlStream stream(device);
    QXmlStreamWriter& xml = stream.Xml();
    // The prefixes are declared before the root starts, so every later element and attribute in
    // these namespaces reuses them.
    xml.writeNamespace(kCore, QStringLiteral("cp"));
    xml.writeNamespace(kDc, QStringLiteral("dc"));
    xml.writeNamespace(kDcTerms, QStringLiteral("dcterms"));
    xml.writeNamespace(kXsi, QStringLiteral("xsi"));
    xml.writeStartElement(kCore, QStringLiteral("coreProperties"));
    WriteIfSet(xml, QStringLiteral("subject"), m_properties.subject);
    WriteIfSet(xml, QStringLiteral("creator"), m_properties.author);
    WriteIfSet(xml, QStringLiteral("description"), m_properties.comments);
    // The creation time also serves as the modification time, because the document is written once
    // when built.
    if (m_properties.created.isValid()) {
        WriteTime(xml, QStringLiteral("created"), m_properties.created);
        WriteTime(xml, QStringLiteral("modified"), m_properties.created);
    }
    xml.writeEndElement();
    stream.End();
}
