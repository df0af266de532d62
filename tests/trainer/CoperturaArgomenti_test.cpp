/*
 * Tests CoperturaArgomenti and DatiProgressi::Carica. CoperturaArgomenti sorts each question into
 * never seen, right or wrong from its statistics record and totals those states per topic.
 * DatiProgressi::Carica reads the bank, statistics and log files to build that coverage, the
 * day-by-day trend and the test history. The tests write records and log lines into a BancaProva
 * folder before loading.
 */
#include "BancaProva.h"
#include "bank/cDocumento.h"
#include "trainer/CoperturaArgomenti.h"
#include "trainer/DatiProgressi.h"

#include <gtest/gtest.h>

namespace {

using Stato = CoperturaArgomenti::Stato;

} // namespace

TEST(CoperturaArgomenti, StateOfAQuestionFromItsRecord) {
    struct Caso {
        cRecordSpec record;
        Stato atteso;
    };
    // RecordStatistica takes displays, right count, wrong count and last result, in that order.
    // The cases fix the rule: a last result of 2 means Errato whatever the counts. Otherwise any
    // right answer means Esatto and any wrong one means Errato. A record with no answers is
    // MaiVisto even after being shown.
    const Caso casi[] = {
        {RecordStatistica(0, 0, 0, 0), Stato::MaiVisto},
        {RecordStatistica(3, 0, 0, 0), Stato::MaiVisto}, // shown, never answered
        {RecordStatistica(0, 0, 0, 2), Stato::Errato},   // marked by hand
        {RecordStatistica(4, 3, 1, 2), Stato::Errato},
        {RecordStatistica(4, 3, 1, 1), Stato::Esatto}, // mark removed
        {RecordStatistica(2, 2, 0, 0), Stato::Esatto},
        {RecordStatistica(2, 0, 2, 1), Stato::Errato}, // mark removed, never right
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CoperturaArgomenti::StatoDi(c.record), c.atteso)
            << c.record.nVisualizzate << c.record.nEsatte << c.record.nSbagliate << c.record.bnUltimoEsito;
}

TEST(CoperturaArgomenti, CountsEachTopicWithoutCancelledQuestions) {
    BancaProva banca({5, 5, 0, 0, 0, 0}); // question 4 of each topic is cancelled
    banca.ScriviStatistica(1, RecordStatistica(1, 1, 0, 0));
    banca.ScriviStatistica(2, RecordStatistica(2, 1, 1, 2));
    banca.ScriviStatistica(4, RecordStatistica(3, 3, 0, 0)); // cancelled: not counted
    banca.ScriviStatistica(7, RecordStatistica(1, 0, 1, 2));
    // With question 4 of each topic cancelled, topics 1 and 2 keep four questions each. Codes 1
    // and 2 are seen in topic 1 and code 7 in topic 2, so 3 of 8 questions are seen, which is 37.5
    // percent. All six topics are listed even when they are empty.
    const DatiProgressi dati = DatiProgressi::Carica(
        banca.Percorso("kap44b.dat"), banca.Percorso("kap44b.dat.rec"), banca.Percorso("kap44b.log"));
    const auto& argomenti = dati.Copertura().Argomenti();
    ASSERT_EQ(argomenti.size(), 6u);
    EXPECT_EQ(argomenti[0].nome, QStringLiteral("Argomento 1"));
    EXPECT_EQ(argomenti[0].maiViste, 2);
    EXPECT_EQ(argomenti[0].esatte, 1);
    EXPECT_EQ(argomenti[0].errate, 1);
    EXPECT_EQ(argomenti[1].maiViste, 3);
    EXPECT_EQ(argomenti[1].errate, 1);
    EXPECT_EQ(argomenti[2].Totale(), 0);
    EXPECT_EQ(dati.Copertura().Totale(), 8);
    EXPECT_EQ(dati.Copertura().Viste(), 3);
    EXPECT_DOUBLE_EQ(dati.Copertura().Percentuale(), 37.5);
}

TEST(CoperturaArgomenti, MissingFilesGiveAnUntouchedBankAndNoHistory) {
    BancaProva banca({5, 5, 0, 0, 0, 0});
    const DatiProgressi dati = DatiProgressi::Carica(
        banca.Percorso("kap44b.dat"), banca.Percorso("kap44b.dat.rec"), banca.Percorso("kap44b.log"));
    EXPECT_FALSE(QFile::exists(banca.Percorso("kap44b.dat.rec"))); // opened, never created
    EXPECT_EQ(dati.Copertura().Viste(), 0);
    EXPECT_EQ(dati.Copertura().Totale(), 8);
    EXPECT_TRUE(dati.Andamento().Giorni().empty());

    // Without a bank the total is 0, and the percentage then comes back as 0.
    const DatiProgressi senzaBanca = DatiProgressi::Carica(banca.Percorso("manca.dat"), QString(), QString());
    EXPECT_EQ(senzaBanca.Copertura().Totale(), 0);
    EXPECT_EQ(senzaBanca.Copertura().Percentuale(), 0.0);
}

TEST(CoperturaArgomenti, TheLogIsChartedByTopicOfTheBank) {
    BancaProva banca({5, 5, 0, 0, 0, 0});
    QFile log(banca.Percorso("kap44b.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("DOM:07/12/2026 10:00:00|0|kap44b.dat|0|0|False|True|0|0|1\r\n"
              "DOM:07/12/2026 10:00:05|1|1\r\n"
              "DOM:07/12/2026 10:00:09|6|0\r\n"
              "broken line\r\n"
              "DOM:07/12/2026 10:00:12|7|1\r\n"
              "RIS:07/12/2026 10:01:00|2|1|0|2\r\n");
    log.close();
    const DatiProgressi dati = DatiProgressi::Carica(
        banca.Percorso("kap44b.dat"), banca.Percorso("kap44b.dat.rec"), banca.Percorso("kap44b.log"));
    // Answer lines carry a code and a result. Code 1 right gives topic 1 100 percent, and code 6
    // wrong plus code 7 right give topic 2 50 percent. All lines share one day, so there is one
    // charted point.
    ASSERT_EQ(dati.Andamento().Giorni().size(), 1u);
    EXPECT_EQ(dati.Andamento().Percentuale(0, 1), 100.0);
    EXPECT_EQ(dati.Andamento().Percentuale(0, 2), 50.0);
    EXPECT_EQ(dati.Storia().risultati.size(), 1u);
    EXPECT_EQ(dati.Storia().righeIgnorate, 2);
}
