#pragma once

#include <QIODevice>
#include <QString>
#include <vector>

// Writes a relationship part (_rels/.rels, word/_rels/document.xml.rels).
class DocxRelationshipsWriter {
public:
    struct Relationship {
        QString id;
        QString type;
        QString target; // relative to the source part's folder
    };

    explicit DocxRelationshipsWriter(std::vector<Relationship> relationships)
        : m_relationships(std::move(relationships)) {}
    void Write(QIODevice& device) const;

private:
    std::vector<Relationship> m_relationships;
};
