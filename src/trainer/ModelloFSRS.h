#pragma once

#include <array>

// The memory model of the spaced review: FSRS-5, the free spaced-repetition scheduler in its fifth
// version, with its 19 published default weights. Written from the published formulas:
//   retrievability   R(t, S) = (1 + F t / S)^C                      C = -0.5, F = 19/81 (R(S, S) = 0.9)
//   interval         I(r, S) = S / F (r^(1/C) - 1)                   whole days, at least 1
//   first review     S0(G) = w[G-1]      D0(G) = w4 - e^(w5 (G-1)) + 1
//   difficulty       D' = w7 D0(4) + (1 - w7) (D - w6 (G - 3))      (the plain FSRS-5 mean reversion)
//   recall (G >= 2)  S' = S (1 + e^w8 (11 - D) S^-w9 (e^(w10 (1-R)) - 1) h b)   h = w15 if Hard, b = w16 if
//   Easy lapse (G = 1)    S' = min(S, w11 D^-w12 ((S + 1)^w13 - 1) e^(w14 (1-R))) same day (t < 1) S' = S
//   e^(w17 (G - 3 + w18))
// D stays within 1..10; S is kept at least 0.01 day.
namespace ModelloFSRS {

// The four grades. A right answer is Bene, a wrong one Ancora, a right one after the correct answer
// was revealed Difficile; Facile is part of the model but no answer of the trainer gives it.
enum class Voto { Ancora = 1, Difficile = 2, Bene = 3, Facile = 4 };

// FSRS-5 default weights w0..w18 as published.
inline constexpr std::array<double, 19> Pesi = {0.40255, 1.18385, 3.173,  15.69105, 7.1949, 0.5345, 1.4604,
                                                0.0046,  1.54575, 0.1192, 1.01925,  1.9395, 0.11,   0.29605,
                                                2.2698,  0.2315,  2.9898, 0.51655,  0.6621};

inline constexpr double Decadimento = -0.5;
inline constexpr double Fattore = 19.0 / 81.0;
inline constexpr int IntervalloMassimo = 36500; // days

struct Memoria {
    double stabilita = 0;  // days until recall falls to 90%
    double difficolta = 0; // 1 (easy) to 10 (hard)
};

// Probability of recall `giorni` days after the last review (1 at 0, falling with time).
double Ritenibilita(double giorni, double stabilita);
// Days until recall falls to `ritenzione` (0 < ritenzione < 1), rounded, 1 to IntervalloMassimo.
int IntervalloGiorni(double stabilita, double ritenzione);

// The memory after the first answer, and after a later one given `giorni` days after the previous.
Memoria Prima(Voto voto);
Memoria Successiva(const Memoria& memoria, double giorni, Voto voto);

} // namespace ModelloFSRS
