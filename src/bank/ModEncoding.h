#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The bank's text codec: every three single-byte (Windows-1252) characters become five symbols of a
// private 32-character alphabet. "-" may separate groups and is ignored when decoding.
namespace ModEncoding {

// Encoded texts are plain ASCII (the alphabet and "-"), held as bytes.
QByteArray EncodeText(const QString& text, bool UseSeparator);
QString DecodeText(const QByteArray& encoded);
// True when every run of five symbols (ignoring "-") describes three bytes and nothing is left over.
bool IsEncodedText(QByteArrayView text);

// Prepares a data-file line from a plain bank line: "QD:", "NO:" and lines starting with "R" keep
// their first three characters and get the rest encoded (no separators); other lines are unchanged.
QString EncodeBankLine(const QString& line);
// The inverse, for reading a data file back as plain text: the value is decoded only when it is a
// valid encoded text, and up to two trailing spaces (the filling of the last group) are removed.
// A value whose decoding holds a CR or LF stays encoded, so that one value never becomes several
// lines; *lineBreak (when given) tells that this happened.
QString DecodeBankLine(const QString& line, bool* lineBreak = nullptr);
// True when a decoded value holds a CR or LF and so cannot stand on one line of a bank file.
bool HasLineBreak(const QString& text);

} // namespace ModEncoding
