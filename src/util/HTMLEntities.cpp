#include "HTMLEntities.h"

#include "CVInvalidArgument.h"
#include "codepage/Windows1252.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Codes 160-255 in order.
const char* const kLatin1Names[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct Entry {
    int code = 0;        // the code of the name as HTML spells it
    int capitalCode = 0; // for pairs: the capital letter's code; 0 otherwise
};

// Lower-case name -> codes. A name that HTML spells with a capital and also in lower case
// (Eacute / eacute) is a pair.
QHash<QString, Entry> BuildTable() {
    QHash<QString, Entry> table;
    for (int i = 0; i < 96; ++i) {
        const QString name = QString::fromLatin1(kLatin1Names[i]);
        Entry& entry = table[name.toLower()];
        if (name == name.toLower())
            entry.code = 160 + i;
        else
            entry.capitalCode = 160 + i;
    }
    for (Entry& entry : table)
        if (entry.code == 0) // a capital without a small form
            std::swap(entry.code, entry.capitalCode);
    table.insert(QStringLiteral("amp"), {'&', 0});
    table.insert(QStringLiteral("lt"), {'<', 0});
    table.insert(QStringLiteral("gt"), {'>', 0});
    return table;
}

// A code 0-255 is that byte of the code page; a larger one is the Unicode character, when the code
// page holds it (&#8217; is the right single quote of byte 146).
QString Numeric(const QString& digits) {
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (ok && value >= 0 && value <= 255)
        return QString(Windows1252::CharOf(static_cast<unsigned char>(value)));
    if (ok && value > 255 && value <= 0xFFFF && Windows1252::Holds(QChar(static_cast<char16_t>(value))))
        return QString(QChar(static_cast<char16_t>(value)));
    throw CVInvalidArgument(QStringLiteral("&#%1; non è un carattere della tabella codici").arg(digits));
}

} // namespace

namespace HTMLEntities {

QString Decode(const QString& name) {
    static const QHash<QString, Entry> table = BuildTable();
    static const QRegularExpression number(QStringLiteral("^ *[+-]?[0-9]+ *$"));
    QString key = name.toLower();
    if (key.startsWith(QLatin1Char('#')))
        key.remove(0, 1);
    if (number.match(key).hasMatch())
        return Numeric(key.trimmed());
    if (key == QLatin1String("quot"))
        return QString();
    const auto it = table.constFind(key);
    if (it == table.constEnd())
        return QString();
    const bool capital = it->capitalCode != 0 && name != name.toLower();
    return QString(Windows1252::CharOf(static_cast<unsigned char>(capital ? it->capitalCode : it->code)));
}

} // namespace HTMLEntities
