/*
 * Checks the names of saved print copies, made from a moment in time and read back from a title
 * line, and the ORD: lines that hold two digit sequences.
 */
#include "bank/CopiaStampa.h"

#include <gtest/gtest.h>

namespace {

TEST(CopiaStampaTest, NamesComeFromTheTimeAndOnlyNamesOfThisSystemAreReadBack) {
    const QDateTime momento(QDate(2026, 12, 13), QTime(10, 15, 3));
    EXPECT_EQ(CopiaStampa::NomeDa(momento), QStringLiteral("2026-12-13 10.15.03"));
    EXPECT_EQ(CopiaStampa::Titolo(CopiaStampa::NomeDa(momento)),
              QStringLiteral("Test n. 2026-12-13 10.15.03"));
    EXPECT_EQ(CopiaStampa::NomeDaTitolo(QStringLiteral("Test n. 2026-12-13 10.15.03")),
              QStringLiteral("2026-12-13 10.15.03"));
    // A suffix such as " (2)" after the time is kept as part of the name.
    EXPECT_EQ(CopiaStampa::NomeDaTitolo(QStringLiteral("Test n. 2026-12-13 10.15.03 (2)")),
              QStringLiteral("2026-12-13 10.15.03 (2)"));
    // Titles holding path parts, lacking the exact "Test n. " prefix, or with nothing after it,
    // give an empty name.
    for (const char* riga : {"Test n. ../../.bashrc", "Test n. 2026-12-13 10.15.03/../x",
                             "2026-12-13 10.15.03", "Test n. ", "test n. 2026-12-13 10.15.03"})
        EXPECT_TRUE(CopiaStampa::NomeDaTitolo(QString::fromUtf8(riga)).isEmpty()) << riga;
}

TEST(CopiaStampaTest, OrderLinesRoundTripAndDamagedOnesAreRefused) {
    const CopiaStampa::Ordine ordine{{3, 1, 2}, {1, 2, 3}};
    EXPECT_EQ(CopiaStampa::RigaOrdine(ordine), QStringLiteral("ORD:312;123;"));
    EXPECT_EQ(CopiaStampa::LeggiOrdine(QStringLiteral("ORD:312;123;")), ordine);
    EXPECT_EQ(CopiaStampa::LeggiOrdine(QStringLiteral("ORD:")), CopiaStampa::Ordine{});
    // Refused lines cover a missing final ';', a repeated digit, a non-digit, an empty group, a
    // zero, a wrong tag and an extra empty group.
    for (const char* riga :
         {"ORD:312;123", "ORD:311;", "ORD:3a2;", "ORD:;", "ORD:302;", "DOM:312;", "ORD:312;;"})
        EXPECT_FALSE(CopiaStampa::LeggiOrdine(QString::fromUtf8(riga))) << riga;
}

} // namespace
