/*
 * Turns paginated pages into PDF bytes in one pass of Writer::Write. Every page's content is built
 * first, and that is how FontOf and Font::Use learn each font and the glyphs it prints. Only then
 * are font objects numbered and written: each is a Type0 font whose two-byte codes are glyph
 * numbers, with a subset program from PdfFontFile, per-glyph widths and a ToUnicode map. Objects
 * get numbers from Reserve in any order, and Begin records their byte offsets, from which the
 * cross-reference table is built at the end. Output, AppendNumber and AppendCode keep the
 * per-glyph path free of temporaries.
 */
#include "PdfFile.h"

#include "PdfFontFile.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

// One embedded font: every face (size) of the same font shares it.
struct Font {
    const DocFace* face = nullptr; // any face of the font, for its outlines and advances
    // Holds the first character each glyph was printed for, from which the ToUnicode map is built.
    std::vector<QChar> characters; // by glyph; null for glyphs not used
    // The PDF object number of the Type0 font. Write sets it once every page is laid out; it is 0
    // until then.
    int object = 0;

    // Only the first character seen for a glyph is kept. A glyph with no character is recorded as
    // U+FFFD, so it still counts as used.
    void Use(quint32 glyph, QChar character) {
        if (glyph >= characters.size())
            characters.resize(glyph + 1);
        if (characters[glyph].isNull())
            characters[glyph] = character.isNull() ? QChar(0xFFFD) : character;
    }
    std::set<quint32> Glyphs() const {
        std::set<quint32> glyphs;
        for (quint32 g = 0; g < characters.size(); ++g)
            if (!characters[g].isNull())
                glyphs.insert(g);
        return glyphs;
    }
};

// Whole numbers within 0.0005 print with no point. Others print with three decimals and the
// trailing zeros chopped, so 12.5 becomes "12.500" and then "12.5".
QByteArray Number(double value) {
    if (std::abs(value - std::round(value)) < 0.0005)
        return QByteArray::number(qint64(std::llround(value)));
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    return text;
}

// Writes text straight into spare room at its end: a page's contents are thousands of small pieces,
// each too small to be worth a call into QByteArray.
class Output {
public:
    // The buffer is sized, not reserved: m_data.size() is the capacity and m_size the bytes
    // written, so Room can hand out writable memory.
    explicit Output(qsizetype reserve) { m_data.resize(reserve); }

    // Returns a pointer to at least count writable bytes after the text without counting them; the
    // caller writes there and then calls Skip with what it used. The pointer holds only until the
    // next Room, which may reallocate. Growth at least doubles the buffer.
    char* Room(qsizetype count) {
        if (m_size + count > m_data.size())
            m_data.resize(std::max(m_data.size() * 2, m_size + count));
        return m_data.data() + m_size;
    }
    void Add(const char* text, qsizetype count) {
        std::memcpy(Room(count), text, count);
        m_size += count;
    }
    // For string literals, N counts the terminating null, which is left out.
    template <size_t N> void Add(const char (&text)[N]) { Add(text, N - 1); }
    void Add(char c) { *Room(1) = c, ++m_size; }
    void Add(const QByteArray& text) { Add(text.constData(), text.size()); }
    void Skip(qsizetype count) { m_size += count; }
    // Cuts off the spare room before handing the bytes over.
    QByteArray Take() {
        m_data.resize(m_size);
        return std::move(m_data);
    }

private:
    QByteArray m_data;
    qsizetype m_size = 0;
};

// Writes `value` with up to three decimals, trailing zeros and "-0" left out, as "%.3f" rounds it.
void AppendNumber(Output& out, double value) {
    // Works in thousandths. For example, 2.25 gives 2250 with fraction 0 and takes the integer
    // path below. 1.2345 gives about 1234.5, a tie, and goes to printf.
    const double thousandths = value * 1000;
    const double fraction = std::abs(thousandths - std::trunc(thousandths));
    // NaN, infinities and magnitudes of 1e12 and up also take the printf path. This keeps the
    // integer path's digits within its 24-byte buffer.
    if (!(std::abs(thousandths) < 1e15) || std::abs(fraction - 0.5) < 1e-6) {
        // Near a tie only printf's exact decimal expansion rounds it the same way.
        char text[40];
        int length = std::snprintf(text, sizeof text, "%.3f", value);
        while (length > 0 && text[length - 1] == '0')
            --length;
        if (length > 0 && text[length - 1] == '.')
            --length;
        // A small negative value prints as "-0.000", is trimmed to "-0", and is written as "0".
        if (length == 2 && text[0] == '-' && text[1] == '0')
            length = 1, text[0] = '0';
        out.Add(text, length);
        return;
    }
    // Example: -12.5 gives rounded -12500, so whole is 12 and part is 500. Stripping zeros leaves
    // part 5 with one decimal, and the output is "-12.5".
    long long rounded = std::llround(thousandths);
    if (rounded == 0) {
        out.Add('0');
        return;
    }
    if (rounded < 0) {
        out.Add('-');
        rounded = -rounded;
    }
    char digits[24];
    char* end = digits + sizeof digits;
    char* at = end;
    int decimals = 3;
    long long whole = rounded / 1000, part = rounded % 1000;
    while (decimals > 0 && part % 10 == 0) // trailing zeros of the decimals are left out
        part /= 10, --decimals;
    for (int d = 0; d < decimals; ++d, part /= 10)
        *--at = char('0' + part % 10);
    if (decimals > 0)
        *--at = '.';
    // The do-while writes at least one integer digit, so 0.25 (rounded 250, part 25, two decimals)
    // comes out as "0.25".
    do
        *--at = char('0' + whole % 10);
    while ((whole /= 10) > 0);
    out.Add(at, end - at);
}

// Writes the low 16 bits as four upper-case hex digits straight into the buffer, as the ToUnicode
// map lists them.
void AppendHex4(Output& out, quint32 value) {
    static const char digits[] = "0123456789ABCDEF";
    char* hex = out.Room(4);
    hex[0] = digits[(value >> 12) & 15];
    hex[1] = digits[(value >> 8) & 15];
    hex[2] = digits[(value >> 4) & 15];
    hex[3] = digits[value & 15];
    out.Skip(4);
}

QByteArray Deflate(const QByteArray& data, int level) {
    QByteArray packed = qCompress(data, level);
    packed.remove(0, 4); // the length qCompress puts in front of the zlib stream; no copy at the front
    return packed;
}

// A text string of the document information: UTF-16 with its byte order mark, in hex.
QByteArray TextString(const QString& text) {
    // Each QChar is one UTF-16 code unit, so characters beyond the basic plane come out as their
    // surrogate pair. Example: "Ab" gives <FEFF00410062>.
    QByteArray hex = "<FEFF";
    for (QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + ">";
}

// A glyph's two-byte code inside a literal string: half the bytes of hex to write and compress. The
// string's delimiters and escape are escaped, and line ends, which readers would otherwise normalize.
void AppendCode(Output& out, quint32 glyph) {
    // The high byte goes first. Two bytes need at most four characters once escaped, so Room(4)
    // always suffices. Glyph 0x2829 becomes \(\).
    char* at = out.Room(4);
    char* const start = at;
    for (const char byte : {char((glyph >> 8) & 0xFF), char(glyph & 0xFF)}) {
        switch (byte) {
        case '(':
        case ')':
        case '\\':
            *at++ = '\\';
            *at++ = byte;
            break;
        case '\r':
            *at++ = '\\';
            *at++ = 'r';
            break;
        case '\n':
            *at++ = '\\';
            *at++ = 'n';
            break;
        default:
            *at++ = byte;
        }
    }
    out.Skip(at - start);
}

QByteArray Hex4(quint32 value) {
    Output out(4);
    AppendHex4(out, value);
    return out.Take();
}

// The family name loses its spaces and gains -Bold, -Italic or -BoldItalic. The tag letters follow
// from index: font 0 gets ADGJMP and font 1 gets HKNQTW, and fonts 0 to 25 each start with a
// different letter.
QByteArray FontName(const Font& font, int index) {
    QByteArray name = font.face->Raw().familyName().toLatin1();
    name.replace(' ', "");
    if (font.face->Bold())
        name += font.face->Italic() ? "-BoldItalic" : "-Bold";
    else if (font.face->Italic())
        name += "-Italic";
    // A subset's name begins with six capital letters of its own.
    QByteArray tag;
    for (int i = 0; i < 6; ++i)
        tag += char('A' + (index * 7 + i * 3) % 26);
    return tag + "+" + name;
}

class Writer {
public:
    QByteArray Write(const DocPages& pages, const PdfFile::Info& info);

private:
    // Object numbers start at 1 and run without gaps. Every reserved number must be written, as
    // the xref lists 1 to m_objects from m_offsets.
    int Reserve() { return ++m_objects; }
    // Records where the object starts in m_out, for its xref entry.
    void Begin(int object) {
        m_offsets[object] = m_out.size();
        m_out += QByteArray::number(object) + " 0 obj\n";
    }
    void Object(int object, const QByteArray& body) {
        Begin(object);
        m_out += body + "\nendobj\n";
    }
    void Stream(int object, const QByteArray& dictionary, const QByteArray& data, int level) {
        Packed(object, dictionary, Deflate(data, level));
    }
    // A stream already compressed, written without temporaries: page contents are most of the file.
    void Packed(int object, const QByteArray& dictionary, const QByteArray& packed) {
        Begin(object);
        m_out += "<<";
        m_out += dictionary;
        m_out += " /Filter /FlateDecode /Length ";
        m_out += QByteArray::number(packed.size());
        m_out += ">>\nstream\n";
        m_out += packed;
        m_out += "\nendstream\nendobj\n";
    }
    int FontOf(const DocFace* face);
    QByteArray Content(const DocPage& page, double height);
    void WriteFont(Font& font, int index);

    QByteArray m_out;
    int m_objects = 0;
    // Byte offset of each object from the start of m_out, keyed by object number.
    std::map<int, qsizetype> m_offsets;
    std::vector<Font> m_fonts;
    // Cache from a face to its index in m_fonts; faces that differ only in size share one index.
    QHash<const DocFace*, int> m_fontOfFace;
};

// Faces of the same family, weight and slant share one Font whatever their size. The first such
// face stays the one whose outlines and advances the font uses.
int Writer::FontOf(const DocFace* face) {
    auto found = m_fontOfFace.find(face);
    if (found != m_fontOfFace.end())
        return *found;
    for (size_t f = 0; f < m_fonts.size(); ++f) {
        const DocFace* other = m_fonts[f].face;
        if (other->Family() == face->Family() && other->Bold() == face->Bold() &&
            other->Italic() == face->Italic())
            return *m_fontOfFace.insert(face, int(f));
    }
    m_fonts.push_back(Font{face, {}, 0});
    return *m_fontOfFace.insert(face, int(m_fonts.size() - 1));
}

// Builds one page's content stream. All text goes in one BT/ET block, each run setting its font
// and size, and then the rules are drawn as one stroked path. The layout's y runs down the page
// and PDF's runs up, hence height - y.
QByteArray Writer::Content(const DocPage& page, double height) {
    Output out(64 * 1024);
    out.Add("BT\n");
    for (const DocPlacedGlyphs& text : page.texts) {
        const int f = FontOf(text.face);
        Font& font = m_fonts[f];
        const double size = text.face->Size();
        out.Add("/F");
        AppendNumber(out, f);
        out.Add(' ');
        AppendNumber(out, size);
        out.Add(" Tf\n");
        // baseline starts at an impossible value, so each run's first glyph opens a new TJ array
        // with its own text matrix.
        double baseline = -1e9, expected = 0;
        bool open = false;
        const quint32* glyphs = text.glyphs.constData();
        const QPointF* positions = text.positions.constData();
        const QChar* characters = text.characters.constData();
        for (qsizetype i = 0; i < text.glyphs.size(); ++i) {
            const quint32 glyph = glyphs[i];
            const QPointF at = positions[i];
            font.Use(glyph, characters[i]);
            // A new baseline closes the open array and places a new one with an absolute matrix.
            // On the same baseline, an adjustment is needed only when a glyph does not start where
            // the previous glyph's advance ended.
            if (at.y() != baseline) {
                if (open)
                    out.Add(")] TJ\n");
                out.Add("1 0 0 1 ");
                AppendNumber(out, at.x());
                out.Add(' ');
                AppendNumber(out, height - at.y());
                out.Add(" Tm [(");
                open = true;
                baseline = at.y();
            } else if (std::abs(at.x() - expected) > 0.001) {
                out.Add(") ");
                // TJ numbers are thousandths of the font size and are negative to move right.
                // Example: size 10, expected x 50 and actual x 52 give -200.
                AppendNumber(out, -(at.x() - expected) * 1000 / size);
                out.Add(" (");
            }
            AppendCode(out, glyph);
            expected = at.x() + text.face->Advance(glyph);
        }
        if (open)
            out.Add(")] TJ\n");
    }
    out.Add("ET\n");
    if (!page.rules.empty()) {
        // Sets the RuleWidth line width, black stroke and projecting square caps; a single S then
        // strokes all the segments.
        out.Add(Number(DocPages::RuleWidth) + " w 0 G 2 J\n");
        for (const QLineF& rule : page.rules) {
            AppendNumber(out, rule.x1());
            out.Add(' ');
            AppendNumber(out, height - rule.y1());
            out.Add(" m ");
            AppendNumber(out, rule.x2());
            out.Add(' ');
            AppendNumber(out, height - rule.y2());
            out.Add(" l\n");
        }
        out.Add("S\n");
    }
    return out.Take();
}

// Writes the four objects behind font.object: descendant CID font, descriptor, font program and
// ToUnicode map. unit turns advances and metrics, given in points at the face's size, into
// 1000-unit glyph space. Size 10 gives 100, so an advance of 5.5 becomes 550.
void Writer::WriteFont(Font& font, int index) {
    const DocFace& face = *font.face;
    const double unit = 1000.0 / face.Size();
    const int descendant = Reserve(), descriptor = Reserve(), file = Reserve(), toUnicode = Reserve();
    const QByteArray name = FontName(font, index);
    // With Identity-H and /CIDToGIDMap /Identity, each two-byte code written by AppendCode is the
    // glyph number itself.
    Object(font.object, "<</Type /Font /Subtype /Type0 /BaseFont /" + name +
                            " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(descendant) +
                            " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R>>");
    const std::set<quint32> glyphs = font.Glyphs();
    QByteArray widths = "[";
    // Each used glyph gets its own width entry. With /DW 0, any glyph not listed has zero width.
    for (quint32 glyph : glyphs)
        widths += QByteArray::number(glyph) + " [" + Number(face.Advance(glyph) * unit) + "] ";
    widths += "]";
    Object(descendant,
           "<</Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
               " /CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>> /FontDescriptor " +
               QByteArray::number(descriptor) + " 0 R /DW 0 /W " + widths + " /CIDToGIDMap /Identity>>");
    const QRawFont& raw = face.Raw();
    const QByteArray program = PdfFontFile::Subset(raw, glyphs);
    // Flags 32 marks a non-symbolic font, and 96 adds the italic bit. With no subset program the
    // descriptor names no FontFile2, yet the file object is still written so that its reserved
    // number has an offset.
    Object(
        descriptor,
        "<</Type /FontDescriptor /FontName /" + name + " /Flags " + QByteArray(face.Italic() ? "96" : "32") +
            " /FontBBox [-1000 -1000 3000 3000] /ItalicAngle " + QByteArray(face.Italic() ? "-12" : "0") +
            " /Ascent " + Number(raw.ascent() * unit) + " /Descent " + Number(-raw.descent() * unit) +
            " /CapHeight " + Number(raw.capHeight() * unit) + " /StemV 80" +
            (program.isEmpty() ? QByteArray() : " /FontFile2 " + QByteArray::number(file) + " 0 R") + ">>");
    // /Length1 is the program's size before compression.
    Stream(file, " /Length1 " + QByteArray::number(program.size()), program, 6);
    QByteArray cmap = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                      "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
                      "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                      "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
    std::vector<std::pair<quint32, QChar>> pairs;
    for (quint32 glyph : glyphs)
        pairs.emplace_back(glyph, font.characters[glyph]);
    // bfchar blocks hold at most 100 entries, so 250 glyphs give blocks of 100, 100 and 50.
    for (size_t i = 0; i < pairs.size(); i += 100) {
        const size_t end = std::min(pairs.size(), i + 100);
        cmap += QByteArray::number(qulonglong(end - i)) + " beginbfchar\n";
        for (size_t k = i; k < end; ++k)
            cmap += "<" + Hex4(pairs[k].first) + "> <" + Hex4(pairs[k].second.unicode()) + ">\n";
        cmap += "endbfchar\n";
    }
    cmap += "endcmap CMapName currentdict /CMap defineresource pop end end\n";
    Stream(toUnicode, QByteArray(), cmap, 6);
}

QByteArray Writer::Write(const DocPages& pages, const PdfFile::Info& info) {
    m_out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // Objects 1 to 3 are reserved first for the catalog, page tree and information, so pages can
    // refer to the tree before it is written.
    const int catalog = Reserve(), tree = Reserve(), information = Reserve();
    const double width = pages.pageSize.width(), height = pages.pageSize.height();
    std::vector<int> pageObjects;
    std::vector<QByteArray> contents; // compressed at once, to hold less
    qsizetype packedSize = 0;
    // All pages must be laid out before any font is written. Content is what registers fonts and
    // marks glyphs used, and the subsets and widths must cover every page.
    for (const DocPage& page : pages.pages) {
        pageObjects.push_back(Reserve());
        contents.push_back(Deflate(Content(page, height), 1));
        packedSize += contents.back().size();
    }
    // Font objects are numbered only now, when the font list is complete, since each page's
    // resources name them all.
    for (Font& font : m_fonts)
        font.object = Reserve();
    // Room for the contents, each page's objects and the fonts, so the file grows without copies.
    m_out.reserve(m_out.size() + packedSize + qsizetype(contents.size()) * 512 + 1024 * 1024);
    // All pages share one resource dictionary naming the fonts /F0, /F1 and so on, matching the
    // indexes Content selects them by.
    QByteArray resources = "<</Font <<";
    for (size_t f = 0; f < m_fonts.size(); ++f)
        resources +=
            "/F" + QByteArray::number(qulonglong(f)) + " " + QByteArray::number(m_fonts[f].object) + " 0 R ";
    resources += ">> >>";
    const QByteArray mediaBox = "[0 0 " + Number(width) + " " + Number(height) + "]";
    QByteArray kids;
    for (size_t p = 0; p < pageObjects.size(); ++p) {
        // Each content object is reserved just before its page is written. The compressed bytes
        // are freed once copied into the file.
        const int content = Reserve();
        Object(pageObjects[p], "<</Type /Page /Parent " + QByteArray::number(tree) + " 0 R /MediaBox " +
                                   mediaBox + " /Resources " + resources + " /Contents " +
                                   QByteArray::number(content) + " 0 R>>");
        Packed(content, QByteArray(), contents[p]);
        contents[p].clear();
        kids += QByteArray::number(pageObjects[p]) + " 0 R ";
    }
    Object(tree, "<</Type /Pages /Kids [" + kids + "] /Count " +
                     QByteArray::number(qulonglong(pageObjects.size())) + ">>");
    for (size_t f = 0; f < m_fonts.size(); ++f)
        WriteFont(m_fonts[f], int(f));
    Object(catalog, "<</Type /Catalog /Pages " + QByteArray::number(tree) + " 0 R>>");
    // An invalid creation time falls back to now. The date is written in UTC and marked with Z.
    const QDateTime when = info.created.isValid() ? info.created.toUTC() : QDateTime::currentDateTimeUtc();
    Object(information,
           "<</Title " + TextString(info.title) + " /Author " + TextString(info.author) + " /Subject " +
               TextString(info.subject) + " /Creator " + TextString(info.creator) + " /Producer " +
               TextString(info.creator) +
               " /CreationDate (D:" + when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)>>");
    const qsizetype xref = m_out.size();
    // Each xref entry is exactly 20 bytes: a 10-digit offset, generation 00000 and n. Entry 0
    // heads the free list.
    m_out += "xref\n0 " + QByteArray::number(m_objects + 1) + "\n0000000000 65535 f \n";
    for (int o = 1; o <= m_objects; ++o)
        m_out += QByteArray::number(qlonglong(m_offsets[o])).rightJustified(10, '0') + " 00000 n \n";
    m_out += "trailer\n<</Size " + QByteArray::number(m_objects + 1) + " /Root " +
             QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(information) +
             " 0 R>>\nstartxref\n" + QByteArray::number(qlonglong(xref)) + "\n%%EOF\n";
    return m_out;
}

} // namespace

QByteArray PdfFile::Write(const DocPages& pages, const Info& info) {
    // A fresh Writer is used on each call, so object numbers and fonts never carry over from one
    // file to the next.
    return Writer().Write(pages, info);
}
