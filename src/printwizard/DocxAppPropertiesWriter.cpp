#include "DocxAppPropertiesWriter.h"

#include <QXmlStreamWriter>

void DocxAppPropertiesWriter::Write(QIODevice& device) const {
    const QString ns =
        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/extended-properties");
    QXmlStreamWriter xml(&device);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeDefaultNamespace(ns);
    xml.writeStartElement(ns, QStringLiteral("Properties"));
    if (!m_properties.application.isEmpty())
        xml.writeTextElement(ns, QStringLiteral("Application"), m_properties.application);
    xml.writeEndElement();
    xml.writeEndDocument();
}
