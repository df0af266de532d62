#pragma once

#include "cArgomento.h"

#include <QHash>
#include <QString>
#include <vector>

// Topics in insertion order, keyed by name without regard to letter case.
class cArgomenti {
public:
    // By position from 1 (= topic code) or by name; MissingItem when absent.
    ArgomentoPtr Item(int Index) const;
    ArgomentoPtr Item(const QString& Nome) const;
    // As Item, but nullptr when absent.
    ArgomentoPtr SafeItem(int Index) const;
    ArgomentoPtr SafeItem(const QString& Nome) const;

    int Count() const { return static_cast<int>(m_items.size()); }
    // Returns the topic of that name (any case) or appends a new one with Codice = Count + 1.
    ArgomentoPtr Add(const QString& Descrizione);
    void Clear();

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<ArgomentoPtr> m_items;
    QHash<QString, ArgomentoPtr> m_byKey; // lower-cased name
};
