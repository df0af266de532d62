#include "trainer/ModelloFSRS.h"
#include "trainer/SchedaRipasso.h"

#include <gtest/gtest.h>
#include <random>

using ModelloFSRS::Memoria;
using ModelloFSRS::Voto;

namespace {

constexpr double Tolleranza = 1e-4;
constexpr double Novanta = 0.9;

// At 90% the interval is the stability itself: S / F * (0.9^-2 - 1) = S * 81/19 * 19/81 = S.

TEST(ModelloFSRS, FirstAgainByHand) {
    // S0(Again) = w0 = 0.40255; D0(1) = w4 - e^0 + 1 = 7.1949.
    const Memoria m = ModelloFSRS::Prima(Voto::Ancora);
    EXPECT_NEAR(m.stabilita, 0.40255, Tolleranza);
    EXPECT_NEAR(m.difficolta, 7.1949, Tolleranza);
    // round(0.40255) = 0, and an interval is at least one day.
    EXPECT_EQ(ModelloFSRS::IntervalloGiorni(m.stabilita, Novanta), 1);
}

TEST(ModelloFSRS, FirstGoodByHand) {
    // S0(Good) = w2 = 3.173; D0(3) = 7.1949 - e^(2 * 0.5345) + 1 = 7.1949 - 2.912466 + 1 = 5.282434.
    const Memoria m = ModelloFSRS::Prima(Voto::Bene);
    EXPECT_NEAR(m.stabilita, 3.173, Tolleranza);
    EXPECT_NEAR(m.difficolta, 5.282434, Tolleranza);
    EXPECT_EQ(ModelloFSRS::IntervalloGiorni(m.stabilita, Novanta), 3);
    // The same at other targets: 3.173 * 81/19 * (0.8^-2 - 1) = 7.61 -> 8; at 97% 0.85 -> 1.
    EXPECT_EQ(ModelloFSRS::IntervalloGiorni(m.stabilita, 0.8), 8);
    EXPECT_EQ(ModelloFSRS::IntervalloGiorni(m.stabilita, 0.97), 1);
}

TEST(ModelloFSRS, GoodGoodGoodByHandEachOnItsDueDay) {
    const Memoria m1 = ModelloFSRS::Prima(Voto::Bene); // S 3.173, D 5.282434, due in 3 days
    // Second Good 3 days later:
    //   R = (1 + 19/81 * 3 / 3.173)^-0.5 = (1 + 0.221779)^-0.5 = 0.904698
    //   S = 3.173 * (1 + e^1.54575 * (11 - 5.282434) * 3.173^-0.1192 * (e^(1.01925 * (1 - 0.904698)) - 1))
    //     = 3.173 * (1 + 4.691489 * 5.717566 * 0.871414 * 0.102011) = 3.173 * (1 + 2.384471) = 10.738926
    //   D = w7 * D0(4) + (1 - w7) * (D - w6 * 0), D0(4) = 7.1949 - e^(3 * 0.5345) + 1 = 3.224502
    //     = 0.0046 * 3.224502 + 0.9954 * 5.282434 = 0.014833 + 5.258135 = 5.272968; interval 11 days
    EXPECT_NEAR(ModelloFSRS::Ritenibilita(3, m1.stabilita), 0.904698, Tolleranza);
    const Memoria m2 = ModelloFSRS::Successiva(m1, 3, Voto::Bene);
    EXPECT_NEAR(m2.stabilita, 10.738926, Tolleranza);
    EXPECT_NEAR(m2.difficolta, 5.272968, Tolleranza);
    EXPECT_EQ(ModelloFSRS::IntervalloGiorni(m2.stabilita, Novanta), 11);
    // Third Good 11 days later:
    //   R = (1 + 19/81 * 11 / 10.738926)^-0.5 = (1 + 0.240270)^-0.5 = 0.897929
    //   S = 10.738926 * (1 + 4.691489 * (11 - 5.272968) * 10.738926^-0.1192 * (e^(1.01925 * 0.102071) - 1))
    //     = 10.738926 * (1 + 2.219840) = 34.577624
    //   D = 0.014833 + 0.9954 * 5.272968 = 5.263545; interval 35 days
    const Memoria m3 = ModelloFSRS::Successiva(m2, 11, Voto::Bene);
    EXPECT_NEAR(m3.stabilita, 34.577624, Tolleranza);
    EXPECT_NEAR(m3.difficolta, 5.263545, Tolleranza);
    EXPECT_EQ(ModelloFSRS::IntervalloGiorni(m3.stabilita, Novanta), 35);
}

TEST(ModelloFSRS, GoodAgainGoodByHand) {
    const Memoria m1 = ModelloFSRS::Prima(Voto::Bene); // S 3.173, D 5.282434
    // Again 3 days later, R = 0.904698:
    //   S = min(S, w11 * D^-w12 * ((S + 1)^w13 - 1) * e^(w14 * (1 - R)))
    //     = 1.9395 * 5.282434^-0.11 * (4.173^0.29605 - 1) * e^(2.2698 * 0.095302)
    //     = 1.615020 * 0.526454 * 1.241495 = 1.055561
    //   D = 0.014833 + 0.9954 * (5.282434 + 2 * 1.4604) = 0.014833 + 0.9954 * 8.203234 = 8.180332
    //   interval round(1.055561) = 1 day
    const Memoria m2 = ModelloFSRS::Successiva(m1, 3, Voto::Ancora);
    EXPECT_NEAR(m2.stabilita, 1.055561, Tolleranza);
    EXPECT_NEAR(m2.difficolta, 8.180332, Tolleranza);
    EXPECT_EQ(ModelloFSRS::IntervalloGiorni(m2.stabilita, Novanta), 1);
    // Good 1 day later: R = (1 + 19/81 / 1.055561)^-0.5 = (1 + 0.222221)^-0.5 = 0.904534
    //   S = 1.055561 * (1 + 4.691489 * (11 - 8.180332) * 1.055561^-0.1192 * (e^(1.01925 * 0.095466) - 1))
    //     = 1.055561 * (1 + 1.343189) = 2.473379
    //   D = 0.014833 + 0.9954 * 8.180332 = 8.157535; interval 2 days
    const Memoria m3 = ModelloFSRS::Successiva(m2, 1, Voto::Bene);
    EXPECT_NEAR(m3.stabilita, 2.473379, Tolleranza);
    EXPECT_NEAR(m3.difficolta, 8.157535, Tolleranza);
    EXPECT_EQ(ModelloFSRS::IntervalloGiorni(m3.stabilita, Novanta), 2);
}

TEST(ModelloFSRS, SameDayAnswersUseTheShortTermRule) {
    // S' = S * e^(w17 * (G - 3 + w18)): Good * e^(0.51655 * 0.6621) = * 1.407771,
    // Again * e^(0.51655 * -1.3379) = * 0.501029.
    const Memoria m1 = ModelloFSRS::Prima(Voto::Bene);
    EXPECT_NEAR(ModelloFSRS::Successiva(m1, 0.5, Voto::Bene).stabilita, 3.173 * 1.407771, Tolleranza);
    EXPECT_NEAR(ModelloFSRS::Successiva(m1, 0, Voto::Ancora).stabilita, 3.173 * 0.501029, Tolleranza);
}

TEST(SchedaRipasso, AnswersCountReviewsLapsesAndTheDueDate) {
    const qint64 t0 = 1'770'000'000;
    const qint64 giorno = SchedaRipasso::SecondiGiorno;
    SchedaRipasso s = SchedaRipasso{}.DopoRisposta(Voto::Bene, t0, Novanta);
    EXPECT_EQ(s.primoRipasso, t0);
    EXPECT_EQ(s.scadenza, t0 + 3 * giorno);
    EXPECT_EQ(s.errori, 0);
    s = s.DopoRisposta(Voto::Ancora, t0 + 3 * giorno, Novanta);
    EXPECT_EQ(s.ripetizioni, 2);
    EXPECT_EQ(s.errori, 1);
    EXPECT_EQ(s.ultimoRipasso, t0 + 3 * giorno);
    EXPECT_EQ(s.scadenza, t0 + 4 * giorno);
    EXPECT_EQ(s.primoRipasso, t0);
    // A first answer that is wrong is no lapse: nothing was learnt yet.
    EXPECT_EQ(SchedaRipasso{}.DopoRisposta(Voto::Ancora, t0, Novanta).errori, 0);
    // A clock put back is taken as no time passed.
    const SchedaRipasso indietro = s.DopoRisposta(Voto::Bene, t0, Novanta);
    EXPECT_EQ(indietro.ultimoRipasso, s.ultimoRipasso);
    EXPECT_GT(indietro.scadenza, indietro.ultimoRipasso);
}

// Random histories: grades of any kind, given early, on time or late.
TEST(ModelloFSRS, PropertiesOverRandomSequences) {
    std::mt19937 generatore(20261213);
    std::uniform_int_distribution<int> voti(1, 4);
    std::uniform_real_distribution<double> ritardo(0.0, 2.5);
    std::uniform_real_distribution<double> ritenzioni(0.70, 0.97);
    for (int sequenza = 0; sequenza < 2000; ++sequenza) {
        const double ritenzione = ritenzioni(generatore);
        Memoria m = ModelloFSRS::Prima(static_cast<Voto>(voti(generatore)));
        const int lunghezza = 1 + sequenza % 40;
        for (int passo = 0; passo < lunghezza; ++passo) {
            const int intervallo = ModelloFSRS::IntervalloGiorni(m.stabilita, ritenzione);
            ASSERT_GE(intervallo, 1);
            ASSERT_LE(intervallo, ModelloFSRS::IntervalloMassimo);
            ASSERT_GT(m.stabilita, 0);
            ASSERT_GE(m.difficolta, 1);
            ASSERT_LE(m.difficolta, 10);
            // A higher target retention never asks later.
            ASSERT_LE(ModelloFSRS::IntervalloGiorni(m.stabilita, std::min(ritenzione + 0.02, 0.97)),
                      intervallo);

            const double giorni = intervallo * ritardo(generatore);
            const Memoria dimenticato = ModelloFSRS::Successiva(m, giorni, Voto::Ancora);
            const Memoria ricordato = ModelloFSRS::Successiva(m, giorni, Voto::Bene);
            const int dopoLapsus = ModelloFSRS::IntervalloGiorni(dimenticato.stabilita, ritenzione);
            // A lapse never lengthens the interval: not beyond the one before, nor beyond a recall.
            ASSERT_LE(dopoLapsus, intervallo) << sequenza << " " << passo;
            ASSERT_LE(dopoLapsus, ModelloFSRS::IntervalloGiorni(ricordato.stabilita, ritenzione));
            ASSERT_GE(dimenticato.difficolta, m.difficolta - 1e-9);

            // Recall falls with time.
            const double t1 = giorni * ritardo(generatore);
            const double t2 = t1 + 0.01 + ritardo(generatore) * intervallo;
            const double r1 = ModelloFSRS::Ritenibilita(t1, m.stabilita);
            ASSERT_LE(r1, 1.0);
            ASSERT_LT(ModelloFSRS::Ritenibilita(t2, m.stabilita), r1);
            ASSERT_GT(ModelloFSRS::Ritenibilita(t2, m.stabilita), 0.0);

            m = ModelloFSRS::Successiva(m, giorni, static_cast<Voto>(voti(generatore)));
        }
    }
    EXPECT_DOUBLE_EQ(ModelloFSRS::Ritenibilita(0, 5), 1.0);
}

} // namespace
