/*
 * Keeps styles and body blocks in vectors and hands out pointers and references into them, so a
 * later AddStyle or added block may invalidate what an earlier call returned.
 */
#include "DocDocument.h"

#include <algorithm>
#include <stdexcept>

DocStyle* DocDocument::AddStyle(const QString& name) {
    // Names are compared case-insensitively, so "titolo" is rejected once "Titolo" exists.
    if (name.isEmpty() || Style(name) != nullptr)
        return nullptr;
    m_styles.push_back(DocStyle{});
    m_styles.back().name = name;
    return &m_styles.back();
}

const DocStyle* DocDocument::Style(const QString& name) const {
    auto found = std::find_if(m_styles.begin(), m_styles.end(), [&](const DocStyle& s) {
        return s.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == m_styles.end() ? nullptr : &*found;
}

DocParagraph& DocDocument::AddParagraph(const QString& text, const QString& style) {
    return std::get<DocParagraph>(m_body.emplace_back(DocParagraph{text, style}));
}

void DocDocument::AddPageBreak() {
    m_body.emplace_back(DocParagraph{QString(), QString(), true});
}

DocTable* DocDocument::ConvertToTable(int start, QChar separator) {
    // An empty range returns nullptr before anything is erased.
    if (start < 0 || start >= End())
        return nullptr;
    std::vector<DocRow> rows;
    for (int i = start; i < End(); ++i) {
        const auto* paragraph = std::get_if<DocParagraph>(&m_body[i]);
        // A page break or table in the range throws std::logic_error with the body unchanged,
        // since erasing comes after the whole scan.
        if (paragraph == nullptr || paragraph->pageBreak)
            throw std::logic_error("only plain paragraphs can become a table");
        DocRow row;
        for (const QString& text : paragraph->text.split(separator))
            row.cells.push_back(DocCell{text, paragraph->style, std::nullopt});
        rows.push_back(std::move(row));
    }
    m_body.erase(m_body.begin() + start, m_body.end());
    m_body.emplace_back(DocTable(std::move(rows)));
    return &std::get<DocTable>(m_body.back());
}
