#include "DocxSettingsWriter.h"

#include "DocxXml.h"

#include <QXmlStreamWriter>

using DocxXml::W;
using DocxXml::WriteVal;

void DocxSettingsWriter::Write(QIODevice& device) const {
    const DocPageSetup& page = m_document.PageSetup();
    const DocProperties& properties = m_document.Properties();
    QXmlStreamWriter xml(&device);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(W, QStringLiteral("w"));
    xml.writeStartElement(W, QStringLiteral("settings"));
    if (page.mirrorMargins)
        xml.writeEmptyElement(W, QStringLiteral("mirrorMargins"));
    if (page.gutterAtTop)
        xml.writeEmptyElement(W, QStringLiteral("gutterAtTop"));
    if (!properties.showSpellingErrors)
        xml.writeEmptyElement(W, QStringLiteral("hideSpellingErrors"));
    if (!properties.showGrammaticalErrors)
        xml.writeEmptyElement(W, QStringLiteral("hideGrammaticalErrors"));
    WriteVal(xml, QStringLiteral("defaultTabStop"), QStringLiteral("708"));
    if (page.oddAndEvenPagesHeaderFooter)
        xml.writeEmptyElement(W, QStringLiteral("evenAndOddHeaders"));
    if (page.bookFoldRevPrinting)
        xml.writeEmptyElement(W, QStringLiteral("bookFoldRevPrinting"));
    if (page.bookFoldPrinting) {
        xml.writeEmptyElement(W, QStringLiteral("bookFoldPrinting"));
        WriteVal(xml, QStringLiteral("bookFoldPrintingSheets"), QString::number(page.bookFoldPrintingSheets));
    }
    WriteVal(xml, QStringLiteral("characterSpacingControl"), QStringLiteral("doNotCompress"));
    if (page.twoPagesOnOne)
        xml.writeEmptyElement(W, QStringLiteral("printTwoOnOne"));
    xml.writeStartElement(W, QStringLiteral("compat"));
    xml.writeEmptyElement(W, QStringLiteral("compatSetting"));
    xml.writeAttribute(W, QStringLiteral("name"), QStringLiteral("compatibilityMode"));
    xml.writeAttribute(W, QStringLiteral("uri"), QStringLiteral("http://schemas.microsoft.com/office/word"));
    xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("15"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
}
