/*
 * Pins down the countdown timer and the font-size helpers with fixed tables. ContoAllaRovescia is
 * set from hours and minutes, moves back one second per Tick and is read as hh:mm:ss text.
 * DimensioneFontQuesito and DimensioneFontRisposta turn a screen width and a text length into a
 * point size.
 */
#include "trainer/ContoAllaRovescia.h"
#include "trainer/DimensioniFont.h"

#include <gtest/gtest.h>

namespace {

TEST(ContoAllaRovesciaTest, OneMinuteRunsOutAfterSixtyTicksAndStays) {
    ContoAllaRovescia conto;
    conto.Imposta(0, 1);
    ASSERT_TRUE(conto.Attivo());
    EXPECT_EQ(conto.Testo(), QStringLiteral("00:01:00"));
    for (int i = 1; i < 60; ++i)
        ASSERT_FALSE(conto.Tick()) << i;
    EXPECT_EQ(conto.Testo(), QStringLiteral("00:00:01"));
    // The sixtieth tick is the one that reports expiry, and later ticks keep the text at zero.
    EXPECT_TRUE(conto.Tick());
    EXPECT_TRUE(conto.Scaduto());
    EXPECT_EQ(conto.Testo(), QStringLiteral("00:00:00"));
    conto.Tick();
    EXPECT_EQ(conto.Testo(), QStringLiteral("00:00:00"));
}

TEST(ContoAllaRovesciaTest, LimitsOfEveryKind) {
    struct Caso {
        qint32 ore;
        qint32 minuti;
        int tick;
        bool attivo;
        const char* testo;
    };
    // Worked cases: 1 h 6 min is 3960 s, and 51 ticks leave 3909 s, shown as 01:05:09. Minutes add
    // to hours, so 1 h and -30 min leave 30 min. A negative total shows 00:00:00 but stays active.
    // The largest qint32 hours plus 2147483647 minutes (35791394 h 7 min) reads 2183275041:07:00
    // without wrapping.
    const Caso casi[] = {
        {1, 6, 51, true, "01:05:09"},         {0, 0, 5, false, "00:00:00"},
        {0, 90, 0, true, "01:30:00"},         {1, -30, 0, true, "00:30:00"},
        {-1, 0, 0, true, "00:00:00"},         {0, -5, 0, true, "00:00:00"},
        {596523, 0, 1, true, "596522:59:59"}, {2147483647, 2147483647, 0, true, "2183275041:07:00"},
    };
    for (const Caso& caso : casi) {
        ContoAllaRovescia conto;
        conto.Imposta(caso.ore, caso.minuti);
        for (int i = 0; i < caso.tick; ++i)
            conto.Tick();
        EXPECT_EQ(conto.Attivo(), caso.attivo) << caso.ore << ":" << caso.minuti;
        EXPECT_EQ(conto.Testo(), QString::fromLatin1(caso.testo)) << caso.ore << ":" << caso.minuti;
    }
}

TEST(ContoAllaRovesciaTest, NegativeLimitRunsOutAtTheFirstTickAndNoLimitNever) {
    ContoAllaRovescia negativo;
    negativo.Imposta(-2, 30);
    EXPECT_TRUE(negativo.Attivo());
    EXPECT_EQ(negativo.Testo(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(negativo.Tick());
    ContoAllaRovescia nessuno;
    nessuno.Imposta(0, 0);
    // A zero limit counts as no limit: Tick never reports expiry.
    EXPECT_FALSE(nessuno.Tick());
    EXPECT_FALSE(nessuno.Scaduto());
}

TEST(DimensioniFontTest, QuestionSizesByWidthAndLength) {
    struct Caso {
        int larghezza;
        int lunghezza;
        int dimensione;
    };
    // At width 1024 the size drops from 10 to 9 after 300 characters and to 8 after 500. Width
    // 1100 still counts as narrow, while 1101 and 1920 start higher, and at 1920 the step down to
    // 9 comes after 720 characters.
    const Caso casi[] = {
        {1024, 300, 10}, {1024, 301, 9}, {1024, 500, 9},  {1024, 501, 8},  {1024, 721, 8},
        {1100, 10, 10},  {1101, 10, 12}, {1920, 301, 11}, {1920, 720, 10}, {1920, 721, 9},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(DimensioneFontQuesito(caso.larghezza, caso.lunghezza), caso.dimensione)
            << caso.larghezza << " " << caso.lunghezza;
}

TEST(DimensioniFontTest, AnswerSizesByWidthAndLength) {
    EXPECT_EQ(DimensioneFontRisposta(1024, 200), 11);
    EXPECT_EQ(DimensioneFontRisposta(1024, 201), 9);
    EXPECT_EQ(DimensioneFontRisposta(1000, 200), 10);
    EXPECT_EQ(DimensioneFontRisposta(1000, 201), 8);
}

} // namespace
