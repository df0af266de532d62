/*
 * Writes the extended-properties part: a Properties root that holds an Application element only
 * when the application name is not empty.
 */
#include "DocxAppPropertiesWriter.h"

#include "DocxXmlStream.h"

void DocxAppPropertiesWriter::Write(QIODevice& device) const {
    const QString ns =
        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/extended-properties");
    DocxXmlStream stream(device);
    QXmlStreamWriter& xml = stream.Xml();
    xml.writeDefaultNamespace(ns);
    xml.writeStartElement(ns, QStringLiteral("Properties"));
    if (!m_properties.application.isEmpty())
        xml.writeTextElement(ns, QStringLiteral("Application"), m_properties.application);
    xml.writeEndElement();
    stream.End();
}
