#include "DocxDocumentWriter.h"

#include "DocxColumnWidths.h"
#include "DocxXml.h"

#include <numeric>

using DocxXml::Twips;
using DocxXml::W;
using DocxXml::WriteVal;

namespace {

const QString kRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

void WriteWidth(QXmlStreamWriter& xml, const QString& tag, double points, bool automatic = false) {
    xml.writeEmptyElement(W, tag);
    xml.writeAttribute(W, QStringLiteral("w"), QString::number(automatic ? 0 : Twips(points)));
    xml.writeAttribute(W, QStringLiteral("type"), automatic ? QStringLiteral("auto") : QStringLiteral("dxa"));
}

void WriteBorder(QXmlStreamWriter& xml, const QString& tag, const DocBorder& border) {
    xml.writeEmptyElement(W, tag);
    if (border.lineStyle == DocBorder::LineStyle::None) {
        xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("nil"));
        return;
    }
    xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("single"));
    xml.writeAttribute(W, QStringLiteral("sz"), QString::number(qRound(border.width * 8)));
    xml.writeAttribute(W, QStringLiteral("space"), QStringLiteral("0"));
    xml.writeAttribute(W, QStringLiteral("color"), QStringLiteral("auto"));
}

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
    QXmlStreamWriter xml(&device);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(W, QStringLiteral("w"));
    xml.writeNamespace(kRelationships, QStringLiteral("r"));
    xml.writeStartElement(W, QStringLiteral("document"));
    xml.writeStartElement(W, QStringLiteral("body"));
    for (const DocBlock& block : m_document.Body()) {
        if (const auto* paragraph = std::get_if<DocParagraph>(&block))
            WriteParagraph(xml, *paragraph);
        else
            WriteTable(xml, std::get<DocTable>(block));
    }
    // Word expects a paragraph after a table that ends the document.
    if (!m_document.Body().empty() && std::holds_alternative<DocTable>(m_document.Body().back()))
        xml.writeEmptyElement(W, QStringLiteral("p"));
    WriteSection(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
}

void DocxDocumentWriter::WriteParagraph(QXmlStreamWriter& xml, const DocParagraph& paragraph) const {
    xml.writeStartElement(W, QStringLiteral("p"));
    if (!paragraph.style.isEmpty()) {
        xml.writeStartElement(W, QStringLiteral("pPr"));
        WriteVal(xml, QStringLiteral("pStyle"), DocxXml::StyleId(paragraph.style));
        xml.writeEndElement();
    }
    if (paragraph.pageBreak) {
        xml.writeStartElement(W, QStringLiteral("r"));
        xml.writeEmptyElement(W, QStringLiteral("br"));
        xml.writeAttribute(W, QStringLiteral("type"), QStringLiteral("page"));
        xml.writeEndElement();
    }
    DocxXml::WriteRuns(xml, paragraph.text);
    xml.writeEndElement();
}

void DocxDocumentWriter::WriteTable(QXmlStreamWriter& xml, const DocTable& table) const {
    const std::vector<double> widths = DocxColumnWidths(m_document, TextWidth()).Of(table);
    // Cells of a table that fits its contents carry no width of their own: Word lays them out
    // again; readers that do not, take the grid's estimate.
    const bool fitContents = table.Widths() == DocTableWidths::FitContents;
    xml.writeStartElement(W, QStringLiteral("tbl"));
    WriteTableProperties(xml, table, std::accumulate(widths.begin(), widths.end(), 0.0));
    xml.writeStartElement(W, QStringLiteral("tblGrid"));
    for (double width : widths) {
        xml.writeEmptyElement(W, QStringLiteral("gridCol"));
        xml.writeAttribute(W, QStringLiteral("w"), QString::number(Twips(width)));
    }
    xml.writeEndElement();
    for (int r = 0; r < table.RowCount(); ++r) {
        xml.writeStartElement(W, QStringLiteral("tr"));
        if (!table.Row(r).allowBreakAcrossPages) {
            xml.writeStartElement(W, QStringLiteral("trPr"));
            xml.writeEmptyElement(W, QStringLiteral("cantSplit"));
            xml.writeEndElement();
        }
        for (int c = 0; c < table.ColumnCount(); ++c)
            WriteCell(xml, table.Cell(r, c), widths[c], fitContents);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void DocxDocumentWriter::WriteTableProperties(QXmlStreamWriter& xml, const DocTable& table,
                                              double totalWidth) const {
    const bool fitContents = table.Widths() == DocTableWidths::FitContents;
    xml.writeStartElement(W, QStringLiteral("tblPr"));
    WriteWidth(xml, QStringLiteral("tblW"), totalWidth, fitContents);
    if (table.Spacing() > 0)
        WriteWidth(xml, QStringLiteral("tblCellSpacing"), table.Spacing());
    xml.writeStartElement(W, QStringLiteral("tblBorders"));
    WriteBorder(xml, QStringLiteral("top"), table.Border(DocBorderEdge::Top));
    WriteBorder(xml, QStringLiteral("left"), table.Border(DocBorderEdge::Left));
    WriteBorder(xml, QStringLiteral("bottom"), table.Border(DocBorderEdge::Bottom));
    WriteBorder(xml, QStringLiteral("right"), table.Border(DocBorderEdge::Right));
    WriteBorder(xml, QStringLiteral("insideH"), table.Border(DocBorderEdge::InsideHorizontal));
    WriteBorder(xml, QStringLiteral("insideV"), table.Border(DocBorderEdge::InsideVertical));
    xml.writeEndElement();
    xml.writeEmptyElement(W, QStringLiteral("tblLayout"));
    xml.writeAttribute(W, QStringLiteral("type"),
                       table.AllowAutoFit() ? QStringLiteral("autofit") : QStringLiteral("fixed"));
    xml.writeStartElement(W, QStringLiteral("tblCellMar"));
    WriteWidth(xml, QStringLiteral("top"), table.TopPadding());
    WriteWidth(xml, QStringLiteral("left"), table.LeftPadding());
    WriteWidth(xml, QStringLiteral("bottom"), table.BottomPadding());
    WriteWidth(xml, QStringLiteral("right"), table.RightPadding());
    xml.writeEndElement();
    xml.writeEndElement();
}

void DocxDocumentWriter::WriteCell(QXmlStreamWriter& xml, const DocCell& cell, double width,
                                   bool automaticWidth) const {
    xml.writeStartElement(W, QStringLiteral("tc"));
    xml.writeStartElement(W, QStringLiteral("tcPr"));
    WriteWidth(xml, QStringLiteral("tcW"), width, automaticWidth);
    xml.writeEndElement();
    xml.writeStartElement(W, QStringLiteral("p"));
    if (!cell.style.isEmpty() || cell.alignment) {
        xml.writeStartElement(W, QStringLiteral("pPr"));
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
    xml.writeStartElement(W, QStringLiteral("sectPr"));
    WriteVal(xml, QStringLiteral("type"), SectionStartValue(page.sectionStart));
    xml.writeEmptyElement(W, QStringLiteral("pgSz"));
    xml.writeAttribute(W, QStringLiteral("w"), QString::number(Twips(page.pageWidth)));
    xml.writeAttribute(W, QStringLiteral("h"), QString::number(Twips(page.pageHeight)));
    if (landscape)
        xml.writeAttribute(W, QStringLiteral("orient"), QStringLiteral("landscape"));
    xml.writeEmptyElement(W, QStringLiteral("pgMar"));
    xml.writeAttribute(W, QStringLiteral("top"), QString::number(Twips(page.topMargin)));
    xml.writeAttribute(W, QStringLiteral("right"), QString::number(Twips(page.rightMargin)));
    xml.writeAttribute(W, QStringLiteral("bottom"), QString::number(Twips(page.bottomMargin)));
    xml.writeAttribute(W, QStringLiteral("left"), QString::number(Twips(page.leftMargin)));
    xml.writeAttribute(W, QStringLiteral("header"), QString::number(Twips(page.headerDistance)));
    xml.writeAttribute(W, QStringLiteral("footer"), QString::number(Twips(page.footerDistance)));
    xml.writeAttribute(W, QStringLiteral("gutter"), QString::number(Twips(page.gutter)));
    if (page.firstPageTray != 0 || page.otherPagesTray != 0) {
        xml.writeEmptyElement(W, QStringLiteral("paperSrc"));
        xml.writeAttribute(W, QStringLiteral("first"), QString::number(page.firstPageTray));
        xml.writeAttribute(W, QStringLiteral("other"), QString::number(page.otherPagesTray));
    }
    if (page.lineNumbering) {
        xml.writeEmptyElement(W, QStringLiteral("lnNumType"));
        xml.writeAttribute(W, QStringLiteral("countBy"), QStringLiteral("1"));
    }
    WriteVal(xml, QStringLiteral("vAlign"), VerticalAlignmentValue(page.verticalAlignment));
    if (page.suppressEndnotes)
        xml.writeEmptyElement(W, QStringLiteral("noEndnote"));
    if (page.differentFirstPageHeaderFooter)
        xml.writeEmptyElement(W, QStringLiteral("titlePg"));
    xml.writeEndElement();
}

double DocxDocumentWriter::TextWidth() const {
    const DocPageSetup& page = m_document.PageSetup();
    return page.pageWidth - page.leftMargin - page.rightMargin - page.gutter;
}
