/*
 * Shared helpers for the part writers: unit and identifier conversions, and the text of runs.
 * WriteRuns splits a string into text, tab and break elements and drops characters XML cannot
 * carry.
 */
#include "DocxXml.h"

#include <cmath>

namespace DocxXml {

// Rounds half away from zero: 11.5 pt gives 230 and -11.5 pt gives -230.
int Twips(double points) {
    return static_cast<int>(std::lround(points * 20.0));
}

QString StyleId(const QString& name) {
    QString id;
    for (QChar c : name)
        if (c.isLetterOrNumber())
            id += c;
    return id;
}

// Justify maps to "both". Left, and any value outside the switch, yields "left".
QString AlignmentValue(DocAlignment alignment) {
    switch (alignment) {
    case DocAlignment::Center:
        return QStringLiteral("center");
    case DocAlignment::Right:
        return QStringLiteral("right");
    case DocAlignment::Justify:
        return QStringLiteral("both");
    case DocAlignment::Left:
        break;
    }
    return QStringLiteral("left");
}

void StartRoot(QXmlStreamWriter& xml, const QString& name) {
    xml.writeStartElement(QStringLiteral("w:") + name);
    xml.writeAttribute(QStringLiteral("xmlns:w"), W);
}

void WriteVal(QXmlStreamWriter& xml, const QString& tag, const QString& value) {
    xml.writeEmptyElement(QStringLiteral("w:") + tag);
    xml.writeAttribute(QStringLiteral("w:val"), value);
}

namespace {

// Control characters below 0x20 are dropped here. Tab, line feed and carriage return never reach
// this test, because WriteRuns handles them first.
bool AllowedInXml(char16_t c) {
    return c >= 0x20 ? (c != 0xFFFE && c != 0xFFFF) : false;
}

void WriteT(QXmlStreamWriter& xml, QStringView text) {
    if (text.isEmpty())
        return;
    xml.writeStartElement(QStringLiteral("w:t"));
    // Without xml:space="preserve", a reader could collapse leading, trailing or doubled spaces.
    if (text.front().isSpace() || text.back().isSpace() || text.contains(QLatin1String("  ")))
        xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml.writeCharacters(text.toString());
    xml.writeEndElement();
}

} // namespace

// Everything goes into one w:r. For example, "a\tb\r\nc" becomes text a, a tab, text b, one break,
// then text c. The empty stretches between adjacent breaks write no w:t.
void WriteRuns(QXmlStreamWriter& xml, const QString& text) {
    if (text.isEmpty())
        return;
    xml.writeStartElement(QStringLiteral("w:r"));
    QString plain; // the current stretch of text without tabs and breaks
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            WriteT(xml, plain);
            plain.clear();
            xml.writeEmptyElement(c == u'\t' ? QStringLiteral("w:tab") : QStringLiteral("w:br"));
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i; // CR LF is one break
        } else if (AllowedInXml(c)) {
            plain += text[i];
        }
    }
    WriteT(xml, plain);
    xml.writeEndElement();
}

} // namespace DocxXml
