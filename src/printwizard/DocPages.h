#pragma once

#include "DocFace.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <memory>
#include <vector>

// Glyphs of one face placed on a page: positions of their baselines, in points from the page's top
// left corner.
struct DocPlacedGlyphs {
    const DocFace* face = nullptr;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QString characters; // the character of each glyph, for readers that extract the text
};

struct DocPage {
    std::vector<DocPlacedGlyphs> texts;
    std::vector<QLineF> rules; // table borders, half a point wide
};

// A document laid out on pages, ready to be drawn on any paged device: what the PDF and the printer
// writers both draw.
struct DocPages {
    QSizeF pageSize; // points
    std::vector<std::unique_ptr<DocFace>> faces;
    std::vector<DocPage> pages;
    static constexpr double RuleWidth = 0.5;
};
