/*
 * Advances one question's spaced-review state. DopoRisposta copies the card and feeds the grade to
 * the FSRS model: its first-answer rule for a new card, otherwise the elapsed days since the last
 * answer. It then updates the counters and passes the copy to Riprogrammata, which sets the due
 * time. Ritenibilita measures elapsed days the same way to give the recall probability.
 */
#include "SchedaRipasso.h"

#include <algorithm>

using ModelloFSRS::Voto;

SchedaRipasso SchedaRipasso::DopoRisposta(Voto voto, qint64 istante, double ritenzione) const {
    SchedaRipasso dopo = *this;
    ModelloFSRS::Memoria memoria;
    if (Nuova()) {
        memoria = ModelloFSRS::Prima(voto);
        dopo.primoRipasso = istante;
    } else {
        istante = std::max(istante, ultimoRipasso); // a clock put back does not rewind the history
        // Elapsed time in fractional days: 129600 seconds since the last answer gives 1.5.
        const double giorni = static_cast<double>(istante - ultimoRipasso) / SecondiGiorno;
        memoria = ModelloFSRS::Successiva({stabilita, difficolta}, giorni, voto);
        if (voto == Voto::Ancora)
            ++dopo.errori;
    }
    dopo.stabilita = memoria.stabilita;
    dopo.difficolta = memoria.difficolta;
    dopo.ultimoRipasso = istante;
    ++dopo.ripetizioni;
    // The counters and the last answer time are set first, because Riprogrammata reads both
    // Nuova() and ultimoRipasso.
    return dopo.Riprogrammata(ritenzione);
}

SchedaRipasso SchedaRipasso::Riprogrammata(double ritenzione) const {
    SchedaRipasso r = *this;
    if (!Nuova())
        r.scadenza = ultimoRipasso + ModelloFSRS::IntervalloGiorni(stabilita, ritenzione) * SecondiGiorno;
    return r;
}

double SchedaRipasso::Ritenibilita(qint64 istante) const {
    if (Nuova())
        return 1;
    return ModelloFSRS::Ritenibilita(static_cast<double>(istante - ultimoRipasso) / SecondiGiorno, stabilita);
}
