/*
 * Turns a document's page set-up and proofing properties into the settings part. Each option is
 * written as an empty element only when its flag calls for it, so options left off add nothing.
 * The default tab stop, character spacing control and compatibility setting are fixed entries
 * written on every call.
 */
#include "DocxSettingsWriter.h"

#include "DocxXmlStream.h"

#include "DocxXml.h"

using DocxXml::WriteVal;

void DocxSettingsWriter::Write(QIODevice& device) const {
    const DocPageSetup& page = m_document.PageSetup();
    const DocProperties& properties = m_document.Properties();
    DocxXmlStream stream(device);
    QXmlStreamWriter& xml = stream.Xml();
    DocxXml::StartRoot(xml, QStringLiteral("settings"));
    // The elements follow the sequence order the WordprocessingML schema requires for settings, so
    // a new option must go in at its schema position rather than at the end.
    if (page.mirrorMargins)
        xml.writeEmptyElement(QStringLiteral("w:mirrorMargins"));
    if (page.gutterAtTop)
        xml.writeEmptyElement(QStringLiteral("w:gutterAtTop"));
    // The proofing flags are inverted: a property that is false yields a hide element.
    if (!properties.showSpellingErrors)
        xml.writeEmptyElement(QStringLiteral("w:hideSpellingErrors"));
    if (!properties.showGrammaticalErrors)
        xml.writeEmptyElement(QStringLiteral("w:hideGrammaticalErrors"));
    WriteVal(xml, QStringLiteral("defaultTabStop"), QStringLiteral("708"));
    if (page.oddAndEvenPagesHeaderFooter)
        xml.writeEmptyElement(QStringLiteral("w:evenAndOddHeaders"));
    if (page.bookFoldRevPrinting)
        xml.writeEmptyElement(QStringLiteral("w:bookFoldRevPrinting"));
    if (page.bookFoldPrinting) {
        xml.writeEmptyElement(QStringLiteral("w:bookFoldPrinting"));
        WriteVal(xml, QStringLiteral("bookFoldPrintingSheets"), QString::number(page.bookFoldPrintingSheets));
    }
    WriteVal(xml, QStringLiteral("characterSpacingControl"), QStringLiteral("doNotCompress"));
    if (page.twoPagesOnOne)
        xml.writeEmptyElement(QStringLiteral("w:printTwoOnOne"));
    xml.writeStartElement(QStringLiteral("w:compat"));
    xml.writeEmptyElement(QStringLiteral("w:compatSetting"));
    xml.writeAttribute(QStringLiteral("w:name"), QStringLiteral("compatibilityMode"));
    xml.writeAttribute(QStringLiteral("w:uri"), QStringLiteral("http://schemas.microsoft.com/office/word"));
    xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("15"));
    xml.writeEndElement();
    xml.writeEndElement();
    stream.End();
}
