/*
 * Holds one section's page set-up as plain fields with defaults: a portrait A4 page with one-inch
 * top and bottom margins, 1.25-inch side margins and half-inch header and footer distances.
 * DocPaginator reads only the page size, the margins and the gutter.
 */
#pragma once

// Page set-up of the document's single section. Lengths are in points.
struct DocPageSetup {
    enum class Orientation { Portrait, Landscape };
    enum class SectionStart { Continuous, NewColumn, NewPage, EvenPage, OddPage };
    enum class VerticalAlignment { Top, Center, Justify, Bottom };

    bool lineNumbering = false;
    Orientation orientation = Orientation::Portrait;
    double topMargin = 72;
    double bottomMargin = 72;
    double leftMargin = 90;
    double rightMargin = 90;
    double gutter = 0;
    double headerDistance = 36;
    double footerDistance = 36;
    // 595.3 × 841.9 points is 210 × 297 mm at 72 points per inch.
    double pageWidth = 595.3;  // A4
    double pageHeight = 841.9; // A4
    int firstPageTray = 0;     // 0 = printer default
    int otherPagesTray = 0;
    SectionStart sectionStart = SectionStart::NewPage;
    bool oddAndEvenPagesHeaderFooter = false;
    bool differentFirstPageHeaderFooter = false;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool suppressEndnotes = false;
    bool mirrorMargins = false;
    bool twoPagesOnOne = false;
    bool bookFoldPrinting = false;
    bool bookFoldRevPrinting = false;
    int bookFoldPrintingSheets = 1;
    bool gutterAtTop = false; // false = gutter on the left
};
