/*
 * Computes FSRS-5 memory states: Prima gives stability and difficulty after a first answer,
 * Successiva updates them from the days elapsed and the grade, and the public Ritenibilita and
 * IntervalloGiorni turn a stability into a recall probability or a whole-day interval. The private
 * helpers read the weights by index and clamp difficulty and stability on every path.
 */
#include "ModelloFSRS.h"

#include <algorithm>
#include <cmath>

namespace ModelloFSRS {

namespace {

constexpr double StabilitaMinima = 0.01;

double w(int i) {
    return Pesi[static_cast<size_t>(i)];
}

// The grade's enum value 1..4 is the G of the formulas; Prima uses G-1 as the weight index, so
// Bene reads w2 = 3.173 days.
int G(Voto voto) {
    return static_cast<int>(voto);
}

double LimitaDifficolta(double d) {
    return std::clamp(d, 1.0, 10.0);
}

double DifficoltaIniziale(Voto voto) {
    return LimitaDifficolta(w(4) - std::exp(w(5) * (G(voto) - 1)) + 1);
}

double DifficoltaSuccessiva(double d, Voto voto) {
    const double verso = d - w(6) * (G(voto) - 3);
    return LimitaDifficolta(w(7) * DifficoltaIniziale(Voto::Facile) + (1 - w(7)) * verso);
}

double StabilitaDopoRicordo(double d, double s, double r, Voto voto) {
    const double penalita = voto == Voto::Difficile ? w(15) : 1.0;
    const double premio = voto == Voto::Facile ? w(16) : 1.0;
    return s * (1 + std::exp(w(8)) * (11 - d) * std::pow(s, -w(9)) * (std::exp(w(10) * (1 - r)) - 1) *
                        penalita * premio);
}

double StabilitaDopoOblio(double d, double s, double r) {
    const double nuova =
        w(11) * std::pow(d, -w(12)) * (std::pow(s + 1, w(13)) - 1) * std::exp(w(14) * (1 - r));
    return std::min(nuova, s);
}

} // namespace

double Ritenibilita(double giorni, double stabilita) {
    return std::pow(1 + Fattore * std::max(giorni, 0.0) / stabilita, Decadimento);
}

int IntervalloGiorni(double stabilita, double ritenzione) {
    // At ritenzione 0.9, 0.9^(1/-0.5) - 1 = 0.2346 = Fattore, so the interval equals the
    // stability.
    const double giorni = stabilita / Fattore * (std::pow(ritenzione, 1 / Decadimento) - 1);
    if (!(giorni >= 1)) // also NaN
        return 1;
    return static_cast<int>(std::min(std::round(giorni), static_cast<double>(IntervalloMassimo)));
}

Memoria Prima(Voto voto) {
    return Memoria{std::max(w(G(voto) - 1), StabilitaMinima), DifficoltaIniziale(voto)};
}

Memoria Successiva(const Memoria& memoria, double giorni, Voto voto) {
    const double s = std::max(memoria.stabilita, StabilitaMinima);
    const double d = LimitaDifficolta(memoria.difficolta);
    double nuova = 0;
    if (giorni < 1) {
        // Same-day example: Bene multiplies S by e^(0.51655*0.6621) ≈ 1.41, Ancora by about 0.50.
        nuova = s * std::exp(w(17) * (G(voto) - 3 + w(18)));
    } else {
        const double r = Ritenibilita(giorni, s);
        nuova = voto == Voto::Ancora ? StabilitaDopoOblio(d, s, r) : StabilitaDopoRicordo(d, s, r, voto);
    }
    return Memoria{std::max(nuova, StabilitaMinima), DifficoltaSuccessiva(d, voto)};
}

} // namespace ModelloFSRS
