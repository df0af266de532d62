#pragma once

#include <QIODevice>
#include <QString>
#include <QXmlStreamWriter>

// An XML writer for one package part. QXmlStreamWriter hands its device many tiny pieces, which costs
// more than building the XML itself; this one gathers them in a string and gives the device large
// UTF-8 blocks.
class DocxXmlStream {
public:
    // Writes the XML declaration (UTF-8, standalone).
    explicit DocxXmlStream(QIODevice& device);
    DocxXmlStream(const DocxXmlStream&) = delete;
    DocxXmlStream& operator=(const DocxXmlStream&) = delete;

    QXmlStreamWriter& Xml() { return m_xml; }
    // Passes on what has been gathered once it is large; call it between elements.
    void FlushIfLarge();
    // Closes the open elements and passes on the rest.
    void End();

private:
    void Flush();

    QIODevice& m_device;
    QString m_text;
    QXmlStreamWriter m_xml;
};
