#pragma once

#include <QString>

// Character entities of HTML pages in the single-byte code page.
namespace HTMLEntities {

// An entity name (without "&" and ";") -> its text. "#" and a decimal number give the character of
// that Windows-1252 code, or above 255 the Unicode character when Windows-1252 holds it (any other
// number: CVInvalidArgument); quot gives "" and amp, lt, gt their
// characters; the Latin-1 names nbsp..yuml their characters, the small letter of a pair only when
// the name is written all in lower case; anything else "".
QString Decode(const QString& name);

} // namespace HTMLEntities
