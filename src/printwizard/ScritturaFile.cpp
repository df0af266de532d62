/*
 * Writes a file in one go through QSaveFile and turns failures into Italian messages for the user.
 * Scrivi keeps the errno of the step that failed. Messaggio names the folder for a missing,
 * forbidden or read-only folder; otherwise it names the file and adds the reason from Causa.
 */
#include "ScritturaFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace ScritturaFile {

namespace {

QString Messaggio(const QString& path, int codice) {
    const QFileInfo info(path);
    const QString cartella = QDir::toNativeSeparators(info.absolutePath());
    switch (codice) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la cartella \"%1\" non esiste").arg(cartella);
    case EACCES:
    case EPERM:
        return QStringLiteral("non hai il permesso di scrivere nella cartella \"%1\"").arg(cartella);
    case EROFS:
        return QStringLiteral("la cartella \"%1\" si trova su un disco di sola lettura").arg(cartella);
    default:
        return QStringLiteral("il file \"%1\" non è stato scritto: %2")
            .arg(QDir::toNativeSeparators(info.absoluteFilePath()), Causa(codice));
    }
}

} // namespace

// Unknown codes give their number and the system's own description.
QString Causa(int codiceErrore) {
    switch (codiceErrore) {
    case ENOSPC:
        return QStringLiteral("il disco è pieno");
    case EDQUOT:
        return QStringLiteral("lo spazio a tua disposizione sul disco è esaurito");
    case EFBIG:
        return QStringLiteral("il file supera la dimensione massima consentita");
    case EIO:
        return QStringLiteral("errore di lettura o scrittura sul disco");
    case EISDIR:
        return QStringLiteral("esiste già una cartella con quel nome");
    case ENAMETOOLONG:
        return QStringLiteral("il nome è troppo lungo");
    case EACCES:
    case EPERM:
        return QStringLiteral("accesso negato");
    case EROFS:
        return QStringLiteral("il disco è di sola lettura");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la cartella non esiste");
    default:
        return QStringLiteral("errore di sistema n. %1 (%2)")
            .arg(codiceErrore)
            .arg(QString::fromLocal8Bit(std::strerror(codiceErrore)));
    }
}

void Scrivi(const QString& path, const QByteArray& bytes) {
    // A directory at the path is reported as EISDIR before anything is opened.
    if (QFileInfo(path).isDir())
        throw ErroreScrittura(Messaggio(path, EISDIR));
    QSaveFile file(path);
    // errno is cleared so that a value left by earlier calls is not blamed for this failure.
    errno = 0;
    // Each step is checked at once, while errno still tells why it failed; the explicit flush
    // matters, as commit() may report success after a flush that failed.
    bool ok = file.open(QIODevice::WriteOnly);
    ok = ok && file.write(bytes) == bytes.size();
    ok = ok && file.flush();
    const int codice = errno;
    if (ok && file.commit())
        return;
    // If every step succeeded, then commit failed and errno after it gives the cause. A failure
    // that left errno at 0 is reported as EIO.
    const int causa = ok ? errno : codice;
    // Abandons the save before the error is thrown.
    file.cancelWriting();
    throw ErroreScrittura(Messaggio(path, causa != 0 ? causa : EIO));
}

} // namespace ScritturaFile
