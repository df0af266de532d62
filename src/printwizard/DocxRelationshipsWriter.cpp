#include "DocxRelationshipsWriter.h"

#include <QXmlStreamWriter>

void DocxRelationshipsWriter::Write(QIODevice& device) const {
    const QString ns = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
    QXmlStreamWriter xml(&device);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeDefaultNamespace(ns);
    xml.writeStartElement(ns, QStringLiteral("Relationships"));
    for (const Relationship& relationship : m_relationships) {
        xml.writeEmptyElement(ns, QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), relationship.id);
        xml.writeAttribute(QStringLiteral("Type"), relationship.type);
        xml.writeAttribute(QStringLiteral("Target"), relationship.target);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}
