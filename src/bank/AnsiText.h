#pragma once

#include "codepage/Windows1252.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// Files of this system are Windows-1252 on disk and Unicode in memory. Lines are written with
// CR LF; readers accept CR LF and LF.
namespace AnsiText {

// Unicode <-> Windows-1252 bytes: the code page's own conversions.
using Windows1252::FromAnsi;
using Windows1252::ToAnsi;

// The whole file as bytes; false when it cannot be opened or read.
bool ReadBytes(const QString& path, QByteArray& bytes);
// Views of the lines of `bytes` (CR LF or LF removed; no empty last line after a final line end).
// The views point into `bytes`, which must outlive them.
QList<QByteArrayView> SplitLines(const QByteArray& bytes);

// Reads every line of a file (line ends removed). Returns false when the file cannot be opened.
bool ReadLines(const QString& path, QStringList& lines);

// Writes lines with CR LF ends to a new file beside `path` and renames it over `path` only when
// everything was written, so a failure never leaves a half-written file where a good one was.
// On failure returns false and puts a description into *error when given.
bool WriteLinesAtomic(const QString& path, const QStringList& lines, QString* error = nullptr);
// The same for bytes written as they are.
bool WriteBytesAtomic(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Appends one line (CR LF) to a file, creating it when missing; false on any failure.
bool AppendLine(const QString& path, const QString& line);

} // namespace AnsiText
