/*
 * Keeps topics in a vector for order and position, and in a hash by lower-cased name. Add keeps
 * the two in step. The Item lookups wrap the SafeItem ones and throw MissingItem where those
 * return nullptr.
 */
#include "cArgomenti.h"

#include "BankErrors.h"

namespace {
QString KeyOf(const QString& nome) {
    return nome.toLower();
}
} // namespace

ArgomentoPtr cArgomenti::Item(int Index) const {
    ArgomentoPtr item = SafeItem(Index);
    if (!item)
        throw MissingItem();
    return item;
}

ArgomentoPtr cArgomenti::Item(const QString& Nome) const {
    ArgomentoPtr item = SafeItem(Nome);
    if (!item)
        throw MissingItem();
    return item;
}

ArgomentoPtr cArgomenti::SafeItem(int Index) const {
    // Positions count from 1, so index 0 and anything past Count give nullptr.
    if (Index < 1 || Index > Count())
        return nullptr;
    return m_items[static_cast<size_t>(Index - 1)];
}

ArgomentoPtr cArgomenti::SafeItem(const QString& Nome) const {
    return m_byKey.value(KeyOf(Nome));
}

ArgomentoPtr cArgomenti::Add(const QString& Descrizione) {
    const QString key = KeyOf(Descrizione);
    // A name that differs only in case returns the existing topic, which keeps its first spelling.
    if (ArgomentoPtr existing = m_byKey.value(key))
        return existing;
    auto argomento = std::make_shared<cArgomento>();
    // Codes follow insertion order and equal the 1-based position, which SafeItem(int) relies on.
    argomento->Codice = Count() + 1;
    argomento->Descrizione = Descrizione;
    m_items.push_back(argomento);
    m_byKey.insert(key, argomento);
    return argomento;
}

void cArgomenti::Clear() {
    m_items.clear();
    m_byKey.clear();
}
