#pragma once

#include "ModelloFSRS.h"

#include <QtGlobal>

// The spaced-review state of one question. Times are seconds since 1970-01-01 UTC.
struct SchedaRipasso {
    static constexpr qint64 SecondiGiorno = 86400;

    qint64 primoRipasso = 0;  // first answer
    qint64 ultimoRipasso = 0; // latest answer
    qint64 scadenza = 0;      // when the question is due again
    double stabilita = 0;
    double difficolta = 0;
    qint32 ripetizioni = 0; // answers given; 0 = never answered (a new question)
    qint32 errori = 0;      // lapses: wrong answers after the first answer

    bool Nuova() const { return ripetizioni == 0; }
    bool operator==(const SchedaRipasso&) const = default;

    // The state after an answer graded `voto` at `istante`, due again when recall is expected to fall
    // to `ritenzione`.
    SchedaRipasso DopoRisposta(ModelloFSRS::Voto voto, qint64 istante, double ritenzione) const;
    // The same state due again when recall falls to `ritenzione` (another target retention).
    SchedaRipasso Riprogrammata(double ritenzione) const;
    // Probability of recall at `istante` (1 for a new question: nothing to forget yet).
    double Ritenibilita(qint64 istante) const;
};
