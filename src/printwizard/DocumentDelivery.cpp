/*
 * Saves a built document as a .docx file under a fresh, time-stamped name in a chosen folder, then
 * hands its URL to an opener. The default constructor points at the user's documents folder and
 * the desktop's default application. Deliver makes the folder, picks a name that no file has yet
 * through NewFilePath, packages and writes through DocxPackager, and reports the outcome in a
 * DeliveryResult rather than throwing.
 */
#include "DocumentDelivery.h"

#include "DocxPackager.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// QStandardPaths may return an empty folder here; Deliver then reports the folder as unavailable.
DocumentDelivery::DocumentDelivery()
    : DocumentDelivery(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       [](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

DocumentDelivery::DocumentDelivery(QString folder, Opener opener)
    : m_folder(std::move(folder)), m_opener(std::move(opener)) {}

QString DocumentDelivery::NewFilePath(const QString& folder, const QDateTime& when) {
    const QString base = QStringLiteral("Quiz ") + when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".docx"));
    // Tries " (2)", " (3)" and so on until a name is free: if the plain name and " (2)" both
    // exist, the result ends in " (3).docx".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).docx").arg(base).arg(n));
    return path;
}

DeliveryResult DocumentDelivery::Deliver(const DocDocument& document, const QDateTime& when) const {
    DeliveryResult result;
    // mkpath also succeeds when the folder already exists, so only a missing and uncreatable
    // folder stops here.
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) {
        result.error = QStringLiteral("la cartella dei documenti \"%1\" non è disponibile").arg(m_folder);
        return result;
    }
    const QString path = NewFilePath(m_folder, when);
    try {
        DocxPackager::Save(document, path);
    } catch (const DocxError& error) {
        result.error = error.Description();
        return result;
    }
    result.written = true;
    result.path = QDir::toNativeSeparators(path);
    // An empty opener leaves opened false, and so does a failed open, while written stays true.
    result.opened = m_opener && m_opener(QUrl::fromLocalFile(path));
    return result;
}
