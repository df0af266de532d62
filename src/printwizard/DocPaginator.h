#pragma once

#include "DocDocument.h"
#include "DocPages.h"
#include "DocTextLines.h"

#include <map>
#include <optional>

// Lays a document out on its pages as a word processor does: paragraphs in their styles, a
// paragraph kept on the page of the next one when it asks to be, lines of a paragraph kept together
// when it asks to be, tables whose rows are never split when they say so and whose header rows
// repeat at the top of every page they run onto. Measures with the fonts' design metrics.
class DocPaginator {
public:
    explicit DocPaginator(const DocDocument& document);
    DocPages Paginate();

private:
    struct Style {
        const DocFace* face = nullptr;
        DocAlignment alignment = DocAlignment::Left;
        double leftIndent = 0;
        double firstLineIndent = 0;
        double spaceBefore = 0;
        double spaceAfter = 0;
    };
    // A text laid out in a box of a given width: its lines and where each begins.
    struct Block {
        const Style* style = nullptr;
        DocAlignment alignment = DocAlignment::Left;
        std::shared_ptr<DocTextLines> text;
        std::vector<DocTextLine> lines;
        double width = 0;
        bool keepLines = false;
        double LinesHeight() const { return lines.size() * style->face->LineHeight(); }
    };
    struct Row {
        std::vector<Block> cells;
        double height = 0;
        bool split = true;
    };

    const Style& StyleOf(const QString& name);
    const DocFace* Face(const QString& family, double size, bool bold, bool italic);
    Block Prepare(const QString& text, const Style& style, std::optional<DocAlignment> alignment) const;
    void Break(Block& block, double width) const;
    double LineX(const Block& block, int line) const;
    void Emit(const Block& block, double left, double top, int first, int last);

    void NewPage();
    double Room() const { return m_bottom - m_y; }
    double PageRoom() const { return m_bottom - m_top; }

    size_t Paragraphs(size_t index);
    void PlaceParagraph(const Block& block, bool keepWithPrevious);
    void Table(const DocTable& table);
    std::vector<double> ColumnWidths(const DocTable& table, const std::vector<Row>& rows) const;
    void PlaceRow(const Row& row, const std::vector<double>& widths, const DocTable& table);
    void PlaceRowInBands(const Row& row, const std::vector<double>& widths, const DocTable& table,
                         const std::vector<Row>& heading);
    void Rules(const std::vector<double>& widths, double top, double height, const DocTable& table);

    const DocDocument& m_document;
    DocPages m_pages;
    // By the name as the document spells it; a map, as blocks keep pointers to its styles.
    std::map<QString, Style> m_styles;
    double m_left = 0;
    double m_width = 0;
    double m_top = 0;
    double m_bottom = 0;
    double m_y = 0;
    bool m_pageEmpty = true;
};
