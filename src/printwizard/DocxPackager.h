#pragma once

#include "DocDocument.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

// Raised when the package cannot be made or written; what() says why.
class DocxError : public std::runtime_error {
public:
    explicit DocxError(const QString& description) : std::runtime_error(description.toStdString()) {}
    QString Description() const { return QString::fromStdString(what()); }
};

// Walks the document model through the part writers and zips the parts into a .docx package.
class DocxPackager {
public:
    struct Part {
        QString name; // path inside the package
        QByteArray data;
    };

    // Every part of the package, [Content_Types].xml first.
    static std::vector<Part> Parts(const DocDocument& document);
    // The whole package in memory. DocxError when the zip library fails.
    static QByteArray Package(const DocDocument& document);
    // Writes the package to `path` through a file beside it that replaces it only when complete.
    // DocxError when it cannot be written.
    static void Save(const DocDocument& document, const QString& path);
};
