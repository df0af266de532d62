/*
 * Lays the document body out top to bottom into DocPages, keeping a cursor m_y on the last page
 * and a flag m_pageEmpty that holds until something is placed there. Paginate hands each table to
 * Table and each run of paragraphs to Paragraphs, which groups keep-with-next chains. Every text
 * becomes a Block: Prepare shapes it with a cached style's face, Break splits it into lines for a
 * width, and Emit turns a range of those lines into placed glyphs. Emit and Rules append to the
 * back page, so a page must exist before either runs; NewPage provides it.
 */
#include "DocPaginator.h"

#include "ColumnFit.h"
#include "DocxStylesWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// Point size used when a style gives none.
constexpr double kNormalSize = 12;
// A little room so that a word measured to fill its column exactly does not wrap.
constexpr double kSlack = 0.5;
// Sample text measured in the face of the first row after a table's heading; its width sets a
// least width for that column.
const QString kNumeroTipo = QStringLiteral("999");

} // namespace

// With the defaults, the text box starts 90 points in and is 595.3 − 90 − 90 − 0 = 415.3 points
// wide; m_bottom counts from the page top, 841.9 − 72 = 769.9.
DocPaginator::DocPaginator(const DocDocument& document) : m_document(document) {
    const DocPageSetup& page = document.PageSetup();
    m_pages.pageSize = QSizeF(page.pageWidth, page.pageHeight);
    m_left = page.leftMargin + page.gutter;
    m_width = page.pageWidth - page.leftMargin - page.rightMargin - page.gutter;
    m_top = page.topMargin;
    m_bottom = page.pageHeight - page.bottomMargin;
}

// Starting the first page before the loop gives Emit a page to write to. Paragraphs returns an
// index past at least one paragraph, so the loop always advances.
DocPages DocPaginator::Paginate() {
    m_pages.pages.clear();
    NewPage();
    const auto& body = m_document.Body();
    for (size_t i = 0; i < body.size();) {
        if (const auto* table = std::get_if<DocTable>(&body[i])) {
            Table(*table);
            ++i;
        } else {
            i = Paragraphs(i);
        }
    }
    return std::move(m_pages);
}

// A linear search with an exact match on size. The pointers it returns stay valid as the vector
// grows, because each face lives in its own unique_ptr.
const DocFace* DocPaginator::Face(const QString& family, double size, bool bold, bool italic) {
    for (const auto& face : m_pages.faces)
        if (face->Size() == size && face->Family() == family && face->Bold() == bold &&
            face->Italic() == italic)
            return face.get();
    m_pages.faces.push_back(std::make_unique<DocFace>(family, size, bold, italic));
    return m_pages.faces.back().get();
}

// Styles are cached by name, empty name included. An empty or unknown name falls back to a default
// DocStyle, which gives NormalFont at 12 points, left alignment, and zero indents and spacing.
const DocPaginator::Style& DocPaginator::StyleOf(const QString& name) {
    auto found = m_styles.find(name);
    if (found != m_styles.end())
        return found->second;
    const DocStyle none;
    const DocStyle* own = name.isEmpty() ? nullptr : m_document.Style(name);
    const DocStyle& s = own ? *own : none;
    Style style;
    style.face = Face(s.font.isEmpty() ? QString::fromLatin1(DocxStylesWriter::NormalFont) : s.font,
                      s.size.value_or(kNormalSize), s.bold.value_or(false), s.italic.value_or(false));
    style.alignment = s.alignment.value_or(DocAlignment::Left);
    style.leftIndent = s.leftIndent.value_or(0);
    style.firstLineIndent = s.firstLineIndent.value_or(0);
    style.spaceBefore = s.spaceBefore.value_or(0);
    style.spaceAfter = s.spaceAfter.value_or(0);
    // The std::map keeps its elements in place, so the Style pointers held by blocks survive later
    // insertions.
    return m_styles.emplace(name, style).first->second;
}

// The text is shaped once here; direct alignment overrides the style's. The shared_ptr lets copies
// of a block, such as repeated heading rows, share one shaping.
DocPaginator::Block DocPaginator::Prepare(const QString& text, const Style& style,
                                          std::optional<DocAlignment> alignment) const {
    Block block;
    block.style = &style;
    block.alignment = alignment.value_or(style.alignment);
    block.text = std::make_shared<DocTextLines>(*style.face, text);
    return block;
}

void DocPaginator::Break(Block& block, double width) const {
    const Style& style = *block.style;
    const double first = style.leftIndent + style.firstLineIndent;
    block.width = width;
    // Negative indents clamp to 0, so a hanging indent never widens a line past the box. For
    // example, with width 400, leftIndent 36 and firstLineIndent −18, the first line gets 382 and
    // the rest get 364.
    block.lines = block.text->Break(width - std::max(0.0, first), width - std::max(0.0, style.leftIndent));
}

// The offset is measured from the block's left edge. Centred, with width 400, no indent and a
// 300-point line, it is 50. Justify falls to the default here, because Emit spreads the blanks
// instead.
double DocPaginator::LineX(const Block& block, int line) const {
    const Style& style = *block.style;
    const double indent =
        std::max(0.0, line == 0 ? style.leftIndent + style.firstLineIndent : style.leftIndent);
    const double room = block.width - indent;
    const double used = block.lines[line].width;
    switch (block.alignment) {
    case DocAlignment::Center:
        return indent + std::max(0.0, room - used) / 2;
    case DocAlignment::Right:
        return indent + std::max(0.0, room - used);
    default:
        return indent;
    }
}

// Lines [first, last) of a block, the first one's top at `top`.
void DocPaginator::Emit(const Block& block, double left, double top, int first, int last) {
    const DocFace& face = *block.style->face;
    DocPlacedGlyphs placed;
    placed.face = &face;
    const DocTextLines& text = *block.text;
    const Style& style = *block.style;
    // The first baseline sits one ascent below the top; each further line adds the face's line
    // height.
    double baseline = top + face.Ascent();
    qsizetype units = 0;
    for (int l = first; l < last; ++l)
        units += block.lines[l].end - block.lines[l].start;
    // Filled in place: a long test places hundreds of thousands of glyphs.
    placed.glyphs.resize(units);
    placed.positions.resize(units);
    placed.characters.resize(units);
    quint32* glyphs = placed.glyphs.data();
    QPointF* positions = placed.positions.data();
    QChar* characters = placed.characters.data();
    qsizetype at = 0;
    for (int l = first; l < last; ++l, baseline += face.LineHeight()) {
        const DocTextLine& line = block.lines[l];
        double x = left + LineX(block, l);
        double extra = 0;
        // Only the block's very last line is left unstretched, so a paragraph's final line on a
        // page before it continues is still justified.
        const bool lastLine = l + 1 == static_cast<int>(block.lines.size());
        if (block.alignment == DocAlignment::Justify && !lastLine && line.blanks > 0) {
            const double indent = l == 0 ? style.leftIndent + style.firstLineIndent : style.leftIndent;
            extra = std::max(0.0, block.width - std::max(0.0, indent) - line.width) / line.blanks;
        }
        for (int u = line.start; u < line.end; ++u, ++at) {
            glyphs[at] = text.Glyphs()[u];
            positions[at] = QPointF(x, baseline);
            characters[at] = text.Character(u);
            x += text.Advance(u) + (text.IsBlank(u) ? extra : 0);
        }
    }
    // A range with no units adds nothing to the page.
    if (!placed.glyphs.isEmpty())
        m_pages.pages.back().texts.push_back(std::move(placed));
}

// A fresh page drops spaceBefore, and it disables the moves made to keep text together, since
// there is nowhere better to go.
void DocPaginator::NewPage() {
    m_pages.pages.emplace_back();
    m_y = m_top;
    m_pageEmpty = true;
}

// A paragraph and those it keeps with; returns the index after them.
size_t DocPaginator::Paragraphs(size_t index) {
    const auto& body = m_document.Body();
    const DocParagraph& first = std::get<DocParagraph>(body[index]);
    // The paragraph after a page break starts the new page alone. Chains stop before such
    // paragraphs, so each one gets its own call.
    if (first.pageBreak) {
        NewPage();
        // The paragraph mark after the break begins the new page.
        Block mark = Prepare(first.text, StyleOf(first.style), std::nullopt);
        Break(mark, m_width);
        PlaceParagraph(mark, false);
        return index + 1;
    }
    std::vector<Block> chain;
    size_t next = index;
    // Collects paragraphs while each asks to keep with the next. The first one that does not ask
    // is still included; a table or a page break ends the chain before it.
    while (next < body.size()) {
        const auto* paragraph = std::get_if<DocParagraph>(&body[next]);
        if (!paragraph || paragraph->pageBreak)
            break;
        Block block = Prepare(paragraph->text, StyleOf(paragraph->style), std::nullopt);
        block.keepLines = paragraph->keepLinesTogether;
        Break(block, m_width);
        chain.push_back(std::move(block));
        ++next;
        if (!paragraph->keepWithNext)
            break;
    }
    // The first paragraph's spaceBefore is left out here because a fresh page drops it.
    double height = 0;
    for (size_t i = 0; i < chain.size(); ++i)
        height +=
            (i == 0 ? 0 : chain[i].style->spaceBefore) + chain[i].LinesHeight() + chain[i].style->spaceAfter;
    const double before = chain.front().style->spaceBefore;
    // The whole chain moves to a new page when it does not fit here but fits there.
    if (!m_pageEmpty && before + height - chain.back().style->spaceAfter > Room() && height <= PageRoom())
        NewPage();
    for (size_t i = 0; i < chain.size(); ++i)
        PlaceParagraph(chain[i], i > 0);
    return next;
}

void DocPaginator::PlaceParagraph(const Block& block, bool keepWithPrevious) {
    const Style& style = *block.style;
    const double lineHeight = style.face->LineHeight();
    const int count = static_cast<int>(block.lines.size());
    // No spaceBefore at the top of a page.
    double before = m_pageEmpty ? 0 : style.spaceBefore;
    const bool fitsHere = before + block.LinesHeight() <= Room();
    // The whole paragraph moves only from a page with content, when it does not fit, is not held
    // by the previous paragraph, and either keeps its lines together or cannot fit even its first
    // line. It also moves only if it would fit on a fresh page.
    if (!m_pageEmpty && !fitsHere && !keepWithPrevious && (block.keepLines || lineHeight + before > Room()) &&
        block.LinesHeight() <= PageRoom()) {
        NewPage();
        before = 0;
    }
    m_y += before;
    for (int first = 0; first < count;) {
        // The 1e-6 lets an exact fit count. For example, Room 30 with a line height of 15 gives 2
        // lines.
        int fit = static_cast<int>(std::floor((Room() + 1e-6) / lineHeight));
        if (fit <= 0 && !m_pageEmpty) {
            NewPage();
            continue;
        }
        // An empty page takes at least one line even if that line is taller than the room, so the
        // loop always moves on.
        fit = std::max(fit, 1);
        const int last = std::min(count, first + fit);
        Emit(block, m_left, m_y, first, last);
        m_y += (last - first) * lineHeight;
        m_pageEmpty = false;
        first = last;
        if (first < count)
            NewPage();
    }
    // m_y may pass m_bottom here; Room then goes negative, and the next placement starts a page.
    m_y += style.spaceAfter;
    m_pageEmpty = false;
}

std::vector<double> DocPaginator::ColumnWidths(const DocTable& table, const std::vector<Row>& rows) const {
    const int columns = table.ColumnCount();
    // Each column's least width is its longest word plus indent, paddings and slack; its most
    // width is its unbroken text plus the same. Heading rows raise the floor to their least width,
    // and the first body row raises it to the sample's width. FitColumns then shares m_width by
    // these needs.
    if (table.Widths() == DocTableWidths::FitContents) {
        const double padding = table.LeftPadding() + table.RightPadding() + kSlack;
        const int heading = table.HeadingRows();
        std::vector<ColumnNeeds> needs(columns);
        for (size_t r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < columns; ++c) {
                const Block& cell = rows[r].cells[c];
                const double indent = std::max(0.0, cell.style->leftIndent);
                const double least = cell.text->LongestWord() + indent + padding;
                needs[c].least = std::max(needs[c].least, least);
                needs[c].most = std::max(needs[c].most, cell.text->FullWidth() + indent + padding);
                if (static_cast<int>(r) < heading)
                    needs[c].floor = std::max(needs[c].floor, least);
                else if (static_cast<int>(r) == heading)
                    needs[c].floor =
                        std::max(needs[c].floor, cell.style->face->Width(kNumeroTipo) + indent + padding);
            }
        }
        return FitColumns(needs, m_width);
    }
    return ShareColumns(table, m_width);
}

void DocPaginator::Table(const DocTable& table) {
    const int columns = table.ColumnCount();
    // A table with no columns places nothing and leaves m_pageEmpty as it was.
    if (columns == 0)
        return;
    std::vector<Row> rows(table.RowCount());
    for (int r = 0; r < table.RowCount(); ++r) {
        rows[r].split = table.Row(r).allowBreakAcrossPages;
        for (int c = 0; c < columns; ++c) {
            const DocCell& cell = table.Cell(r, c);
            rows[r].cells.push_back(Prepare(cell.text, StyleOf(cell.style), cell.alignment));
        }
    }
    const std::vector<double> widths = ColumnWidths(table, rows);
    const double padding = table.LeftPadding() + table.RightPadding();
    for (Row& row : rows) {
        double content = 0;
        for (int c = 0; c < columns; ++c) {
            Block& cell = row.cells[c];
            // Cells break inside their column less the paddings, with at least 1 point so Break
            // always gets positive room.
            Break(cell, std::max(1.0, widths[c] - padding));
            content =
                std::max(content, cell.style->spaceBefore + cell.LinesHeight() + cell.style->spaceAfter);
        }
        // A row's height is the paddings plus its tallest cell, counting that cell's spacing.
        row.height = table.TopPadding() + content + table.BottomPadding();
    }
    const int headingCount = std::min(table.HeadingRows(), table.RowCount());
    // The heading rows are copied so they can be placed again on each continuation page.
    const std::vector<Row> heading(rows.begin(), rows.begin() + headingCount);
    double headingHeight = 0;
    for (const Row& row : heading)
        headingHeight += row.height;
    // The header does not stay alone at the foot of a page.
    const double opening = headingHeight + (headingCount < table.RowCount() ? rows[headingCount].height : 0);
    if (!m_pageEmpty && opening > Room() && opening <= PageRoom())
        NewPage();
    for (const Row& row : heading)
        PlaceRow(row, widths, table);
    int onPage = 0;
    for (int r = headingCount; r < table.RowCount(); ++r) {
        const Row& row = rows[r];
        // A row that does not fit moves to a new page, with the heading repeated, unless it is the
        // first body row on this page.
        if (row.height > Room() && onPage > 0) {
            NewPage();
            for (const Row& head : heading)
                PlaceRow(head, widths, table);
            onPage = 0;
        }
        // A row still too tall at this point is split into bands across pages.
        if (row.height > Room())
            PlaceRowInBands(row, widths, table, heading);
        else
            PlaceRow(row, widths, table);
        ++onPage;
    }
    m_pageEmpty = false;
}

// Each cell goes at its column's left edge plus left padding, below the top padding and the cell's
// spaceBefore; x then steps by the full column width.
void DocPaginator::PlaceRow(const Row& row, const std::vector<double>& widths, const DocTable& table) {
    double x = m_left;
    for (size_t c = 0; c < row.cells.size(); ++c) {
        const Block& cell = row.cells[c];
        Emit(cell, x + table.LeftPadding(), m_y + table.TopPadding() + cell.style->spaceBefore, 0,
             static_cast<int>(cell.lines.size()));
        x += widths[c];
    }
    Rules(widths, m_y, row.height, table);
    m_y += row.height;
    m_pageEmpty = false;
}

// A row taller than what is left of a fresh page goes on over the next pages, line by line.
void DocPaginator::PlaceRowInBands(const Row& row, const std::vector<double>& widths, const DocTable& table,
                                   const std::vector<Row>& heading) {
    // done[c] counts how many of cell c's lines are already placed.
    std::vector<int> done(row.cells.size(), 0);
    auto finished = [&] {
        for (size_t c = 0; c < row.cells.size(); ++c)
            if (done[c] < static_cast<int>(row.cells[c].lines.size()))
                return false;
        return true;
    };
    while (!finished()) {
        const double room = Room() - table.TopPadding() - table.BottomPadding();
        double used = 0;
        double x = m_left;
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const Block& cell = row.cells[c];
            const double lineHeight = cell.style->face->LineHeight();
            const int total = static_cast<int>(cell.lines.size());
            // Each cell places at least one line per band, so every pass advances. For example,
            // room 100 with a line height of 14 gives 7 lines.
            const int fit = std::max(1, static_cast<int>(std::floor(room / lineHeight)));
            const int last = std::min(total, done[c] + fit);
            Emit(cell, x + table.LeftPadding(), m_y + table.TopPadding(), done[c], last);
            used = std::max(used, (last - done[c]) * lineHeight);
            done[c] = last;
            x += widths[c];
        }
        // A band is as tall as the most lines any cell placed in it, plus the paddings.
        const double height = table.TopPadding() + used + table.BottomPadding();
        Rules(widths, m_y, height, table);
        m_y += height;
        m_pageEmpty = false;
        if (!finished()) {
            NewPage();
            // Each continuation page repeats the heading before the next band.
            for (const Row& head : heading)
                PlaceRow(head, widths, table);
        }
    }
}

void DocPaginator::Rules(const std::vector<double>& widths, double top, double height,
                         const DocTable& table) {
    auto single = [&](DocBorderEdge edge) {
        return table.Border(edge).lineStyle == DocBorder::LineStyle::Single;
    };
    std::vector<QLineF>& rules = m_pages.pages.back().rules;
    double right = m_left;
    for (double w : widths)
        right += w;
    // Each row box draws its own top and bottom edges, so rows that touch share a line at the same
    // y.
    if (single(DocBorderEdge::Top) || single(DocBorderEdge::InsideHorizontal))
        rules.emplace_back(m_left, top, right, top);
    if (single(DocBorderEdge::Bottom) || single(DocBorderEdge::InsideHorizontal))
        rules.emplace_back(m_left, top + height, right, top + height);
    double x = m_left;
    // There are widths.size() + 1 vertical lines. With 3 columns, lines sit at m_left, after the
    // first column, after the second, and at the right edge; the outer two follow Left and Right,
    // the inner two follow InsideVertical.
    for (size_t c = 0; c <= widths.size(); ++c) {
        const bool outer = c == 0 || c == widths.size();
        const bool draw = outer ? single(c == 0 ? DocBorderEdge::Left : DocBorderEdge::Right)
                                : single(DocBorderEdge::InsideVertical);
        if (draw)
            rules.emplace_back(x, top, x, top + height);
        if (c < widths.size())
            x += widths[c];
    }
}
