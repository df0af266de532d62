#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// Raised when a document cannot be written; the description names the file or the folder and says
// why in Italian.
class ErroreScrittura : public std::runtime_error {
public:
    explicit ErroreScrittura(const QString& description) : std::runtime_error(description.toStdString()) {}
    QString Description() const { return QString::fromStdString(what()); }
};

// Writes documents the candidate asked for: through a file beside the target that replaces it only
// when complete, so a failure never leaves half a document under the chosen name.
namespace ScritturaFile {

// Throws ErroreScrittura.
void Scrivi(const QString& path, const QByteArray& bytes);
// The cause of a failed system call in Italian ("il disco è pieno" for ENOSPC, ...).
QString Causa(int codiceErrore);

} // namespace ScritturaFile
