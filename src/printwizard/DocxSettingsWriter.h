#pragma once

#include "DocDocument.h"

#include <QIODevice>

// Writes word/settings.xml: proofing marks, the page set-up options kept for the whole document, and
// the current compatibility mode, so that Word opens the file without compatibility mode.
class DocxSettingsWriter {
public:
    explicit DocxSettingsWriter(const DocDocument& document) : m_document(document) {}
    void Write(QIODevice& device) const;

private:
    const DocDocument& m_document;
};
