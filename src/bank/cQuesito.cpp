/*
 * Holds one question's seven texts in one byte buffer with an end offset per slot, and gives
 * access to them by slot. Display text is derived from a stored text by decoding, rewriting
 * markup, applying an entity table chosen by the bank variant, and trimming spaces. Serial and
 * SetSerial carry the main fields through one NUL-separated string, which GetClone uses to copy a
 * question. ShuffleAnswers permutes the leading answers by random draws and moves the correct and
 * given answer numbers along with their texts.
 */
#include "cQuesito.h"

#include "AnsiText.h"
#include "BankErrors.h"
#include "BankNumbers.h"
#include "BankVariant.h"
#include "DisplayOptions.h"
#include "ModEncoding.h"
#include "ModRandom.h"
#include "cArgomento.h"

#include <QStringList>
#include <vector>

namespace {

// Five answer slots, letters A to E; it also caps how many answers ShuffleAnswers permutes.
constexpr int kNumeroRisposte = 5;

void CheckLettera(int Lettera) {
    // Guards every answer accessor, so a bad letter is refused before it can index m_fine.
    if (Lettera < 1 || Lettera > kNumeroRisposte)
        throw SubscriptOutOfRange();
}

struct Entity {
    const char* find;    // UTF-8
    const char* replace; // UTF-8
    bool printWizard;    // also applied by the print wizard
};

// Applied row by row in this order: "&amp;" comes after "&gt;" and "&lt;" so that an escaped
// entity (&amp;lt;) shows as the entity's text and not as the character. The print wizard decodes
// every entity the trainer does, since "&euro;" on paper is plainly wrong; it leaves the curly
// quotes alone, which print as they are.
constexpr Entity kEntities[] = {
    {"&alpha;", "alfa", true},
    {"&beta;", "beta", true},
    {"&gamma;", "gamma", true},
    {"&delta;", "delta", true},
    {"&sect;", "§", true},
    {"&plusmn;", "±", true},
    {"&deg;", "°", true},
    {"&middot;", "·", true},
    {"&sup1;", "¹", true},
    {"&sup2;", "²", true},
    {"&sup3;", "³", true},
    {"&gt;", ">", true},
    {"&lt;", "<", true},
    {"&le;", "<=", true},
    {"&ge;", ">=", true},
    {"&ne;", "<>", true},
    {"&infin;", "[infinito]", true},
    {"&amp;", "&", true},
    {"&laquo;", "<", true},
    {"&raquo;", ">", true},
    {"&pound;", "£", true},
    {"&pi;", "PI", true},
    {"&euro;", "€", true},
    {"&#36;", "$", true},
    {"&#64;", "@", true},
    {"&rarr;", "-->", true},
    {"&lambda;", "[lambda]", true},
    {"&xi;", "[xi]", true},
    {"&psi;", "[psi]", true},
    {"“", "\"", false},
    {"”", "\"", false},
};

using EntityTable = std::vector<std::pair<QString, QString>>;

EntityTable BuildTable(bool printWizard) {
    EntityTable table;
    for (const Entity& e : kEntities)
        if (e.printWizard || !printWizard)
            table.emplace_back(QString::fromUtf8(e.find), QString::fromUtf8(e.replace));
    return table;
}

// Both tables are built once, on first use. The variant is read on every call, so the table that
// applies follows the current variant.
const EntityTable& Entities() {
    static const EntityTable trainer = BuildTable(false);
    static const EntityTable printWizard = BuildTable(true);
    return CurrentBankVariant() == BankVariant::PrintWizard ? printWizard : trainer;
}

// Only spaces, as the display getters have always done; a line break at either end stays.
QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // Two cursors close in from the ends; an all-space text ends with first equal to last and
    // gives an empty string.
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString Visual(const QByteArray& stored, bool allowLowerCase) {
    // Decode, convert, then trim, so spaces left at either end by markup or entity replacement are
    // trimmed too.
    return TrimSpaces(cQuesito::ToVisual(ModEncoding::DecodeText(stored), allowLowerCase));
}

} // namespace

QByteArray cQuesito::Testo(int indice) const {
    // Slot 0 starts at 0 and every other slot where the previous one ends. With m_fine beginning
    // {10, 10, 15}, the note is empty and answer 1 is bytes 10 to 14.
    const quint32 start = indice == 0 ? 0 : m_fine[indice - 1];
    return m_testi.mid(start, m_fine[indice] - start);
}

void cQuesito::SetTesto(int indice, QByteArrayView testo) {
    const quint32 start = indice == 0 ? 0 : m_fine[indice - 1];
    const qsizetype oldLength = m_fine[indice] - start;
    QByteArray packed;
    packed.reserve(m_testi.size() - oldLength + testo.size());
    // Rebuilt as prefix, new text and suffix in one new buffer.
    packed.append(QByteArrayView(m_testi).first(start));
    packed.append(testo);
    packed.append(QByteArrayView(m_testi).sliced(m_fine[indice]));
    m_testi = packed;
    // Every end from this slot on shifts by the change in length. Replacing a 5-byte text with 8
    // bytes adds 3 to m_fine[indice] and to all later ends, while earlier ends stay.
    const qsizetype delta = testo.size() - oldLength;
    for (int i = indice; i < NumeroTesti; ++i)
        m_fine[i] = static_cast<quint32>(m_fine[i] + delta);
}

void cQuesito::SetTesti(const std::array<QByteArrayView, NumeroTesti>& testi) {
    qsizetype total = 0;
    for (QByteArrayView t : testi)
        total += t.size();
    QByteArray packed;
    packed.reserve(total);
    for (int i = 0; i < NumeroTesti; ++i) {
        packed.append(testi[i]);
        // Each end is the running length, so slot i ends where the sizes of slots 0 to i add up.
        m_fine[i] = static_cast<quint32>(packed.size());
    }
    m_testi = packed;
}

QByteArray cQuesito::Descrizione() const {
    return Testo(TestoDescrizione);
}
void cQuesito::SetDescrizione(const QByteArray& testo) {
    SetTesto(TestoDescrizione, testo);
}
QByteArray cQuesito::Note() const {
    return Testo(TestoNote);
}
void cQuesito::SetNote(const QByteArray& testo) {
    SetTesto(TestoNote, testo);
}

QByteArray cQuesito::Risposta(int Lettera) const {
    CheckLettera(Lettera);
    // Letter 1 maps to slot 2 and letter 5 to slot 6, the last of the seven.
    return Testo(TestoRisposta1 + Lettera - 1);
}

void cQuesito::SetRisposta(int Lettera, const QByteArray& testo) {
    CheckLettera(Lettera);
    SetTesto(TestoRisposta1 + Lettera - 1, testo);
}

QString cQuesito::VisualDescrizione() const {
    return Visual(Descrizione(), true);
}

QString cQuesito::VisualNote() const {
    // The print wizard never loads notes, so it shows none.
    if (CurrentBankVariant() == BankVariant::PrintWizard)
        return QString();
    return Visual(Note(), true);
}

QString cQuesito::VisualRisposta(int Lettera) const {
    // Answers are never lowered in case.
    return Visual(Risposta(Lettera), false);
}

QString cQuesito::ToVisual(const QString& decoded, bool AllowLowerCase) {
    QString text = decoded;
    // Underline markup becomes double angle brackets, whatever its letter case.
    text.replace(QLatin1String("<u>"), QLatin1String("<<"), Qt::CaseInsensitive);
    text.replace(QLatin1String("</u>"), QLatin1String(">>"), Qt::CaseInsensitive);
    // Repeated until no double space is left, because one pass turns four spaces into two.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    text.replace(QChar(0x2026), QLatin1String("..."));
    // Runs before the entity table, so an escaped "&lt;br&gt;" becomes the visible text "<br>" and
    // not a line break.
    text.replace(QLatin1String("<br>"), QLatin1String("\r\n"), Qt::CaseInsensitive);
    // Most texts hold no entity at all; every row but the quotes starts with "&".
    const bool hasEntities = text.contains(QLatin1Char('&'));
    for (const auto& [find, replace] : Entities())
        if (hasEntities || !find.startsWith(QLatin1Char('&')))
            text.replace(find, replace, Qt::CaseInsensitive);
    const bool lowerCase =
        AllowLowerCase && gMinuscolo && CurrentBankVariant() == BankVariant::Trainer && !text.isEmpty();
    if (lowerCase)
        text = text.left(1) + text.mid(1).toLower();
    return text;
}

QString cQuesito::Serial() const {
    const QChar sep(0);
    QStringList fields;
    fields << QString::number(Codice) << AnsiText::FromAnsi(Descrizione())
           << QString::number(RispostaCorretta) << QString::number(RispostaData)
           << QString::number(Difficolta);
    // All five answers are written whatever the bank's answer count, so the string always has
    // eleven fields.
    for (int i = 1; i <= kNumeroRisposte; ++i)
        fields << AnsiText::FromAnsi(Risposta(i));
    fields << QString::number(IDGazzetta);
    return fields.join(sep);
}

void cQuesito::SetSerial(const QString& NewValue) {
    const QStringList pieces = NewValue.split(QChar(0));
    auto number = [&](int pos, qint32& field) {
        // A missing piece leaves the field as it was.
        if (pos < pieces.size())
            BankNumbers::ParseInt32(pieces.at(pos), field);
    };
    auto text = [&](int pos) { return AnsiText::ToAnsi(pieces.at(pos)); };
    number(0, Codice);
    // Texts go back through ToAnsi into stored bytes; with a single piece, the description is left
    // alone.
    if (pieces.size() > 1)
        SetDescrizione(text(1));
    number(2, RispostaCorretta);
    number(3, RispostaData);
    number(4, Difficolta);
    for (int i = 1; i <= kNumeroRisposte; ++i)
        if (pieces.size() > 4 + i)
            SetRisposta(i, text(4 + i));
    // IDGazzetta is the eleventh piece, index 10.
    number(10, IDGazzetta);
}

std::shared_ptr<cQuesito> cQuesito::GetClone() const {
    auto clone = std::make_shared<cQuesito>();
    clone->SetSerial(Serial());
    return clone;
}

void cQuesito::ShuffleAnswers(int nNumRisposte) {
    // More positions than answers could never be filled; the draw would go on for ever.
    const int n = std::min(nNumRisposte, kNumeroRisposte);
    if (n <= 0)
        return;
    // The old texts are copied first, because SetRisposta overwrites slots that later draws still
    // read.
    std::array<QByteArray, kNumeroRisposte + 1> before;
    for (int i = 1; i <= n; ++i)
        before[i] = Risposta(i);
    const qint32 correttaPrima = RispostaCorretta;
    const qint32 dataPrima = RispostaData;
    // Indexed by the drawn source slot, 1 to 8; index 0 is unused.
    std::array<bool, 9> used{};
    for (int t = 1; t <= n; ++t) {
        int s;
        do {
            // Three random bits give a slot from 1 to 8, and any slot above n or already used is
            // drawn again; with n = 4, a draw of 6 is redrawn.
            s = (static_cast<int>(ModRandom::Rnd() * 256) & 7) + 1;
        } while (s > n || used[s]);
        used[s] = true;
        SetRisposta(t, before[s]);
        // Position t now holds the text of source s, so the numbers follow it: if answer 3 was
        // correct and lands at position 1, RispostaCorretta becomes 1. A value of 0, or one above
        // n, matches no s and is kept.
        if (correttaPrima == s)
            RispostaCorretta = t;
        if (dataPrima == s)
            RispostaData = t;
    }
}
