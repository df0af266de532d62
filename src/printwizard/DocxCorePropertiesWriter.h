#pragma once

#include "DocProperties.h"

#include <QIODevice>

// Writes docProps/core.xml: subject, author, comments and the creation time.
class DocxCorePropertiesWriter {
public:
    explicit DocxCorePropertiesWriter(const DocProperties& properties) : m_properties(properties) {}
    void Write(QIODevice& device) const;

private:
    const DocProperties& m_properties;
};
