#pragma once

#include "DocStyle.h"

#include <QString>
#include <QXmlStreamWriter>

// What the .docx part writers share: namespaces, units and the text of runs.
namespace DocxXml {

inline const QString W = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// Points to twentieths of a point, the unit of most WordprocessingML lengths.
int Twips(double points);
// The identifier a style is referred to by: its name without blanks and punctuation.
QString StyleId(const QString& name);
QString AlignmentValue(DocAlignment alignment);

// Starts the root element of a WordprocessingML part, declaring the "w" prefix. The parts name their
// elements by prefix rather than through the writer's namespace lookups, which are slow.
void StartRoot(QXmlStreamWriter& xml, const QString& name);
// Writes <w:tag w:val="value"/>.
void WriteVal(QXmlStreamWriter& xml, const QString& tag, const QString& value);
// Writes the runs of a paragraph's text: tabs become tab elements, line breaks break elements, and
// characters XML cannot carry are left out.
void WriteRuns(QXmlStreamWriter& xml, const QString& text);

} // namespace DocxXml
