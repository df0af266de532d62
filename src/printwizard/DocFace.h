#pragma once

#include <QRawFont>
#include <QString>
#include <vector>

// One font of a printed document at one size, measured in points: its glyphs, their advances
// (design metrics, no kerning, as word processors lay out by default) and its line height. Lengths
// stay the same whatever device the page is drawn on.
class DocFace {
public:
    DocFace(const QString& family, double size, bool bold, bool italic);

    const QRawFont& Raw() const { return m_raw; }
    const QString& Family() const { return m_family; }
    bool Bold() const { return m_bold; }
    bool Italic() const { return m_italic; }
    double Size() const { return m_size; }
    double Ascent() const { return m_ascent; }
    double LineHeight() const { return m_lineHeight; }

    // One glyph per UTF-16 unit of `text` (characters outside the basic plane are printed as "?").
    void Glyphs(const QString& text, std::vector<quint32>& glyphs) const;
    double Advance(quint32 glyph) const {
        return glyph < m_advances.size() && m_advances[glyph] >= 0 ? m_advances[glyph] : Measure(glyph);
    }
    double Width(const QString& text) const;

private:
    double Measure(quint32 glyph) const;

    QRawFont m_raw;
    QString m_family;
    bool m_bold;
    bool m_italic;
    double m_size;
    double m_ascent;
    double m_lineHeight;
    mutable std::vector<double> m_advances; // by glyph, < 0 until measured
};
