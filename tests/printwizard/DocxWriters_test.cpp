/*
 * Checks each DOCX part writer against the exact XML it must produce, byte for byte. SmallModel
 * builds one document with two custom styles, page setup, properties, a paragraph, a page break,
 * an empty paragraph and a converted table. Each writer is fed that model, or the part of it the
 * writer needs, and Xml captures the output from a buffer. The expected strings show how the
 * model's points become half points and twentieths of a point.
 */
#include "printwizard/DocxAppPropertiesWriter.h"
#include "printwizard/DocxContentTypesWriter.h"
#include "printwizard/DocxCorePropertiesWriter.h"
#include "printwizard/DocxDocumentWriter.h"
#include "printwizard/DocxRelationshipsWriter.h"
#include "printwizard/DocxSettingsWriter.h"
#include "printwizard/DocxStylesWriter.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Every part starts with this declaration and ends with a newline after its root element.
const std::string kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
const std::string kW = R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";

// Collects a writer's output in memory, so any writer with a const Write taking a device can be
// compared as a plain string.
template <typename Writer> std::string Xml(const Writer& writer) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    writer.Write(buffer);
    return data.toStdString();
}

// A small document with one of everything the writers handle.
DocDocument SmallModel() {
    DocDocument document;
    // The expected styles part shows how these values convert. 8 points becomes size 16 in half
    // points, 1 point after becomes 20, and the 24-point left indent becomes 480. The first-line
    // indent of -11.5 becomes a hanging indent of 230, in twentieths. Justify is written as
    // "both".
    DocStyle* risposta = document.AddStyle(QStringLiteral("Risposta"));
    risposta->font = QStringLiteral("Arial");
    risposta->size = 8;
    risposta->bold = false;
    risposta->alignment = DocAlignment::Justify;
    risposta->leftIndent = 24;
    risposta->firstLineIndent = -11.5;
    risposta->spaceBefore = 0;
    risposta->spaceAfter = 1;
    DocStyle* griglia = document.AddStyle(QStringLiteral("Griglia risposta"));
    // 10.5 points becomes size 21 in half points, so half-point sizes stay exact.
    griglia->size = 10.5;
    griglia->italic = true;

    DocPageSetup& page = document.PageSetup();
    // Page size and margins are converted to twentieths of a point: 595.3 gives 11906, 841.9 gives
    // 16838, 34 gives 680, 28.35 gives 567, and 35.45 gives 709.
    page.pageWidth = 595.3;
    page.pageHeight = 841.9;
    page.topMargin = page.bottomMargin = 34;
    page.leftMargin = page.rightMargin = 28.35;
    page.headerDistance = page.footerDistance = 35.45;
    page.gutter = 0;

    DocProperties& properties = document.Properties();
    properties.subject = QStringLiteral("Quiz a risposta multipla");
    properties.author = QStringLiteral("https://www.provalto.example");
    // Holds an ampersand and angle brackets to show that the core properties writer escapes them.
    properties.comments = QStringLiteral("Prove & <verifiche>");
    properties.application = QStringLiteral("Fogliatore");
    // Created in UTC, so the written time ends in Z regardless of the local time zone.
    properties.created = QDateTime(QDate(2026, 2, 1), QTime(9, 30, 5), Qt::UTC);
    properties.showSpellingErrors = false;
    properties.showGrammaticalErrors = false;

    // Two spaces in a row and double quotes mean the run needs preserved space and the quotes must
    // be escaped.
    DocParagraph& primo =
        document.AddParagraph(QStringLiteral("1. Città  e \"paesi\""), QStringLiteral("Risposta"));
    primo.keepWithNext = primo.keepLinesTogether = true;
    document.AddPageBreak();
    // An empty paragraph is written as a bare paragraph element with no run.
    document.AddParagraph(QString());
    const int start = document.End();
    document.AddParagraph(QStringLiteral("1\tA\t2\tB"));
    document.AddParagraph(QStringLiteral("3\tC"));
    DocTable* table = document.ConvertToTable(start, QLatin1Char('\t'));
    // Paddings of 4 and 3.4 points come out as 80 at top and bottom and 68 at left and right.
    table->SetPaddings(4, 4, 3.4, 3.4);
    // Turning off autofit gives a fixed table layout. Turning off breaking across pages marks
    // every row cantSplit. One heading row marks only the first row as a repeated header.
    table->SetAllowAutoFit(false);
    table->SetAllowBreakAcrossPages(false);
    table->SetHeadingRows(1);
    for (int c = 0; c < table->ColumnCount(); ++c) {
        // Even columns are 32 points (640 twentieths) and odd ones 20 points (400), so the table
        // width of 2080 is their sum over four columns.
        table->SetColumnWidth(c, c % 2 == 0 ? 32 : 20);
        if (c % 2 == 1)
            table->SetColumnStyle(c, QStringLiteral("Griglia risposta"));
    }
    // Only column 0 gets an explicit right alignment. The other cells are written with no
    // alignment at all.
    table->SetColumnAlignment(0, DocAlignment::Right);
    // The inside vertical border is written as nil, while the other five edges stay single with
    // size 4.
    table->Border(DocBorderEdge::InsideVertical).lineStyle = DocBorder::LineStyle::None;
    return document;
}

TEST(DocxWriters, DocumentPartHoldsParagraphsTableAndSection) {
    const DocDocument document = SmallModel();
    // The padded cells of the second row still carry their width, and the styled column keeps its
    // style with no run. An empty paragraph follows the table, then the section properties.
    const std::string expected =
        kDeclaration + "<w:document " + kW +
        R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:body>)"
        R"(<w:p><w:pPr><w:pStyle w:val="Risposta"/><w:keepNext/><w:keepLines/></w:pPr><w:r>)"
        R"(<w:t xml:space="preserve">1. Città  e &quot;paesi&quot;</w:t></w:r></w:p>)"
        R"(<w:p><w:r><w:br w:type="page"/></w:r></w:p>)"
        R"(<w:p/>)"
        R"(<w:tbl><w:tblPr><w:tblW w:w="2080" w:type="dxa"/><w:tblBorders>)"
        R"(<w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(<w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(<w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(<w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(<w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(<w:insideV w:val="nil"/></w:tblBorders><w:tblLayout w:type="fixed"/>)"
        R"(<w:tblCellMar><w:top w:w="80" w:type="dxa"/><w:left w:w="68" w:type="dxa"/>)"
        R"(<w:bottom w:w="80" w:type="dxa"/><w:right w:w="68" w:type="dxa"/></w:tblCellMar></w:tblPr>)"
        R"(<w:tblGrid><w:gridCol w:w="640"/><w:gridCol w:w="400"/><w:gridCol w:w="640"/><w:gridCol w:w="400"/></w:tblGrid>)"
        R"(<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>)"
        R"(<w:tc><w:tcPr><w:tcW w:w="640" w:type="dxa"/></w:tcPr><w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:t>1</w:t></w:r></w:p></w:tc>)"
        R"(<w:tc><w:tcPr><w:tcW w:w="400" w:type="dxa"/></w:tcPr><w:p><w:pPr><w:pStyle w:val="Grigliarisposta"/></w:pPr><w:r><w:t>A</w:t></w:r></w:p></w:tc>)"
        R"(<w:tc><w:tcPr><w:tcW w:w="640" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>2</w:t></w:r></w:p></w:tc>)"
        R"(<w:tc><w:tcPr><w:tcW w:w="400" w:type="dxa"/></w:tcPr><w:p><w:pPr><w:pStyle w:val="Grigliarisposta"/></w:pPr><w:r><w:t>B</w:t></w:r></w:p></w:tc>)"
        R"(</w:tr><w:tr><w:trPr><w:cantSplit/></w:trPr>)"
        R"(<w:tc><w:tcPr><w:tcW w:w="640" w:type="dxa"/></w:tcPr><w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:t>3</w:t></w:r></w:p></w:tc>)"
        R"(<w:tc><w:tcPr><w:tcW w:w="400" w:type="dxa"/></w:tcPr><w:p><w:pPr><w:pStyle w:val="Grigliarisposta"/></w:pPr><w:r><w:t>C</w:t></w:r></w:p></w:tc>)"
        R"(<w:tc><w:tcPr><w:tcW w:w="640" w:type="dxa"/></w:tcPr><w:p/></w:tc>)"
        R"(<w:tc><w:tcPr><w:tcW w:w="400" w:type="dxa"/></w:tcPr><w:p><w:pPr><w:pStyle w:val="Grigliarisposta"/></w:pPr></w:p></w:tc>)"
        R"(</w:tr></w:tbl><w:p/>)"
        R"(<w:sectPr><w:type w:val="nextPage"/><w:pgSz w:w="11906" w:h="16838"/>)"
        R"(<w:pgMar w:top="680" w:right="567" w:bottom="680" w:left="567" w:header="709" w:footer="709" w:gutter="0"/>)"
        R"(<w:vAlign w:val="top"/></w:sectPr></w:body></w:document>)"
        "\n";
    EXPECT_EQ(Xml(DocxDocumentWriter(document)), expected);
}

TEST(DocxWriters, RunsCarryTabsBreaksAndOnlyCharactersXmlAllows) {
    DocDocument document;
    // A tab becomes its own tab element, and CR LF counts as a single line break. Control
    // character 1 is dropped because XML cannot hold it. The trailing blank gets a run with
    // preserved space.
    document.AddParagraph(QStringLiteral("a\tb\r\nc") + QChar(1) + QStringLiteral("d\n "));
    const std::string xml = Xml(DocxDocumentWriter(document));
    EXPECT_NE(xml.find(R"(<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>cd</w:t><w:br/>)"
                       R"(<w:t xml:space="preserve"> </w:t></w:r></w:p><w:sectPr>)"),
              std::string::npos)
        << xml;
}

TEST(DocxWriters, StylesPartHoldsDefaultsNormalAndEveryStyle) {
    const DocDocument document = SmallModel();
    // The defaults give 12 points as size 24 and the Italian language. A style writes only the
    // properties it sets, so Griglia risposta has run properties but no paragraph properties.
    const std::string expected =
        kDeclaration + "<w:styles " + kW + "><w:docDefaults><w:rPrDefault><w:rPr>" +
        R"(<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman"/>)"
        R"(<w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="it-IT"/></w:rPr></w:rPrDefault>)"
        R"(<w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr></w:pPrDefault>)"
        R"(</w:docDefaults>)"
        R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>)"
        R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>)"
        R"(<w:semiHidden/><w:unhideWhenUsed/></w:style>)"
        R"(<w:style w:type="paragraph" w:customStyle="1" w:styleId="Risposta"><w:name w:val="Risposta"/>)"
        R"(<w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>)"
        R"(<w:pPr><w:spacing w:before="0" w:after="20"/><w:ind w:left="480" w:hanging="230"/><w:jc w:val="both"/></w:pPr>)"
        R"(<w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial"/><w:b w:val="0"/><w:bCs w:val="0"/>)"
        R"(<w:sz w:val="16"/><w:szCs w:val="16"/></w:rPr></w:style>)"
        R"(<w:style w:type="paragraph" w:customStyle="1" w:styleId="Grigliarisposta"><w:name w:val="Griglia risposta"/>)"
        R"(<w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>)"
        R"(<w:rPr><w:i/><w:iCs/><w:sz w:val="21"/><w:szCs w:val="21"/></w:rPr></w:style>)"
        R"(</w:styles>)"
        "\n";
    EXPECT_EQ(Xml(DocxStylesWriter(document)), expected);
}

TEST(DocxWriters, SettingsPartHidesProofingMarksAndSetsCompatibilityMode) {
    const DocDocument document = SmallModel();
    // Both proofing flags, false in the model, are written as hide elements.
    const std::string expected =
        kDeclaration + "<w:settings " + kW + "><w:hideSpellingErrors/><w:hideGrammaticalErrors/>" +
        R"(<w:defaultTabStop w:val="708"/><w:characterSpacingControl w:val="doNotCompress"/>)"
        R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word")"
        R"( w:val="15"/></w:compat></w:settings>)"
        "\n";
    EXPECT_EQ(Xml(DocxSettingsWriter(document)), expected);
}

TEST(DocxWriters, CorePropertiesPartEscapesTextAndWritesUtcTimes) {
    const DocDocument document = SmallModel();
    // The modified time is written equal to the created time.
    const std::string expected =
        kDeclaration +
        R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties")"
        R"( xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/")"
        R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
        R"(<dc:subject>Quiz a risposta multipla</dc:subject><dc:creator>https://www.provalto.example</dc:creator>)"
        R"(<dc:description>Prove &amp; &lt;verifiche&gt;</dc:description>)"
        R"(<dcterms:created xsi:type="dcterms:W3CDTF">2026-02-01T09:30:05Z</dcterms:created>)"
        R"(<dcterms:modified xsi:type="dcterms:W3CDTF">2026-02-01T09:30:05Z</dcterms:modified>)"
        R"(</cp:coreProperties>)"
        "\n";
    EXPECT_EQ(Xml(DocxCorePropertiesWriter(document.Properties())), expected);
}

TEST(DocxWriters, AppPropertiesPartNamesTheApplication) {
    const DocDocument document = SmallModel();
    const std::string expected =
        kDeclaration +
        R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">)"
        R"(<Application>Fogliatore</Application></Properties>)"
        "\n";
    EXPECT_EQ(Xml(DocxAppPropertiesWriter(document.Properties())), expected);
}

TEST(DocxWriters, ContentTypesAndRelationshipParts) {
    // The two Default entries are written whatever overrides are passed, and the given pair
    // becomes the only Override.
    const DocxContentTypesWriter types(
        {{QStringLiteral("/word/document.xml"), QStringLiteral("text/x-main")}});
    EXPECT_EQ(
        Xml(types),
        kDeclaration +
            R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
            R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
            R"(<Default Extension="xml" ContentType="application/xml"/>)"
            R"(<Override PartName="/word/document.xml" ContentType="text/x-main"/></Types>)"
            "\n");
    // Each triple is written as Id, Type and Target, in that order.
    const DocxRelationshipsWriter relationships(
        {{QStringLiteral("rId1"), QStringLiteral("urn:x-type"), QStringLiteral("styles.xml")}});
    EXPECT_EQ(Xml(relationships),
              kDeclaration +
                  R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                  R"(<Relationship Id="rId1" Type="urn:x-type" Target="styles.xml"/></Relationships>)"
                  "\n");
}

} // namespace
