#include "AnsiText.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>

namespace {

// Windows-1252 agrees with Latin-1 except for 0x80-0x9F; both directions go through tables built
// once from the system converter, so every conversion after that is a plain lookup.
struct CodePage {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode; // the characters of 0x80-0x9F

    CodePage() {
        QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            QString ch = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString();
            toUnicode[b] = ch.size() == 1 ? ch.at(0).unicode() : static_cast<char16_t>(b);
            if (b >= 0x80 && b < 0xA0)
                fromUnicode.insert(toUnicode[b], byte);
        }
    }
};

const CodePage& Page() {
    static const CodePage page;
    return page;
}

bool IsAscii(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    return true;
}

char AnsiOf(char16_t c, const CodePage& page) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    return page.fromUnicode.value(c, '?');
}

} // namespace

namespace AnsiText {

QByteArray ToAnsi(const QString& text) {
    const CodePage& page = Page();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.append(AnsiOf(c.unicode(), page));
    }
    return out;
}

QString FromAnsi(const QByteArray& bytes) {
    return FromAnsi(bytes.constData(), bytes.size());
}

QString FromAnsi(const char* data, qsizetype size) {
    if (IsAscii(data, size))
        return QString::fromLatin1(data, size);
    const CodePage& page = Page();
    QString out(size, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = page.toUnicode[static_cast<unsigned char>(data[i])];
    return out;
}

bool ReadBytes(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

QList<QByteArrayView> SplitLines(const QByteArray& bytes) {
    QList<QByteArrayView> lines;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        const void* nl = memchr(data + start, '\n', size_t(size - start));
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
    return file.flush() && written;
}

} // namespace AnsiText
