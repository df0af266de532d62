/*
 * Draws each laid-out page onto a paged device. The first page goes on the device's current page,
 * and each later page calls newPage first. On each page, glyph runs are drawn at positions already
 * in page points, mapped by the caller's transform, and then the table rules are drawn in a
 * half-point black pen. The optional progress callback receives the count of pages drawn so far.
 */
#include "DocPagePainter.h"

#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

QTransform DocPagePainter::PointsToDevice(const QPagedPaintDevice& device) {
    // At 72 points per inch, a 300 dpi device gets a scale of 300 / 72 ≈ 4.17 device pixels per
    // point on each axis.
    return QTransform::fromScale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
}

void DocPagePainter::Paint(const DocPages& pages, QPagedPaintDevice& device, QPainter& painter,
                           const QTransform& toDevice, const Progress& progress) {
    QPen rule(Qt::black);
    rule.setWidthF(DocPages::RuleWidth);
    rule.setCapStyle(Qt::SquareCap);
    for (size_t p = 0; p < pages.pages.size(); ++p) {
        if (p > 0)
            device.newPage();
        // The transform is set again on every page, so a change made to the painter on one page
        // does not carry over to the next.
        painter.setTransform(toDevice);
        const DocPage& page = pages.pages[p];
        for (const DocPlacedGlyphs& text : page.texts) {
            QGlyphRun run;
            run.setRawFont(text.face->Raw());
            run.setGlyphIndexes(text.glyphs);
            run.setPositions(text.positions);
            painter.drawGlyphRun(QPointF(0, 0), run);
        }
        if (!page.rules.empty()) {
            painter.setPen(rule);
            painter.drawLines(page.rules.data(), static_cast<int>(page.rules.size()));
        }
        if (progress)
            progress(static_cast<int>(p + 1));
    }
}
