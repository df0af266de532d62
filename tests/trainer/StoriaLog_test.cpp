/*
 * Tests StoriaLog, which reads a log's bytes into answer lines (DOM) and result lines (RIS) and
 * counts the lines it ignores, and AndamentoGiornaliero, which groups answers by day, for the
 * whole bank and for each topic, and gives each day's share of right answers. An answer's topic is
 * looked up by its code in a table that starts at code 0.
 */
#include "trainer/AndamentoGiornaliero.h"
#include "trainer/StoriaLog.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

QByteArray Log(const QList<QByteArray>& righe) {
    // Joins the lines with CR LF and ends the last one too, so that line end adds no extra line.
    return righe.join("\r\n") + "\r\n";
}

RispostaLog Risposta(const QDate& giorno, qint32 codice, bool esatta) {
    // The day is stored as its Julian day number.
    return {static_cast<qint32>(giorno.toJulianDay()), codice, esatta};
}

} // namespace

TEST(StoriaLog, ReadsAnswersAndResultsAndSkipsEverythingElse) {
    // The first line, of ten fields, opens a test and is not read as an answer.
    const StoriaLog storia = StoriaLog::Leggi(Log({
        "DOM:12/12/2026 09:00:00|0|kap44b.dat|5|100|False|True|1|0|1", // a started test
        "DOM:12/12/2026 09:00:10|17|1",
        "DOM:12/12/2026 09:00:20|752|0",
        "RIS:12/12/2026 09:30:00|23|6|1|21.02",
        "garbage \xff\xfe",
        "",
        "DOM:",
        "DOM:31/02/2026 09:00:00|5|1", // no such day
        "DOM:12/12/2026 25:00:00|5|1", // no such hour
        "DOM:12/12/2026 09:00|5|1",    // short time
        "DOM:12/12/2026 09:00:30|0|1", // no question 0
        "DOM:12/12/2026 09:00:30|x5|1",
        "DOM:12/12/2026 09:00:30|5|2",          // neither right nor wrong
        "DOM:12/12/2026 09:00:30|5|1|extra",    // a later version's longer line
        "RIS:12/12/2026 09:30:00|23|6|1|21,02", // a comma is not the log's form
        "RIS:12/12/2026 09:30:00|23|6|1",
        "RIS:12/12/2026 09:30:00|23|-6|1|20",
        "RIS:12/12/2026 09:30:00|23|6|1|nan",
        "dom:12/12/2026 09:00:30|5|1",
        "DOM:13/12/2026 08:00:00|3|1",
    }));
    // Only the answers to questions 17, 752 and 3 are read.
    ASSERT_EQ(storia.risposte.size(), 3u);
    EXPECT_EQ(storia.risposte[0].codice, 17);
    EXPECT_TRUE(storia.risposte[0].esatta);
    EXPECT_EQ(storia.risposte[0].giorno, QDate(2026, 12, 12).toJulianDay());
    EXPECT_EQ(storia.risposte[1].codice, 752);
    EXPECT_FALSE(storia.risposte[1].esatta);
    EXPECT_EQ(storia.risposte[2].giorno, QDate(2026, 12, 13).toJulianDay());
    // Only the first RIS line, with four fields after the time and a dot decimal, is read.
    ASSERT_EQ(storia.risultati.size(), 1u);
    const RisultatoLog& r = storia.risultati[0];
    EXPECT_EQ(r.quando, QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0)));
    EXPECT_EQ(r.esatte, 23);
    EXPECT_EQ(r.errate, 6);
    EXPECT_EQ(r.nonDate, 1);
    EXPECT_DOUBLE_EQ(r.punteggio, 21.02);
    // 20 lines, 4 read; the other 16, including the test-opening line and the empty one, count as
    // ignored.
    EXPECT_EQ(storia.righeIgnorate, 16);
}

TEST(StoriaLog, AcceptsLineFeedsAndAMissingLastLineEnd) {
    const StoriaLog storia =
        StoriaLog::Leggi("DOM:01/03/2026 10:00:00|4|1\nRIS:01/03/2026 10:05:00|1|0|0|-0.33");
    ASSERT_EQ(storia.risposte.size(), 1u);
    ASSERT_EQ(storia.risultati.size(), 1u);
    EXPECT_DOUBLE_EQ(storia.risultati[0].punteggio, -0.33);
    EXPECT_EQ(storia.righeIgnorate, 0);
}

TEST(StoriaLog, AMissingLogIsAnEmptyHistory) {
    // A log that cannot be found gives an empty history.
    const StoriaLog storia = StoriaLog::Carica(QStringLiteral("/nonexistent/kap44b.log"));
    EXPECT_TRUE(storia.risposte.empty());
    EXPECT_TRUE(storia.risultati.empty());
}

TEST(AndamentoGiornaliero, KeepsTheLastDaysOfActivityOldestFirst) {
    // 35 days of activity with gaps, one answer each; the clock was put back once (day 3 after 4).
    std::vector<RispostaLog> risposte;
    // The answers fall on every other day from 1 January, day 0 to day 68; even values of g are
    // right.
    const QDate inizio(2026, 1, 1);
    for (int g = 0; g < 35; ++g)
        risposte.push_back(Risposta(inizio.addDays(g * 2), 1, g % 2 == 0));
    // Puts the last two days out of order; the days still come out oldest first.
    std::swap(risposte[33], risposte[34]);
    // Code 1 is of topic 1, out of a single topic.
    const AndamentoGiornaliero andamento(risposte, {0, 1}, 1);
    ASSERT_EQ(andamento.Giorni().size(), 30u);
    // Of the 35 days only the last 30 are kept, g from 5 to 34, so the oldest is day 10.
    EXPECT_EQ(andamento.Giorni().front().data, inizio.addDays(10));
    EXPECT_EQ(andamento.Giorni().back().data, inizio.addDays(68));
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(andamento.Giorni()[static_cast<size_t>(i)].totali[0], 1) << i;
    // The oldest day kept is g = 5, which was answered wrong.
    EXPECT_EQ(andamento.Percentuale(0, 0), 0.0); // odd days of the series were answered wrong
    EXPECT_EQ(andamento.Percentuale(1, 0), 100.0);
}

TEST(AndamentoGiornaliero, CountsTheWholeBankAndEachTopic) {
    const QDate lunedi(2026, 12, 7), martedi(2026, 12, 8);
    // Questions 1 and 2 are of topic 1, question 3 of topic 2; question 9 is not in the bank.
    const std::vector<qint32> argomentoDi{0, 1, 1, 2};
    // Code 9 lies outside the topic table.
    const std::vector<RispostaLog> risposte{
        Risposta(lunedi, 1, true),  Risposta(lunedi, 2, false),  Risposta(lunedi, 3, true),
        Risposta(lunedi, 9, true),  Risposta(martedi, 3, false), Risposta(martedi, 3, true),
        Risposta(martedi, 3, true), Risposta(martedi, 3, false),
    };
    // Monday: three right of four for the bank, since code 9 counts there too, one of two for
    // topic 1 and one of one for topic 2; Tuesday: two of four, all of topic 2.
    const AndamentoGiornaliero andamento(risposte, argomentoDi, 2);
    ASSERT_EQ(andamento.Giorni().size(), 2u);
    struct Caso {
        int giorno, argomento;
        std::optional<double> atteso;
    };
    // A day with no answers in a topic, a day past the last one and a topic past the count all
    // give no value.
    const Caso casi[] = {
        {0, 0, 75.0},         {0, 1, 50.0}, {0, 2, 100.0},        {1, 0, 50.0},
        {1, 1, std::nullopt}, {1, 2, 50.0}, {2, 0, std::nullopt}, {0, 3, std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(andamento.Percentuale(c.giorno, c.argomento), c.atteso) << c.giorno << " " << c.argomento;
    // The answer to code 9 still counts in the whole-bank total.
    EXPECT_EQ(andamento.Giorni()[0].totali[0], 4);
}

TEST(AndamentoGiornaliero, NoAnswersNoDays) {
    // With no answers there are no days, so no value exists even for day 0.
    const AndamentoGiornaliero andamento({}, {0}, 6);
    EXPECT_TRUE(andamento.Giorni().empty());
    EXPECT_EQ(andamento.Percentuale(0, 0), std::nullopt);
}
