/*
 * Tests how TempoLimite::Leggi reads typed hours and minutes into a time limit, or says which of
 * the two fields is wrong.
 */
#include "trainer/TempoLimite.h"

#include <gtest/gtest.h>

TEST(TempoLimite, ReadsWhatACandidateTypes) {
    using E = TempoLimite::Esito;
    struct Caso {
        const char* ore;
        const char* minuti;
        E esito;
        qint32 h, m;
    };
    // 1,5 or 2.5 hours both give 2 after rounding; 596523 hours and 59 minutes is 2147486340
    // seconds, beyond the largest qint32; 1e400 does not fit a double; a refused time reads as
    // 0:00.
    const Caso casi[] = {
        {"", "", E::Valido, 0, 0},
        {" 1 ", "30", E::Valido, 1, 30},
        {"0", "125", E::Valido, 2, 5}, // minutes over 59 go into the hours
        {"1", "60", E::Valido, 2, 0},
        {"1,5", "0", E::Valido, 2, 0}, // decimal comma; halves to even
        {"2.5", "0", E::Valido, 2, 0},
        {"x", "10", E::OreErrate, 0, 0}, // hours are checked first
        {"-1", "0", E::OreErrate, 0, 0},
        {"1", "dieci", E::MinutiErrati, 0, 0},
        {"1", "-5", E::MinutiErrati, 0, 0},
        {"596523", "59", E::MinutiErrati, 0, 0}, // the seconds would not fit 32 bits
        {"1e400", "0", E::OreErrate, 0, 0},
    };
    for (const Caso& c : casi) {
        const TempoLimite t = TempoLimite::Leggi(QString::fromUtf8(c.ore), QString::fromUtf8(c.minuti));
        EXPECT_EQ(t.esito, c.esito) << c.ore << ":" << c.minuti;
        EXPECT_EQ(t.ore, c.h) << c.ore << ":" << c.minuti;
        EXPECT_EQ(t.minuti, c.m) << c.ore << ":" << c.minuti;
    }
}
