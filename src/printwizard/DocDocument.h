#pragma once

#include "DocPageSetup.h"
#include "DocProperties.h"
#include "DocStyle.h"
#include "DocTable.h"

#include <QChar>
#include <QString>
#include <variant>
#include <vector>

struct DocParagraph {
    QString text;
    QString style; // empty = Normal
    bool pageBreak = false;
    bool keepWithNext = false; // on the same page as the next paragraph
    bool keepLinesTogether = false;
};

using DocBlock = std::variant<DocParagraph, DocTable>;

// A word-processing document held in memory: named paragraph styles, one section's page set-up,
// built-in properties and a body of paragraphs and tables. It knows nothing about files; the .docx
// writers serialise it.
class DocDocument {
public:
    // Adds a paragraph style; nullptr when one of that name exists already (its settings stay).
    DocStyle* AddStyle(const QString& name);
    const DocStyle* Style(const QString& name) const;
    const std::vector<DocStyle>& Styles() const { return m_styles; }

    DocPageSetup& PageSetup() { return m_pageSetup; }
    const DocPageSetup& PageSetup() const { return m_pageSetup; }
    DocProperties& Properties() { return m_properties; }
    const DocProperties& Properties() const { return m_properties; }

    // Positions count body blocks: End() is where the next block goes.
    int End() const { return static_cast<int>(m_body.size()); }
    // The new paragraph stays valid until the next block is added.
    DocParagraph& AddParagraph(const QString& text, const QString& style = {});
    void AddPageBreak();
    // Turns the paragraphs from position `start` up to End() into one table, a row per paragraph
    // split at `separator`. Returns nullptr when there is no paragraph to convert. The table stays
    // valid until the next block is added.
    DocTable* ConvertToTable(int start, QChar separator);

    const std::vector<DocBlock>& Body() const { return m_body; }

private:
    std::vector<DocStyle> m_styles;
    DocPageSetup m_pageSetup;
    DocProperties m_properties;
    std::vector<DocBlock> m_body;
};
