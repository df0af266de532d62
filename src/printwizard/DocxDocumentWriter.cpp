/*
 * Turns the document model into the main WordprocessingML part. Write walks the body in order,
 * sending paragraphs to WriteParagraph and tables to WriteTable. WriteTable asks DocxColumnWidths
 * for column widths against TextWidth, then writes properties, grid, rows and cells. The section's
 * page set-up is written last. Elements are named with a literal w: prefix rather than a namespace
 * URI. Lengths in points become twips through Twips, except border widths. FlushIfLarge is called
 * only between blocks and between table rows.
 */
#include "DocxDocumentWriter.h"

#include "DocxXmlStream.h"

#include "DocxColumnWidths.h"
#include "DocxXml.h"

#include <numeric>

using DocxXml::Twips;
using DocxXml::WriteVal;

namespace {

// Bound to the r prefix on the root as a plain attribute, to match the literal prefixes used for
// elements.
const QString kRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// Writes a width in twips with type dxa, so 36 points become 720 twips. When automatic is set, it
// writes 0 with type auto and leaves the size to the reader.
void WriteWidth(QXmlStreamWriter& xml, const QString& tag, double points, bool automatic = false) {
    xml.writeEmptyElement(QStringLiteral("w:") + tag);
    xml.writeAttribute(QStringLiteral("w:w"), QString::number(automatic ? 0 : Twips(points)));
    xml.writeAttribute(QStringLiteral("w:type"), automatic ? QStringLiteral("auto") : QStringLiteral("dxa"));
}

void WriteBorder(QXmlStreamWriter& xml, const QString& tag, const DocBorder& border) {
    xml.writeEmptyElement(QStringLiteral("w:") + tag);
    if (border.lineStyle == DocBorder::LineStyle::None) {
        xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("nil"));
        return;
    }
    xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("w:sz"), QString::number(qRound(border.width * 8)));
    xml.writeAttribute(QStringLiteral("w:space"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
}

// NewPage, and any value not listed, becomes nextPage.
QString SectionStartValue(DocPageSetup::SectionStart start) {
    switch (start) {
    case DocPageSetup::SectionStart::Continuous:
        return QStringLiteral("continuous");
    case DocPageSetup::SectionStart::NewColumn:
        return QStringLiteral("nextColumn");
    case DocPageSetup::SectionStart::EvenPage:
        return QStringLiteral("evenPage");
    case DocPageSetup::SectionStart::OddPage:
        return QStringLiteral("oddPage");
    case DocPageSetup::SectionStart::NewPage:
        break;
    }
    return QStringLiteral("nextPage");
}

// Justify maps to both; Top, and any value not listed, becomes top.
QString VerticalAlignmentValue(DocPageSetup::VerticalAlignment alignment) {
    switch (alignment) {
    case DocPageSetup::VerticalAlignment::Center:
        return QStringLiteral("center");
    case DocPageSetup::VerticalAlignment::Justify:
        return QStringLiteral("both");
    case DocPageSetup::VerticalAlignment::Bottom:
        return QStringLiteral("bottom");
    case DocPageSetup::VerticalAlignment::Top:
        break;
    }
    return QStringLiteral("top");
}

} // namespace

void DocxDocumentWriter::Write(QIODevice& device) const {
    DocxXmlStream stream(device);
    QXmlStreamWriter& xml = stream.Xml();
    DocxXml::StartRoot(xml, QStringLiteral("document"));
    xml.writeAttribute(QStringLiteral("xmlns:r"), kRelationships);
    xml.writeStartElement(QStringLiteral("w:body"));
    // Blocks are written in body order, each either a paragraph or a table.
    for (const DocBlock& block : m_document.Body()) {
        if (const auto* paragraph = std::get_if<DocParagraph>(&block))
            WriteParagraph(xml, *paragraph);
        else
            WriteTable(xml, std::get<DocTable>(block), stream);
        stream.FlushIfLarge();
    }
    // Word expects a paragraph after a table that ends the document.
    if (!m_document.Body().empty() && std::holds_alternative<DocTable>(m_document.Body().back()))
        xml.writeEmptyElement(QStringLiteral("w:p"));
    // The section properties follow every block, as the last child of w:body, where the body's
    // final section set-up belongs.
    WriteSection(xml);
    // These two calls close w:body and then the root element.
    xml.writeEndElement();
    xml.writeEndElement();
    stream.End();
}

// Each paragraph becomes one w:p. Its pPr is written only when a style or a keep flag needs it.
void DocxDocumentWriter::WriteParagraph(QXmlStreamWriter& xml, const DocParagraph& paragraph) const {
    xml.writeStartElement(QStringLiteral("w:p"));
    if (!paragraph.style.isEmpty() || paragraph.keepWithNext || paragraph.keepLinesTogether) {
        xml.writeStartElement(QStringLiteral("w:pPr"));
        // The schema fixes the order of pPr children, so pStyle comes before keepNext and
        // keepLines.
        if (!paragraph.style.isEmpty())
            WriteVal(xml, QStringLiteral("pStyle"), DocxXml::StyleId(paragraph.style));
        if (paragraph.keepWithNext)
            xml.writeEmptyElement(QStringLiteral("w:keepNext"));
        if (paragraph.keepLinesTogether)
            xml.writeEmptyElement(QStringLiteral("w:keepLines"));
        xml.writeEndElement();
    }
    // The page break is a run of its own placed before the text runs, so the paragraph's text
    // starts on the new page.
    if (paragraph.pageBreak) {
        xml.writeStartElement(QStringLiteral("w:r"));
        xml.writeEmptyElement(QStringLiteral("w:br"));
        xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("page"));
        xml.writeEndElement();
    }
    DocxXml::WriteRuns(xml, paragraph.text);
    xml.writeEndElement();
}

void DocxDocumentWriter::WriteTable(QXmlStreamWriter& xml, const DocTable& table,
                                    DocxXmlStream& stream) const {
    bool squeezed = false;
    // Widths are recomputed for each table against the page's text width. The result holds one
    // entry per column, which the cell loop below indexes.
    const std::vector<double> widths = DocxColumnWidths(m_document, TextWidth()).Of(table, &squeezed);
    // Cells of a table that fits its contents carry no width of their own: Word lays them out
    // again; readers that do not, take the grid's estimate. A squeezed table keeps the grid.
    const bool fitContents = table.Widths() == DocTableWidths::FitContents && !squeezed;
    xml.writeStartElement(QStringLiteral("w:tbl"));
    // The table width is the sum of its columns: 100, 200 and 151 points give 451.
    WriteTableProperties(xml, table, std::accumulate(widths.begin(), widths.end(), 0.0), fitContents);
    // The grid holds one gridCol per column in twips, even when cells carry automatic widths, so
    // readers that do not lay out again still have sizes.
    xml.writeStartElement(QStringLiteral("w:tblGrid"));
    for (double width : widths) {
        xml.writeEmptyElement(QStringLiteral("w:gridCol"));
        xml.writeAttribute(QStringLiteral("w:w"), QString::number(Twips(width)));
    }
    xml.writeEndElement();
    for (int r = 0; r < table.RowCount(); ++r) {
        xml.writeStartElement(QStringLiteral("w:tr"));
        const DocRow& row = table.Row(r);
        // Row properties are written only when a row must not split across pages or repeats as a
        // heading.
        if (!row.allowBreakAcrossPages || row.heading) {
            xml.writeStartElement(QStringLiteral("w:trPr"));
            if (!row.allowBreakAcrossPages)
                xml.writeEmptyElement(QStringLiteral("w:cantSplit"));
            if (row.heading)
                xml.writeEmptyElement(QStringLiteral("w:tblHeader"));
            xml.writeEndElement();
        }
        for (int c = 0; c < table.ColumnCount(); ++c)
            WriteCell(xml, table.Cell(r, c), widths[c], fitContents);
        xml.writeEndElement();
        // Flushing per row keeps a long table from being offered to the stream only once it is
        // complete.
        stream.FlushIfLarge();
    }
    xml.writeEndElement();
}

// Writes, in schema order, the table width, optional cell spacing, the six border edges, the
// layout mode and the cell margins.
void DocxDocumentWriter::WriteTableProperties(QXmlStreamWriter& xml, const DocTable& table, double totalWidth,
                                              bool fitContents) const {
    xml.writeStartElement(QStringLiteral("w:tblPr"));
    WriteWidth(xml, QStringLiteral("tblW"), totalWidth, fitContents);
    // Spacing is written only when positive; zero leaves the reader's default.
    if (table.Spacing() > 0)
        WriteWidth(xml, QStringLiteral("tblCellSpacing"), table.Spacing());
    xml.writeStartElement(QStringLiteral("w:tblBorders"));
    WriteBorder(xml, QStringLiteral("top"), table.Border(DocBorderEdge::Top));
    WriteBorder(xml, QStringLiteral("left"), table.Border(DocBorderEdge::Left));
    WriteBorder(xml, QStringLiteral("bottom"), table.Border(DocBorderEdge::Bottom));
    WriteBorder(xml, QStringLiteral("right"), table.Border(DocBorderEdge::Right));
    WriteBorder(xml, QStringLiteral("insideH"), table.Border(DocBorderEdge::InsideHorizontal));
    WriteBorder(xml, QStringLiteral("insideV"), table.Border(DocBorderEdge::InsideVertical));
    xml.writeEndElement();
    // autofit needs AllowAutoFit, and a fit-contents table gets it only when not squeezed. A
    // squeezed fit-contents table is fixed, so a reader keeps its grid rather than narrowing
    // columns. A table with its own widths that allows autofit is autofit.
    xml.writeEmptyElement(QStringLiteral("w:tblLayout"));
    xml.writeAttribute(QStringLiteral("w:type"),
                       table.AllowAutoFit() && (fitContents || table.Widths() != DocTableWidths::FitContents)
                           ? QStringLiteral("autofit")
                           : QStringLiteral("fixed"));
    // The cell margins are the table's paddings, the same values the column estimate adds to each
    // column.
    xml.writeStartElement(QStringLiteral("w:tblCellMar"));
    WriteWidth(xml, QStringLiteral("top"), table.TopPadding());
    WriteWidth(xml, QStringLiteral("left"), table.LeftPadding());
    WriteWidth(xml, QStringLiteral("bottom"), table.BottomPadding());
    WriteWidth(xml, QStringLiteral("right"), table.RightPadding());
    xml.writeEndElement();
    xml.writeEndElement();
}

// Each cell holds exactly one paragraph. Its width is automatic for an unsqueezed fit-contents
// table, and otherwise its column's width.
void DocxDocumentWriter::WriteCell(QXmlStreamWriter& xml, const DocCell& cell, double width,
                                   bool automaticWidth) const {
    xml.writeStartElement(QStringLiteral("w:tc"));
    xml.writeStartElement(QStringLiteral("w:tcPr"));
    WriteWidth(xml, QStringLiteral("tcW"), width, automaticWidth);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("w:p"));
    // pPr appears only when the cell has a style or an alignment, with pStyle before jc as the
    // schema orders them.
    if (!cell.style.isEmpty() || cell.alignment) {
        xml.writeStartElement(QStringLiteral("w:pPr"));
        if (!cell.style.isEmpty())
            WriteVal(xml, QStringLiteral("pStyle"), DocxXml::StyleId(cell.style));
        if (cell.alignment)
            WriteVal(xml, QStringLiteral("jc"), DocxXml::AlignmentValue(*cell.alignment));
        xml.writeEndElement();
    }
    DocxXml::WriteRuns(xml, cell.text);
    xml.writeEndElement();
    xml.writeEndElement();
}

void DocxDocumentWriter::WriteSection(QXmlStreamWriter& xml) const {
    const DocPageSetup& page = m_document.PageSetup();
    const bool landscape = page.orientation == DocPageSetup::Orientation::Landscape;
    xml.writeStartElement(QStringLiteral("w:sectPr"));
    WriteVal(xml, QStringLiteral("type"), SectionStartValue(page.sectionStart));
    // Width and height are written as stored. Landscape only adds the orient attribute; it does
    // not swap them.
    xml.writeEmptyElement(QStringLiteral("w:pgSz"));
    xml.writeAttribute(QStringLiteral("w:w"), QString::number(Twips(page.pageWidth)));
    xml.writeAttribute(QStringLiteral("w:h"), QString::number(Twips(page.pageHeight)));
    if (landscape)
        xml.writeAttribute(QStringLiteral("w:orient"), QStringLiteral("landscape"));
    xml.writeEmptyElement(QStringLiteral("w:pgMar"));
    xml.writeAttribute(QStringLiteral("w:top"), QString::number(Twips(page.topMargin)));
    xml.writeAttribute(QStringLiteral("w:right"), QString::number(Twips(page.rightMargin)));
    xml.writeAttribute(QStringLiteral("w:bottom"), QString::number(Twips(page.bottomMargin)));
    xml.writeAttribute(QStringLiteral("w:left"), QString::number(Twips(page.leftMargin)));
    xml.writeAttribute(QStringLiteral("w:header"), QString::number(Twips(page.headerDistance)));
    xml.writeAttribute(QStringLiteral("w:footer"), QString::number(Twips(page.footerDistance)));
    xml.writeAttribute(QStringLiteral("w:gutter"), QString::number(Twips(page.gutter)));
    // Trays are written together, and only when at least one of them is not zero.
    if (page.firstPageTray != 0 || page.otherPagesTray != 0) {
        xml.writeEmptyElement(QStringLiteral("w:paperSrc"));
        xml.writeAttribute(QStringLiteral("w:first"), QString::number(page.firstPageTray));
        xml.writeAttribute(QStringLiteral("w:other"), QString::number(page.otherPagesTray));
    }
    // Line numbering, when on, counts every line.
    if (page.lineNumbering) {
        xml.writeEmptyElement(QStringLiteral("w:lnNumType"));
        xml.writeAttribute(QStringLiteral("w:countBy"), QStringLiteral("1"));
    }
    WriteVal(xml, QStringLiteral("vAlign"), VerticalAlignmentValue(page.verticalAlignment));
    if (page.suppressEndnotes)
        xml.writeEmptyElement(QStringLiteral("w:noEndnote"));
    if (page.differentFirstPageHeaderFooter)
        xml.writeEmptyElement(QStringLiteral("w:titlePg"));
    xml.writeEndElement();
}

// The width left for text: a page of 595 points with 72-point side margins and no gutter gives 451
// points.
double DocxDocumentWriter::TextWidth() const {
    const DocPageSetup& page = m_document.PageSetup();
    return page.pageWidth - page.leftMargin - page.rightMargin - page.gutter;
}
