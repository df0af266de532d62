/*
 * Serializes a list of package relationships into one relationship part. The part has a
 * Relationships root in the relationships namespace and one empty Relationship element per entry,
 * carrying Id, Type and Target, in the order the list was given.
 */
#include "DocxRelationshipsWriter.h"

#include "DocxXmlStream.h"

void DocxRelationshipsWriter::Write(QIODevice& device) const {
    const QString ns = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
    DocxXmlStream stream(device);
    QXmlStreamWriter& xml = stream.Xml();
    xml.writeDefaultNamespace(ns);
    xml.writeStartElement(ns, QStringLiteral("Relationships"));
    for (const Relationship& relationship : m_relationships) {
        xml.writeEmptyElement(ns, QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), relationship.id);
        xml.writeAttribute(QStringLiteral("Type"), relationship.type);
        xml.writeAttribute(QStringLiteral("Target"), relationship.target);
    }
    xml.writeEndElement();
    stream.End();
}
