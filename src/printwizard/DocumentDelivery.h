#pragma once

#include "DocDocument.h"

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>

// What became of a built document.
struct DeliveryResult {
    bool built = false;   // the document was laid out, whatever became of its file
    bool written = false; // the file was saved
    bool opened = false;  // a desktop application was asked to show it
    QString path;         // where the file is, when written
    QString error;        // why it could not be written
};

// Saves a built document in a folder (the user's documents folder by default) under a new name with
// the date and time, then asks the desktop to open it with its default application.
class DocumentDelivery {
public:
    using Opener = std::function<bool(const QUrl&)>;

    DocumentDelivery(); // documents folder, desktop services
    DocumentDelivery(QString folder, Opener opener);

    DeliveryResult Deliver(const DocDocument& document,
                           const QDateTime& when = QDateTime::currentDateTime()) const;

    // "Quiz yyyy-MM-dd HH.mm.ss.docx" in `folder`, with " (2)", " (3)" ... when that name is taken.
    static QString NewFilePath(const QString& folder, const QDateTime& when);

private:
    QString m_folder;
    Opener m_opener;
};
