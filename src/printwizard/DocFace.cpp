/*
 * Wraps a QRawFont sized in pixels that stand for points, and caches each glyph's advance by index
 * in a mutable vector, so const Width calls fill the cache through Advance and Measure.
 */
#include "DocFace.h"

#include <QFont>
#include <algorithm>

DocFace::DocFace(const QString& family, double size, bool bold, bool italic)
    : m_family(family), m_bold(bold), m_italic(italic), m_size(size) {
    QFont font(family);
    // QFont takes a whole pixel size of at least 1; the raw font then gets the exact size, e.g.
    // 10.5.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::ForceOutline);
    m_raw = QRawFont::fromFont(font);
    m_raw.setPixelSize(size);
    m_ascent = m_raw.ascent();
    // Single line spacing: ascent, descent and the font's own line gap.
    m_lineHeight = m_raw.ascent() + m_raw.descent() + m_raw.leading();
    // Fallback metrics when the font reports none: size 10 gives ascent 9 and line height 11.5.
    if (m_lineHeight <= 0) {
        m_ascent = size * 0.9;
        m_lineHeight = size * 1.15;
    }
}

void DocFace::Glyphs(const QString& text, std::vector<quint32>& glyphs) const {
    glyphs.assign(text.size(), 0);
    if (text.isEmpty())
        return;
    // A copy only for the rare text with characters outside the basic plane.
    QString clean;
    const QChar* units = text.constData();
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); })) {
        clean = text;
        for (QChar& c : clean)
            if (c.isSurrogate())
                c = QLatin1Char('?');
        units = clean.constData();
    }
    int count = static_cast<int>(glyphs.size());
    // If mapping fails, every glyph becomes 0.
    if (!m_raw.glyphIndexesForChars(units, static_cast<int>(text.size()), glyphs.data(), &count))
        std::fill(glyphs.begin(), glyphs.end(), 0);
}

double DocFace::Measure(quint32 glyph) const {
    if (glyph >= m_advances.size())
        m_advances.resize(glyph + 1, -1);
    double& advance = m_advances[glyph];
    if (advance < 0) {
        QPointF measured;
        // A failed advance query caches 0, so it is not retried.
        advance = m_raw.advancesForGlyphIndexes(&glyph, &measured, 1, QRawFont::UseDesignMetrics)
                      ? measured.x()
                      : 0;
    }
    return advance;
}

double DocFace::Width(const QString& text) const {
    std::vector<quint32> glyphs;
    Glyphs(text, glyphs);
    double width = 0;
    for (quint32 g : glyphs)
        width += Advance(g);
    return width;
}
