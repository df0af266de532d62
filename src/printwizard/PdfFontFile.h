#pragma once

#include <QByteArray>
#include <QRawFont>
#include <set>

// The TrueType program of a font cut down to the glyphs a document uses (and the parts of accented
// letters made of other glyphs), glyph numbers unchanged, for embedding in a PDF.
class PdfFontFile {
public:
    // Empty when the font has no TrueType outlines to embed.
    static QByteArray Subset(const QRawFont& font, const std::set<quint32>& glyphs);
};
