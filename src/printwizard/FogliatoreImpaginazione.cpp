/*
 * Holds the fixed layout of the wizard's document: the paragraph styles for each format, the page
 * set-up, the document properties, and the formatting of question tables and answer grids. Each
 * function fills a DocDocument or DocTable in place. CreateStyles takes the format number and adds
 * the title style, that format's styles and the grid styles, in that order.
 */
#include "FogliatoreImpaginazione.h"

#include "bank/Edizione.h"

#include <QDateTime>

namespace FogliatoreImpaginazione {

namespace {

const QString kArial = QStringLiteral("Arial");
constexpr auto kLeft = DocAlignment::Left;

// The styles of the table of styles, in their order; every other setting comes from Normal.
const DocStyle kTitolo{.name = "Titolo documento",
                       .font = kArial,
                       .size = 16,
                       .bold = false,
                       .spaceBefore = 0,
                       .spaceAfter = 14};
// In Risposta the text sits 24 pt from the left while the first line starts 11.5 pt further left.
// The styles writer turns this into w:left="480" and w:hanging="230".
const DocStyle kRighe[] = {
    {.name = "Domanda",
     .font = kArial,
     .size = 8,
     .bold = true,
     .alignment = DocAlignment::Justify,
     .leftIndent = 0,
     .spaceBefore = 6,
     .spaceAfter = 1},
    {.name = "Risposta",
     .font = kArial,
     .size = 8,
     .bold = false,
     .alignment = kLeft,
     .leftIndent = 24,
     .firstLineIndent = -11.5,
     .spaceBefore = 0,
     .spaceAfter = 1},
};
// Domanda and Risposta also appear in kRighe with other settings, but only one set is added for a
// given format.
const DocStyle kColonne[] = {
    {.name = "HeaderTab", .font = kArial, .size = 10, .bold = true, .alignment = DocAlignment::Center},
    {.name = "NumeroDom", .font = kArial, .size = 8, .bold = false, .alignment = kLeft},
    {.name = "Domanda", .font = kArial, .size = 8, .bold = false, .alignment = kLeft},
    {.name = "Risposta", .font = kArial, .size = 8, .bold = false, .italic = true, .alignment = kLeft},
};
const DocStyle kGriglia[] = {
    {.name = "Griglia domanda", .font = kArial, .size = 8, .bold = false, .alignment = kLeft},
    {.name = "Griglia risposta",
     .font = kArial,
     .size = 8,
     .bold = false,
     .italic = true,
     .alignment = kLeft},
};

void Aggiungi(DocDocument& document, const DocStyle& stile) {
    if (DocStyle* style = document.AddStyle(stile.name))
        *style = stile; // an existing style of that name stays as it is
}

void SetBorder(DocTable& table, DocBorderEdge which) {
    DocBorder& border = table.Border(which);
    border.lineStyle = DocBorder::LineStyle::Single;
    border.width = 0.5;
    border.automaticColor = true;
}

// The four outer edges and both inside edges get a single 0.5 line in automatic colour, while the
// diagonals are turned off.
void SetTableBorders(DocTable& table) {
    for (DocBorderEdge edge :
         {DocBorderEdge::Left, DocBorderEdge::Right, DocBorderEdge::Top, DocBorderEdge::Bottom,
          DocBorderEdge::InsideHorizontal, DocBorderEdge::InsideVertical})
        SetBorder(table, edge);
    table.Border(DocBorderEdge::DiagonalDown).lineStyle = DocBorder::LineStyle::None;
    table.Border(DocBorderEdge::DiagonalUp).lineStyle = DocBorder::LineStyle::None;
    table.SetShadow(false);
}

} // namespace

double CentimetersToPoints(double centimetres) {
    return centimetres * 72.0 / 2.54;
}

// Format 1 adds the kRighe styles and format 2 the kColonne ones. Any other number gets only the
// title and grid styles.
void CreateStyles(DocDocument& document, int formato) {
    Aggiungi(document, kTitolo);
    if (formato == 1)
        for (const DocStyle& stile : kRighe)
            Aggiungi(document, stile);
    if (formato == 2)
        for (const DocStyle& stile : kColonne)
            Aggiungi(document, stile);
    for (const DocStyle& stile : kGriglia)
        Aggiungi(document, stile);
}

// Every page option is set explicitly, so the result does not depend on what the document held
// before. The booklet, mirror and two-on-one options are set off here, so the settings writer
// emits none of their elements.
void SetupPage(DocDocument& document) {
    DocPageSetup& page = document.PageSetup();
    page.lineNumbering = false;
    page.orientation = DocPageSetup::Orientation::Portrait;
    page.topMargin = page.bottomMargin = CentimetersToPoints(1.2);
    page.leftMargin = page.rightMargin = CentimetersToPoints(1);
    page.gutter = 0;
    page.headerDistance = page.footerDistance = CentimetersToPoints(1.25);
    page.pageWidth = CentimetersToPoints(21);
    page.pageHeight = CentimetersToPoints(29.7);
    page.firstPageTray = page.otherPagesTray = 0;
    page.sectionStart = DocPageSetup::SectionStart::NewPage;
    page.oddAndEvenPagesHeaderFooter = page.differentFirstPageHeaderFooter = false;
    page.verticalAlignment = DocPageSetup::VerticalAlignment::Top;
    page.suppressEndnotes = page.mirrorMargins = page.twoPagesOnOne = false;
    page.bookFoldPrinting = page.bookFoldRevPrinting = false;
    page.bookFoldPrintingSheets = 1;
    page.gutterAtTop = false;
}

void SetDocProperties(DocDocument& document) {
    const QString sito = QString::fromUtf8(Edizione::SitoProduttore);
    DocProperties& properties = document.Properties();
    properties.subject = QStringLiteral("Quiz a risposta multipla");
    properties.author = sito;
    properties.comments = QStringLiteral("Documento creato con Fogliatore, scaricabile dal sito ") + sito +
                          QStringLiteral(", il portale gratuito per la preparazione ai concorsi pubblici");
    properties.application = QStringLiteral("Fogliatore");
    // The creation time is taken in UTC at the moment this runs.
    properties.created = QDateTime::currentDateTimeUtc();
    // With both proofing flags off, the settings part hides spelling and grammar marks.
    properties.showGrammaticalErrors = false;
    properties.showSpellingErrors = false;
}

void FormatQuestionTable(DocTable& table) {
    table.SetPaddings(CentimetersToPoints(0.1), CentimetersToPoints(0.1), CentimetersToPoints(0.12),
                      CentimetersToPoints(0.12));
    table.SetSpacing(0);
    table.SetAllowBreakAcrossPages(false);
    table.SetHeadingRows(1); // the header row on every page the table runs onto
    table.SetColumnStyle(0, QStringLiteral("NumeroDom"));
    table.SetColumnStyle(1, QStringLiteral("Domanda"));
    // Column 0 holds the number, column 1 the question, and every column from 2 on an answer, so a
    // table with four answers has six columns.
    for (int c = 2; c < table.ColumnCount(); ++c)
        table.SetColumnStyle(c, QStringLiteral("Risposta"));
    table.SetRowStyle(0, QStringLiteral("HeaderTab")); // after the columns, so the header keeps it
    table.AutoFitContents();
    SetTableBorders(table);
}

void FormatAnswerGrid(DocTable& grid) {
    grid.SetPaddings(CentimetersToPoints(0.15), CentimetersToPoints(0.15), CentimetersToPoints(0.12),
                     CentimetersToPoints(0.12));
    grid.SetSpacing(0);
    grid.SetAllowBreakAcrossPages(true);
    grid.SetAllowAutoFit(false);
    // Columns alternate number and answer from index 0. In a six-column grid, columns 0, 2 and 4
    // are right-aligned numbers 32 wide, and columns 1, 3 and 5 are left-aligned answers 20 wide.
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        const bool numero = c % 2 == 0; // columns 1, 3, 5 ... counted from 1
        grid.SetColumnStyle(c,
                            numero ? QStringLiteral("Griglia domanda") : QStringLiteral("Griglia risposta"));
        grid.SetColumnAlignment(c, numero ? DocAlignment::Right : DocAlignment::Left);
        grid.SetColumnWidth(c, numero ? 32 : 20);
    }
}

} // namespace FogliatoreImpaginazione
