/*
 * Exercises test assembly. PreparaTest and EseguiAssemblaggio build gQuesiti from a BancaProva
 * bank according to gIndiceArgomento, gOrdine, gNumeroQuesiti, gIDIniziale and gNonMescolare. They
 * open the statistics file as gRecordBase and append settings lines to the log. The helpers seed
 * statistics records and compare drawn codes and shown answers with the bank's own data, which
 * covers each ordering mode, the start number, the question limit and the failure paths.
 */
#include "BancaProva.h"

#include "bank/AnsiText.h"
#include "bank/BankErrors.h"
#include "bank/ModEncoding.h"
#include "bank/ModRandom.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"
#include "trainer/StatisticheNonAccessibili.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

// Pattern of the log timestamp: two digits, two digits and four digits joined by slashes, then the
// time as three two-digit groups.
const QString Data = QStringLiteral(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)");

std::set<int> Insieme(const std::vector<int>& v) {
    return {v.begin(), v.end()};
}

QString Assembla() {
    QString messaggio;
    PreparaTest(&messaggio);
    return messaggio;
}

// Every question of the test: no answer given, and the correct answer is still the text that the
// bank marks correct, wherever the shuffle put it.
void ControllaRisposte(const BancaProva& banca) {
    // Answers may be shuffled, so the right answer is checked by its text: the slot
    // RispostaCorretta must show the text the bank marks correct.
    for (const QuesitoPtr& q : *gQuesiti) {
        EXPECT_EQ(q->RispostaData, 0) << q->Codice;
        EXPECT_EQ(q->VisualRisposta(q->RispostaCorretta),
                  BancaProva::TestoRisposta(q->Codice, banca.CorrettaDi(q->Codice)))
            << q->Codice;
    }
}

cRecordSpec Record(qint32 visualizzate, qint32 sbagliate, qint32 esito) {
    cRecordSpec r;
    r.nVisualizzate = visualizzate;
    r.nSbagliate = sbagliate;
    r.bnUltimoEsito = esito;
    return r;
}

// Topic 2 holds the codes 13 to 72; its cancelled questions are those whose code ends in 1 or 6.
void StatisticheArgomento2(const BancaProva& banca) {
    // Every question of topic 2 starts at five displays and no mark, so only the overrides below
    // decide the order.
    for (int c = 13; c <= 72; ++c)
        banca.ScriviStatistica(c, Record(5, 0, 0));
    banca.ScriviStatistica(22, Record(3, 1, 2)); // marked wrong once
    banca.ScriviStatistica(33, Record(9, 5, 2)); // marked wrong five times
    banca.ScriviStatistica(27, Record(5, 4, 1)); // mark removed: ranks with the unmarked
    banca.ScriviStatistica(42, Record(0, 0, 0)); // never shown
    banca.ScriviStatistica(43, Record(1, 0, 0)); // shown once
    banca.ScriviStatistica(16, Record(0, 9, 2)); // cancelled, marked wrong: never drawn
}

std::vector<int> Primi(int n) {
    const auto codici = CodiciDi(*gQuesiti);
    // Takes at most n codes, so asking for more than the test holds stays within its end.
    return {codici.begin(), codici.begin() + std::min<qsizetype>(n, codici.size())};
}

} // namespace

TEST(Assemblaggio, CasualeTakesEveryQuestionOfTheTopicThatIsNotCancelled) {
    BancaProva banca;
    gIndiceArgomento = 2;
    EXPECT_TRUE(Assembla().isEmpty());
    EXPECT_EQ(Insieme(CodiciDi(*gQuesiti)), Insieme(banca.Codici(2)));
    EXPECT_EQ(gQuesiti->Count(), static_cast<int>(banca.Codici(2).size()));
    EXPECT_NE(CodiciDi(*gQuesiti), banca.Codici(2)) << "a random order, not the bank's";
    ControllaRisposte(banca);
    ASSERT_TRUE(gRecordBase && gRecordBase->Initialized());
    // The statistics file is laid out at 20 bytes per question of the bank.
    EXPECT_EQ(QFileInfo(banca.Percorso("kap44b.dat.rec")).size(), 20 * banca.Totale());
}

TEST(Assemblaggio, AnswersKeepTheBankOrderOnlyWhenAsked) {
    BancaProva banca;
    gIndiceArgomento = 1;
    gNonMescolare = true;
    Assembla();
    for (const QuesitoPtr& q : *gQuesiti) {
        EXPECT_EQ(q->RispostaCorretta, banca.CorrettaDi(q->Codice));
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(q->VisualRisposta(r), BancaProva::TestoRisposta(q->Codice, r));
    }

    gNonMescolare = false;
    Assembla();
    int spostate = 0;
    for (const QuesitoPtr& q : *gQuesiti) {
        QStringList testi;
        for (int r = 1; r <= 4; ++r)
            testi << q->VisualRisposta(r);
        // Counts questions whose first shown answer is no longer the bank's first.
        spostate += testi.at(0) != BancaProva::TestoRisposta(q->Codice, 1);
        testi.sort();
        QStringList attesi;
        for (int r = 1; r <= 4; ++r)
            attesi << BancaProva::TestoRisposta(q->Codice, r);
        EXPECT_EQ(testi, attesi) << "the shuffle is a permutation";
    }
    EXPECT_GT(spostate, 0);
    ControllaRisposte(banca);
}

TEST(Assemblaggio, StatisticsSequencesOrderByWrongMarksAndDisplays) {
    BancaProva banca;
    StatisticheArgomento2(banca);
    gIndiceArgomento = 2;
    const int attivi = static_cast<int>(banca.Codici(2).size());

    // Marked questions come first by wrong count: 33 with 5 before 22 with 1. The rest follow by
    // fewest displays: 42 with 0, then 43 with 1. Code 27, whose mark was removed, ranks among the
    // unmarked, and the cancelled 16 is never drawn.
    gOrdine = 1; // wrong answers first
    EXPECT_TRUE(Assembla().isEmpty());
    EXPECT_EQ(Primi(4), (std::vector<int>{33, 22, 42, 43}));
    EXPECT_EQ(gQuesiti->Count(), attivi);
    EXPECT_FALSE(gQuesiti->ItemByCodice(16));

    // Sorted by displays alone: 42 (0), 43 (1) and 22 (3) come first, and 33 (9) comes last.
    gOrdine = 2; // least shown first
    Assembla();
    EXPECT_EQ(Primi(3), (std::vector<int>{42, 43, 22}));
    EXPECT_EQ(CodiciDi(*gQuesiti).back(), 33);
    EXPECT_EQ(gQuesiti->Count(), attivi);

    // Only questions whose last result is 2 are kept, most wrong first. Code 27 and the cancelled
    // 16 are left out.
    gOrdine = 4; // wrong answers only
    Assembla();
    EXPECT_EQ(CodiciDi(*gQuesiti), (std::vector<int>{33, 22}));
    ControllaRisposte(banca);
}

TEST(Assemblaggio, WrongAnswersOnlyWithoutMarksIsEmpty) {
    BancaProva banca;
    gOrdine = 4;
    EXPECT_TRUE(Assembla().isEmpty());
    ASSERT_TRUE(gQuesiti);
    EXPECT_EQ(gQuesiti->Count(), 0);
}

// The start number counts from the topic's first official number, which the bank file gives: the sum
// stops at the largest number instead of wrapping round to the whole topic.
TEST(Assemblaggio, StartNumberPastTheLargestOfficialNumberStopsThere) {
    BancaProva banca;
    QStringList righe;
    for (int t = 1; t <= 6; ++t)
        righe << QStringLiteral("AM:Argomento %1").arg(t);
    righe << "QI:2147483600,1,1,1"
          << "QD:Domanda"
          << "R1:a"
          << "R2:b"
          << "R3:c"
          << "R4:d";
    for (QString& riga : righe)
        riga = ModEncoding::EncodeBankLine(riga);
    ASSERT_TRUE(AnsiText::WriteLinesAtomic(banca.Percorso("kap44b.dat"), righe));
    gOrdine = 3;
    gIndiceArgomento = 1;
    gIDIniziale = 100;
    Assembla();
    // A start of 100 added to the topic's first official number would pass the qint32 maximum, so
    // gIDIniziale is capped there and no question is at or past it.
    EXPECT_EQ(gIDIniziale, std::numeric_limits<qint32>::max());
    ASSERT_TRUE(gQuesiti);
    EXPECT_EQ(gQuesiti->Count(), 0);
}

TEST(Assemblaggio, OfficialOrderStartsAtTheChosenNumber) {
    BancaProva banca;
    gOrdine = 3;
    Assembla();
    EXPECT_EQ(CodiciDi(*gQuesiti), banca.Codici(0)) << "whole bank, official order, no cancelled";

    struct Caso {
        qint32 da;
        qint32 primoID;
    };
    // In topic 2, start 5 lands on official number 205 and start 250 on 250 itself. gIDIniziale is
    // rewritten to the first number used, and the numbers then rise strictly up to 260.
    for (const Caso caso : {Caso{5, 205}, Caso{250, 250}}) {
        gIndiceArgomento = 2;
        gIDIniziale = caso.da;
        Assembla();
        ASSERT_GT(gQuesiti->Count(), 0);
        EXPECT_EQ(gQuesiti->Item(1)->IDGazzetta, caso.primoID) << caso.da;
        EXPECT_EQ(gIDIniziale, caso.primoID);
        qint32 precedente = 0;
        for (const QuesitoPtr& q : *gQuesiti) {
            EXPECT_EQ(banca.ArgomentoDi(q->Codice), 2);
            EXPECT_FALSE(banca.Annullato(q->Codice));
            EXPECT_GT(q->IDGazzetta, precedente);
            precedente = q->IDGazzetta;
        }
        EXPECT_EQ(precedente, 260);
    }
}

TEST(Assemblaggio, ExamSimulationDrawsFromTheWholeBankAndDropsCancelled) {
    BancaProva banca;
    // The simulation ignores the topic. It draws at most gNumeroQuesiti distinct, non-cancelled
    // codes, spread over more than one topic.
    gOrdine = 5;
    gIndiceArgomento = 3; // ignored by the simulation
    gNumeroQuesiti = 100;
    EXPECT_TRUE(Assembla().isEmpty());
    const auto codici = CodiciDi(*gQuesiti);
    EXPECT_GT(codici.size(), 50u);
    EXPECT_LE(codici.size(), 100u);
    EXPECT_EQ(Insieme(codici).size(), codici.size());
    std::set<int> argomenti;
    for (int c : codici) {
        EXPECT_FALSE(banca.Annullato(c)) << c;
        argomenti.insert(banca.ArgomentoDi(c));
    }
    EXPECT_GT(argomenti.size(), 1u);
    ControllaRisposte(banca);
}

TEST(Assemblaggio, NumberKeepsTheFirstQuestionsAfterOrdering) {
    BancaProva banca;
    // The same seed gives the same order, so the 30-question test must be exactly the first 30
    // codes of the full one: the limit is applied after ordering.
    ModRandom::SetFixedSeed(7);
    Assembla();
    const auto tutti = CodiciDi(*gQuesiti);
    ASSERT_GT(tutti.size(), 30u);

    ModRandom::SetFixedSeed(7);
    gNumeroQuesiti = 30;
    Assembla();
    EXPECT_EQ(CodiciDi(*gQuesiti), std::vector<int>(tutti.begin(), tutti.begin() + 30));
}

TEST(Assemblaggio, StatisticsFileIsLaidDownOnceThenReopened) {
    BancaProva banca;
    Assembla();
    cRecordSpec visto;
    visto.nVisualizzate = 4;
    gRecordBase->WriteRecord(5, visto);

    // A second assembly reopens the existing statistics file instead of laying it down again, so
    // the record written for question 5 survives.
    Assembla();
    ASSERT_TRUE(gRecordBase->Initialized());
    EXPECT_EQ(gRecordBase->ReadRecord(5)->nVisualizzate, 4);
}

TEST(Assemblaggio, TopicIndexTheBankDoesNotHaveFails) {
    BancaProva banca;
    gIndiceArgomento = 7;
    EXPECT_THROW(PreparaTest(), BankError);
}

TEST(Assemblaggio, UnusableStatisticsFileFailsOnlyTheStatisticsSequences) {
    BancaProva banca;
    // A directory with the statistics file's name cannot be opened as a file.
    ASSERT_TRUE(QDir(banca.Cartella()).mkdir("kap44b.dat.rec")); // cannot be opened as a file
    // Orders 0 and 3 need no statistics and still assemble the whole bank. Orders 1, 2 and 4 throw
    // StatisticheNonAccessibili.
    for (const qint32 ordine : {0, 3}) {
        gOrdine = ordine;
        EXPECT_TRUE(Assembla().isEmpty()) << ordine;
        EXPECT_EQ(gQuesiti->Count(), static_cast<int>(banca.Codici(0).size())) << ordine;
    }
    for (const qint32 ordine : {1, 2, 4}) {
        gOrdine = ordine;
        EXPECT_THROW(Assembla(), StatisticheNonAccessibili) << ordine;
    }
    const Avviso avviso = AvvisoEstrazione(QStringLiteral("x"));
    EXPECT_EQ(avviso.titolo, "Provalto");
    EXPECT_EQ(avviso.icona, Avviso::Icona::Nessuna);
}

TEST(Assemblaggio, LogGetsOneSettingsLinePerStartedTest) {
    BancaProva banca;
    gIndiceArgomento = 2;
    gOrdine = 1;
    gNumeroQuesiti = 30;
    gOreLimite = 1;
    gMinutiLimite = 15;
    EseguiAssemblaggio();
    gOrdine = 3;
    gNonMescolare = true;
    gIDIniziale = 5;
    EseguiAssemblaggio();

    QFile log(banca.Percorso("kap44b.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString testo = QString::fromLatin1(log.readAll());
    // One CRLF-terminated DOM line per run. After the timestamp come the topic, the bank file, the
    // order, the count, two True/False flags, hours, minutes and the start number. The second line
    // shows order 3, gNonMescolare as True and start 5.
    const QRegularExpression atteso("^DOM:" + Data + R"(\|2\|kap44b\.dat\|1\|30\|False\|True\|1\|15\|1\r\n)" +
                                    "DOM:" + Data + R"(\|2\|kap44b\.dat\|3\|30\|True\|True\|1\|15\|5\r\n$)");
    EXPECT_TRUE(atteso.match(testo).hasMatch()) << testo.toStdString();
}

TEST(Assemblaggio, LogFailuresAreIgnoredAndAnswerLinesHaveThreeFields) {
    BancaProva banca;
    ASSERT_TRUE(QDir(banca.Cartella()).mkdir("kap44b.log"));
    // With a directory in the log's place, ScriviLog must return quietly and leave the directory
    // as it is.
    ScriviLog(QStringLiteral("DOM:x")); // must neither throw nor crash
    EXPECT_TRUE(QFileInfo(banca.Percorso("kap44b.log")).isDir());

    cQuesito q;
    q.Codice = 17;
    q.RispostaCorretta = 2;
    q.RispostaData = 2;
    // An answer line is the timestamp, the code, then 1 when RispostaData equals RispostaCorretta
    // and 0 otherwise.
    EXPECT_TRUE(QRegularExpression("^DOM:" + Data + R"(\|17\|1$)").match(RigaLogRisposta(q)).hasMatch());
    q.RispostaData = 3;
    EXPECT_TRUE(QRegularExpression("^DOM:" + Data + R"(\|17\|0$)").match(RigaLogRisposta(q)).hasMatch());
}
