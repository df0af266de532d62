#pragma once

#include "DocProperties.h"

#include <QIODevice>

// Writes docProps/app.xml: the application that made the document.
class DocxAppPropertiesWriter {
public:
    explicit DocxAppPropertiesWriter(const DocProperties& properties) : m_properties(properties) {}
    void Write(QIODevice& device) const;

private:
    const DocProperties& m_properties;
};
