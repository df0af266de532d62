/*
 * Keeps questions in insertion order in a vector, alongside a hash by Codice that refuses a
 * repeated code, so each code appears once. Every selection walks the vector and adds the same
 * shared question objects to a fresh collection, so a change made through one collection shows in
 * all others holding that question. The answer strings pack one decimal digit per question, in
 * collection order.
 */
#include "cQuesiti.h"

#include "BankErrors.h"
#include "ModRandom.h"

#include <functional>

namespace {

const QLatin1String kKeyPrefix("cod");

// "cod" + decimal code, compared without regard to letter case like every collection key.
bool CodiceFromKey(const QString& key, qint32& codice) {
    if (!key.startsWith(kKeyPrefix, Qt::CaseInsensitive))
        return false;
    const QString digits = key.mid(kKeyPrefix.size());
    bool ok = false;
    codice = digits.toInt(&ok, 10);
    // The round trip refuses padded forms: "cod012" parses to 12, but "12" differs from "012", so
    // it finds nothing.
    return ok && QString::number(codice) == digits;
}

QuesitiPtr Select(const cQuesiti& from, const std::function<bool(const cQuesito&)>& keep) {
    auto result = std::make_shared<cQuesiti>();
    for (const QuesitoPtr& q : from)
        if (keep(*q))
            result->AddObject(q);
    return result;
}

// The digit at position i of a stored answer string; ConversionError when missing or not a digit.
qint32 DigitAt(const QString& text, qsizetype i) {
    if (i >= text.size() || text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
        throw ConversionError();
    // Subtracting the code of '0' maps '7' to 7.
    return text.at(i).unicode() - '0';
}

QString Digits(const cQuesiti& quesiti, qint32 cQuesito::*field) {
    QString text;
    for (const QuesitoPtr& q : quesiti)
        text += QString::number((*q).*field);
    return text;
}

void SetDigits(const cQuesiti& quesiti, const QString& text, qint32 cQuesito::*field) {
    qsizetype i = 0;
    for (const QuesitoPtr& q : quesiti)
        (*q).*field = DigitAt(text, i++);
}

} // namespace

QuesitoPtr cQuesiti::Item(int Index) const {
    // Positions count from 1, so Item(1) is m_items[0], and both 0 and Count()+1 throw.
    if (Index < 1 || Index > Count())
        throw MissingItem();
    return m_items[static_cast<size_t>(Index - 1)];
}

QuesitoPtr cQuesiti::Item(const QString& Key) const {
    qint32 codice = 0;
    QuesitoPtr item = CodiceFromKey(Key, codice) ? ItemByCodice(codice) : nullptr;
    if (!item)
        throw MissingItem();
    return item;
}

QuesitoPtr cQuesiti::ItemByCodice(qint32 Codice) const {
    return m_byCodice.value(Codice);
}

QuesitoPtr cQuesiti::Add(qint32 Codice) {
    auto quesito = std::make_shared<cQuesito>();
    quesito->Codice = Codice;
    return AddObject(quesito);
}

QuesitoPtr cQuesiti::AddObject(const QuesitoPtr& Object) {
    // A null object is refused with the same DuplicateKey error as a repeated code.
    if (!Object || m_byCodice.contains(Object->Codice))
        throw DuplicateKey();
    m_byCodice.insert(Object->Codice, Object);
    m_items.push_back(Object);
    return Object;
}

void cQuesiti::Clear() {
    m_items.clear();
    m_byCodice.clear();
}

QuesitiPtr cQuesiti::GetFirstN(int Quanti) const {
    auto result = std::make_shared<cQuesiti>();
    for (const QuesitoPtr& q : m_items) {
        // Checked before each add, so a Quanti of 0 or less gives an empty collection, and one
        // above Count() copies everything.
        if (result->Count() >= Quanti)
            break;
        result->AddObject(q);
    }
    return result;
}

QuesitiPtr cQuesiti::EliminaQuesitiAnnullati() const {
    return Select(*this, [](const cQuesito& q) { return q.Difficolta != 9; });
}

QuesitiPtr cQuesiti::GetRangeGazzetta(qint32 PrimoID, qint32 UltimoID) const {
    // An UltimoID of 0 or less leaves the range open above. Cancelled questions (difficulty 9) are
    // dropped whatever their number.
    const qint32 upper = UltimoID > 0 ? UltimoID : 999999;
    return Select(*this, [=](const cQuesito& q) {
        return q.IDGazzetta >= PrimoID && q.IDGazzetta <= upper && q.Difficolta != 9;
    });
}

QuesitiPtr cQuesiti::FilterByArgomento(const ArgomentoPtr& oArgomento) const {
    const cArgomento* wanted = oArgomento.get();
    // Compares topic objects by identity, not by code; a null oArgomento keeps the questions that
    // have no topic.
    return Select(*this, [=](const cQuesito& q) { return q.Argomento().get() == wanted; });
}

QString cQuesiti::RisposteDate() const {
    return Digits(*this, &cQuesito::RispostaData);
}

void cQuesiti::SetRisposteDate(const QString& NewValue) {
    SetDigits(*this, NewValue, &cQuesito::RispostaData);
}

QString cQuesiti::RisposteCorrette() const {
    return Digits(*this, &cQuesito::RispostaCorretta);
}

void cQuesiti::SetRisposteCorrette(const QString& NewValue) {
    SetDigits(*this, NewValue, &cQuesito::RispostaCorretta);
}

void cQuesiti::SetRisposteCorretteFix(const QString& NewValue) {
    qsizetype i = 0;
    for (const QuesitoPtr& q : m_items) {
        const qint32 d = DigitAt(NewValue, i++);
        // Questions already correct at d, and unanswered ones, are left alone. For the rest, the
        // texts at the old and new positions swap: with correct answer 2 and d = 4, the text of 2
        // moves to 4, the text of 4 moves to 2, and RispostaCorretta becomes 4, while RispostaData
        // is untouched.
        if (q->RispostaCorretta == d || q->RispostaData == 0)
            continue;
        const QByteArray corretta = q->Risposta(q->RispostaCorretta);
        const QByteArray altra = q->Risposta(d);
        q->SetRisposta(q->RispostaCorretta, altra);
        q->SetRisposta(d, corretta);
        q->RispostaCorretta = d;
    }
}

int cQuesiti::NumRisposteEsatte() const {
    int n = 0;
    for (const QuesitoPtr& q : m_items)
        if (q->RispostaData != 0 && q->RispostaData == q->RispostaCorretta)
            ++n;
    return n;
}

int cQuesiti::NumberOfCorrectAnswers(int Lettera) const {
    int n = 0;
    for (const QuesitoPtr& q : m_items)
        if (q->RispostaCorretta == Lettera)
            ++n;
    return n;
}

void cQuesiti::ShuffleAnswers() {
    // Reseeding gives a different shuffle on each call. m_rispostePerQuesito stays 0 until a
    // friend sets it, and a question shuffled with 0 is left as it is.
    ModRandom::RandomizeFromClock();
    for (const QuesitoPtr& q : m_items)
        q->ShuffleAnswers(m_rispostePerQuesito);
}
