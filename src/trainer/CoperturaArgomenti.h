#pragma once

#include "bank/cDocumento.h"
#include "bank/cRecordBase.h"
#include "bank/cRecordSpec.h"

#include <QString>
#include <vector>

// Where the candidate stands on each topic, from the statistics record file: questions never
// answered, answered right and not marked wrong, answered wrong or marked wrong. Cancelled
// questions are left out.
class CoperturaArgomenti {
public:
    enum class Stato { MaiVisto, Esatto, Errato };

    struct Argomento {
        QString nome;
        qint32 maiViste = 0;
        qint32 esatte = 0;
        qint32 errate = 0;
        qint32 Totale() const { return maiViste + esatte + errate; }
    };

    // The record of every question of the bank, by Codice (index 0 unused). A closed file, or a
    // record that cannot be read, gives zeros.
    static std::vector<cRecordSpec> LeggiStatistiche(cRecordBase& file, qint32 numeroQuesiti);

    // A wrong answer always sets the mark; a question answered only wrongly whose mark was removed
    // is still one the candidate got wrong last. A question shown but never answered counts as
    // never seen.
    static Stato StatoDi(const cRecordSpec& record);

    CoperturaArgomenti(const cDocumento& documento, const std::vector<cRecordSpec>& statistiche);

    // In the bank's topic order.
    const std::vector<Argomento>& Argomenti() const { return m_argomenti; }
    qint32 Viste() const;
    qint32 Totale() const;
    // Questions answered at least once, in per cent of the bank (0 for an empty bank).
    double Percentuale() const;

private:
    std::vector<Argomento> m_argomenti;
};
