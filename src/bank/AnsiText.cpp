/*
 * Moves text files between Windows-1252 bytes on disk and QString lines in memory. Readers take
 * the whole file with ReadBytes, cut it into line views with SplitLines and convert each view with
 * FromAnsi. Writers convert each line with ToAnsi, add CR LF and hand the bytes to
 * WriteBytesAtomic, which goes through QSaveFile so the file at the path is replaced only after a
 * complete write. AppendLine instead writes straight onto the end of the existing file.
 */
#include "AnsiText.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>

namespace AnsiText {

bool ReadBytes(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    // The device's error state is checked after readAll, so a failed read gives false rather than
    // a shorter file.
    return file.error() == QFileDevice::NoError;
}

QList<QByteArrayView> SplitLines(const QByteArray& bytes) {
    QList<QByteArrayView> lines;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        // Example: "a\r\nb" gives "a" (the CR before the LF is dropped) and "b"; "a\n\n" gives "a"
        // and one empty line. A final line end moves start to size, so no empty line follows it.
        const void* nl = memchr(data + start, '\n', size_t(size - start));
        // With no further newline, end is size and start becomes size + 1, which ends the loop.
        qsizetype end = nl ? static_cast<const char*>(nl) - data : size;
        qsizetype len = end - start;
        if (len > 0 && data[start + len - 1] == '\r')
            --len;
        lines.append(QByteArrayView(data + start, len));
        start = end + 1;
    }
    return lines;
}

bool ReadLines(const QString& path, QStringList& lines) {
    QByteArray bytes;
    if (!ReadBytes(path, bytes))
        return false;
    lines.clear();
    for (QByteArrayView line : SplitLines(bytes))
        lines.append(FromAnsi(line.data(), line.size()));
    return true;
}

bool WriteBytesAtomic(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // The explicit flush matters: QSaveFile::commit() of Qt 6.4 reports success after a flush that
    // failed (disk full, file size limit), which would put a truncated file in place of a good one.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    // Discards the temporary file, so whatever was at path stays as it was.
    file.cancelWriting();
    return false;
}

bool WriteLinesAtomic(const QString& path, const QStringList& lines, QString* error) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes.append(ToAnsi(line));
        bytes.append("\r\n", 2);
    }
    return WriteBytesAtomic(path, bytes, error);
}

bool AppendLine(const QString& path, const QString& line) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = ToAnsi(line) + "\r\n";
    const bool written = file.write(bytes) == bytes.size();
    // The flush is tried even when the write fell short, and true needs both a full write and a
    // good flush.
    return file.flush() && written;
}

} // namespace AnsiText
