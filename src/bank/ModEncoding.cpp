/*
 * Implements the bank text codec. EncodeText packs each three bytes of a text's single-byte form
 * into 24 bits and writes them as five 5-bit symbols, lowest bits first. DecodeText reverses this
 * through a reverse lookup table built at compile time. IsEncodedText checks the symbols and the
 * unused top bit before a value is treated as encoded. The bank-line functions apply the codec
 * only to the part after the three-character tag of a text line.
 */
#include "ModEncoding.h"

#include "AnsiText.h"

#include <array>

namespace {

// Position k stands for the 5-bit value k. Shared by the data file and both programs: changing it
// makes every shipped data file unreadable.
constexpr char kAlphabet[] = "Q7M3XKR9TBW2HZ5NDF8JVC4PLG6YS0AE";
static_assert(sizeof(kAlphabet) == 33, "the alphabet has 32 symbols");

constexpr char kSeparator = '-';
constexpr int kSymbolsPerGroup = 5;

// Symbol -> value, upper and lower case alike; -1 for anything else.
struct ReverseAlphabet {
    // Indexed by the byte value of a symbol.
    std::array<qint8, 256> value{};
    constexpr ReverseAlphabet() {
        for (auto& v : value)
            v = -1;
        for (int k = 0; k < 32; ++k) {
            const unsigned char c = static_cast<unsigned char>(kAlphabet[k]);
            value[c] = static_cast<qint8>(k);
            // Lower-case letters map to the same value, so decoding ignores letter case.
            if (c >= 'A' && c <= 'Z')
                value[c - 'A' + 'a'] = static_cast<qint8>(k);
        }
    }
};
constexpr ReverseAlphabet kReverse;

void EncodeGroup(quint32 value, QByteArray& out) {
    // Symbol k carries bits 5k to 5k+4; five symbols cover 25 bits, one more than the 24 that are
    // used.
    for (int k = 0; k < kSymbolsPerGroup; ++k)
        out.append(kAlphabet[(value >> (5 * k)) & 31]);
}

// False for a run that does not describe three bytes (a foreign symbol, or bit 24 set).
bool DecodeGroup(const char* symbols, quint32& value) {
    value = 0;
    for (int k = 0; k < kSymbolsPerGroup; ++k) {
        const int v = kReverse.value[static_cast<unsigned char>(symbols[k])];
        if (v < 0)
            return false;
        value |= static_cast<quint32>(v) << (5 * k);
    }
    // Bit 24 can come only from the fifth symbol, which must therefore have a value below 16.
    return value < (1u << 24);
}

bool IsBankTextTag(const QString& line) {
    return line.startsWith(QLatin1String("QD:")) || line.startsWith(QLatin1String("NO:")) ||
           line.startsWith(QLatin1Char('R'));
}

} // namespace

namespace ModEncoding {

QByteArray EncodeText(const QString& text, bool UseSeparator) {
    const QByteArray bytes = AnsiText::ToAnsi(text);
    QByteArray out;
    // Room for five symbols plus one separator for each started run of three bytes; for example, 4
    // bytes give 2 groups.
    out.reserve((bytes.size() + 2) / 3 * (kSymbolsPerGroup + 1));
    for (qsizetype i = 0; i < bytes.size(); i += 3) {
        quint32 value = 0;
        for (qsizetype j = i; j < i + 3; ++j) {
            // Bytes are shifted in first to last, so the first byte ends in bits 16 to 23. A short
            // last group is filled with spaces, so "AB" is packed as "AB ".
            const unsigned char b = j < bytes.size() ? static_cast<unsigned char>(bytes[j]) : ' ';
            value = (value << 8) | b;
        }
        // The separator goes only between groups, never before the first one.
        if (UseSeparator && !out.isEmpty())
            out.append(kSeparator);
        EncodeGroup(value, out);
    }
    return out;
}

QString DecodeText(const QByteArray& encoded) {
    QByteArray symbols = encoded;
    if (symbols.contains(kSeparator))
        symbols.removeIf([](char c) { return c == kSeparator; });
    QByteArray bytes;
    bytes.reserve(symbols.size() / kSymbolsPerGroup * 3);
    // Symbols left over after the last full group of five are ignored.
    for (qsizetype i = 0; i + kSymbolsPerGroup <= symbols.size(); i += kSymbolsPerGroup) {
        quint32 value;
        if (!DecodeGroup(symbols.constData() + i, value))
            continue; // an undecodable group shows nothing rather than failing the display
        // The first byte comes from the top bits, matching the order in which EncodeText packs
        // them.
        bytes.append(static_cast<char>(value >> 16));
        bytes.append(static_cast<char>((value >> 8) & 255));
        bytes.append(static_cast<char>(value & 255));
    }
    return AnsiText::FromAnsi(bytes);
}

bool IsEncodedText(QByteArrayView text) {
    qsizetype symbols = 0;
    for (char c : text) {
        if (c == kSeparator)
            continue;
        const int v = kReverse.value[static_cast<unsigned char>(c)];
        if (v < 0)
            return false;
        // The fifth symbol of each group holds bit 24 as its value 16, which a valid group never
        // sets.
        if (symbols % kSymbolsPerGroup == kSymbolsPerGroup - 1 && v >= 16)
            return false;
        ++symbols;
    }
    // An empty text, with zero symbols, counts as encoded.
    return symbols % kSymbolsPerGroup == 0;
}

QString EncodeBankLine(const QString& line) {
    if (!IsBankTextTag(line))
        return line;
    // The first three characters stay as they are, for R lines too, whatever the third character
    // is.
    return line.left(3) + QString::fromLatin1(EncodeText(line.mid(3), false));
}

bool HasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QString DecodeBankLine(const QString& line, bool* lineBreak) {
    if (lineBreak)
        *lineBreak = false;
    if (!IsBankTextTag(line))
        return line;
    const QByteArray value = line.mid(3).toLatin1();
    // The second test rejects values with characters outside Latin-1, which toLatin1 would have
    // changed.
    if (!IsEncodedText(value) || line.mid(3) != QString::fromLatin1(value))
        return line;
    QString text = DecodeText(value);
    // The whole line is returned untouched, so the caller gets the encoded value back.
    if (HasLineBreak(text)) {
        if (lineBreak)
            *lineBreak = true;
        return line;
    }
    // The encoder fills the last group with up to two spaces; take them off again.
    for (int i = 0; i < 2 && text.endsWith(QLatin1Char(' ')); ++i)
        text.chop(1);
    return line.left(3) + text;
}

} // namespace ModEncoding
