/*
 * Writes the package's content-type map: one Default entry each for .rels and .xml, then one
 * Override for each part given to the constructor, in the order given. Part names must be absolute
 * within the package.
 */
#include "DocxContentTypesWriter.h"

#include "DocxXmlStream.h"

namespace {

const QString kContentTypes = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");

// Emits one empty Default element that maps a file extension to a content type.
void WriteDefault(QXmlStreamWriter& xml, const QString& extension, const QString& contentType) {
    xml.writeEmptyElement(kContentTypes, QStringLiteral("Default"));
    xml.writeAttribute(QStringLiteral("Extension"), extension);
    xml.writeAttribute(QStringLiteral("ContentType"), contentType);
}

} // namespace

void DocxContentTypesWriter::Write(QIODevice& device) const {
    DocxXmlStream stream(device);
    QXmlStreamWriter& xml = stream.Xml();
    xml.writeDefaultNamespace(kContentTypes);
    xml.writeStartElement(kContentTypes, QStringLiteral("Types"));
    WriteDefault(xml, QStringLiteral("rels"),
                 QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    WriteDefault(xml, QStringLiteral("xml"), QStringLiteral("application/xml"));
    // Per the packaging convention, an Override names one part and takes precedence over the
    // Default for its extension.
    for (const Override& part : m_overrides) {
        xml.writeEmptyElement(kContentTypes, QStringLiteral("Override"));
        xml.writeAttribute(QStringLiteral("PartName"), part.partName);
        xml.writeAttribute(QStringLiteral("ContentType"), part.contentType);
    }
    xml.writeEndElement();
    stream.End();
}
