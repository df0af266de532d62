#pragma once

#include "bank/BankErrors.h"
#include "trainer/Avviso.h"

#include <QString>

// The statistics file cannot be opened for reading and writing: it is unreadable or read-only, it
// is a folder, or it is missing and its folder takes no new file. The description names the file.
class StatisticheNonAccessibili : public BankError {
public:
    explicit StatisticheNonAccessibili(const QString& percorso);
    QString Percorso() const { return m_percorso; }

    // What the user is told: which file, and that it cannot be read or written.
    static Avviso AvvisoPer(const QString& percorso);

private:
    QString m_percorso;
};
