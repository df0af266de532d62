/*
 * Builds a standalone TrueType file from a font's tables. The glyphs asked for, glyph 0 and every
 * component of a composite glyph keep their outlines in a rebuilt 'glyf' and 'loca'. Every other
 * glyph keeps its number but gets an empty outline. 'head' and 'maxp' go with them, plus 'hhea',
 * 'hmtx' and the hinting tables when the font has them, under a new table directory.
 */
#include "PdfFontFile.h"

#include <QtEndian>
#include <map>
#include <vector>

namespace {

// Reads that run past the end give 0, so a truncated table reads as zeros.
quint16 U16(const QByteArray& data, qsizetype at) {
    return at + 2 <= data.size() ? qFromBigEndian<quint16>(data.constData() + at) : 0;
}

quint32 U32(const QByteArray& data, qsizetype at) {
    return at + 4 <= data.size() ? qFromBigEndian<quint32>(data.constData() + at) : 0;
}

void Put16(QByteArray& data, quint16 value) {
    char bytes[2];
    qToBigEndian(value, bytes);
    data.append(bytes, 2);
}

void Put32(QByteArray& data, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    data.append(bytes, 4);
}

// Sums big-endian 32-bit words, with the last one padded with zeros and the sum wrapping on
// overflow.
quint32 Checksum(const QByteArray& table) {
    quint32 sum = 0;
    QByteArray padded = table;
    padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += U32(padded, i);
    return sum;
}

// Where each glyph's outline lies in 'glyf'.
std::vector<quint32> Offsets(const QByteArray& loca, bool longOffsets, int glyphs) {
    // There are glyphs + 1 entries, the last marking the end of the final outline. Short offsets
    // are stored halved, so 0x0010 means byte 32.
    std::vector<quint32> offsets(glyphs + 1, 0);
    for (int g = 0; g <= glyphs; ++g)
        offsets[g] = longOffsets ? U32(loca, g * 4) : quint32(U16(loca, g * 2)) * 2;
    return offsets;
}

// The glyphs a composite glyph is made of.
void AddComponents(const QByteArray& glyph, std::set<quint32>& wanted, std::vector<quint32>& todo) {
    // A negative contour count marks a composite glyph, whose components start after the 10-byte
    // header. In the TrueType layout, flag 0x1 widens the arguments to words. Flags 0x8, 0x40 and
    // 0x80 add a 2-, 4- or 8-byte scale, and 0x20 means another component follows.
    if (glyph.size() < 10 || qint16(U16(glyph, 0)) >= 0)
        return;
    qsizetype at = 10;
    for (;;) {
        const quint16 flags = U16(glyph, at);
        const quint16 component = U16(glyph, at + 2);
        if (wanted.insert(component).second)
            todo.push_back(component);
        at += 4 + ((flags & 0x1) ? 4 : 2);
        if (flags & 0x8)
            at += 2;
        else if (flags & 0x40)
            at += 4;
        else if (flags & 0x80)
            at += 8;
        if (!(flags & 0x20) || at >= glyph.size())
            return;
    }
}

} // namespace

QByteArray PdfFontFile::Subset(const QRawFont& font, const std::set<quint32>& glyphs) {
    QByteArray head = font.fontTable("head");
    const QByteArray maxp = font.fontTable("maxp");
    const QByteArray loca = font.fontTable("loca");
    const QByteArray glyf = font.fontTable("glyf");
    // head must reach its loca format at byte 50, and maxp its glyph count at byte 4. A font with
    // no 'glyf' outlines gives an empty program.
    if (head.size() < 54 || maxp.size() < 6 || loca.isEmpty() || glyf.isEmpty())
        return {};
    const int count = U16(maxp, 4);
    const std::vector<quint32> offsets = Offsets(loca, U16(head, 50) != 0, count);
    // Out-of-range or reversed offsets give an empty outline.
    auto outline = [&](quint32 g) {
        return g < quint32(count) && offsets[g] <= offsets[g + 1] && offsets[g + 1] <= quint32(glyf.size())
                   ? glyf.mid(offsets[g], offsets[g + 1] - offsets[g])
                   : QByteArray();
    };
    std::set<quint32> wanted(glyphs);
    wanted.insert(0);
    std::vector<quint32> todo(wanted.begin(), wanted.end());
    while (!todo.empty()) {
        const quint32 g = todo.back();
        todo.pop_back();
        AddComponents(outline(g), wanted, todo);
    }
    QByteArray newGlyf, newLoca;
    // Every glyph number keeps a loca slot. An unused glyph gets equal start and end offsets,
    // which is an empty outline.
    for (int g = 0; g < count; ++g) {
        Put32(newLoca, quint32(newGlyf.size()));
        if (wanted.count(quint32(g))) {
            newGlyf.append(outline(quint32(g)));
            newGlyf.append(QByteArray((4 - newGlyf.size() % 4) % 4, '\0'));
        }
    }
    Put32(newLoca, quint32(newGlyf.size()));
    qToBigEndian<quint16>(1, head.data() + 50); // long 'loca' offsets
    qToBigEndian<quint32>(0, head.data() + 8);  // checksum adjustment, not checked by readers

    std::map<QByteArray, QByteArray> tables{
        {"head", head}, {"maxp", maxp}, {"loca", newLoca}, {"glyf", newGlyf}};
    for (const char* tag : {"hhea", "hmtx", "cvt ", "fpgm", "prep"}) {
        const QByteArray table = font.fontTable(tag);
        if (!table.isEmpty())
            tables.emplace(tag, table);
    }
    QByteArray file;
    const quint16 numTables = quint16(tables.size());
    quint16 searchRange = 1, entrySelector = 0;
    // searchRange is the largest power of two not above the table count. With 9 tables it is 8,
    // which gives 128, entrySelector 3 and a range shift of 16.
    while (searchRange * 2 <= numTables) {
        searchRange *= 2;
        ++entrySelector;
    }
    Put32(file, 0x00010000);
    Put16(file, numTables);
    Put16(file, quint16(searchRange * 16));
    Put16(file, entrySelector);
    Put16(file, quint16(numTables * 16 - searchRange * 16));
    // Tables start after the 12-byte header and 16 directory bytes per table. std::map lists the
    // tags in ascending byte order, and each table is padded to 4 bytes.
    quint32 offset = 12 + 16 * numTables;
    QByteArray body;
    for (const auto& [tag, table] : tables) {
        file.append(tag.leftJustified(4, ' ', true));
        Put32(file, Checksum(table));
        Put32(file, offset + quint32(body.size()));
        Put32(file, quint32(table.size()));
        body.append(table);
        body.append(QByteArray((4 - body.size() % 4) % 4, '\0'));
    }
    file.append(body);
    return file;
}
