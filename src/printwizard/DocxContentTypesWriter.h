#pragma once

#include <QIODevice>
#include <QString>
#include <vector>

// Writes [Content_Types].xml: defaults for .rels and .xml, and one override per part.
class DocxContentTypesWriter {
public:
    struct Override {
        QString partName; // absolute within the package: "/word/document.xml"
        QString contentType;
    };

    explicit DocxContentTypesWriter(std::vector<Override> overrides) : m_overrides(std::move(overrides)) {}
    void Write(QIODevice& device) const;

private:
    std::vector<Override> m_overrides;
};
