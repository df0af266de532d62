/*
 * Tests how cQuesiti::GetRandomized picks and orders questions. Without a strategy it keeps every
 * question that is not cancelled, ordered by random keys. A cMISorter builds each key from the
 * question's record in a cRecordBase, and a cEsaSorter from a cSetEsame block; a key of _SKIP_
 * leaves the question out. Results hold the same question objects as the source. The fixture fixes
 * ModRandom's seed so the random parts repeat, and clears it afterwards, while GetSorted orders by
 * text instead.
 */
#include "bank/ModRandom.h"
#include "bank/cArgomento.h"
#include "bank/cEsaSorter.h"
#include "bank/cMISorter.h"
#include "bank/cQuesiti.h"
#include "bank/cRecordBase.h"
#include "bank/cSetEsame.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

std::vector<int> Codici(const cQuesiti& quesiti) {
    std::vector<int> codici;
    for (const QuesitoPtr& q : quesiti)
        codici.push_back(q->Codice);
    return codici;
}

// Questions 1..n; the listed codes are cancelled.
std::shared_ptr<cQuesiti> Quesiti(int n, std::set<int> annullati = {}) {
    auto quesiti = std::make_shared<cQuesiti>();
    for (int c = 1; c <= n; ++c)
        quesiti->Add(c)->Difficolta = annullati.count(c) ? 9 : 1;
    return quesiti;
}

// The cases below show how esito works: 2 marks a question answered wrong, 1 a mark that was
// removed, and 0 no mark.
cRecordSpec Record(qint32 visualizzate, qint32 sbagliate, qint32 esito) {
    cRecordSpec r;
    r.nVisualizzate = visualizzate;
    r.nSbagliate = sbagliate;
    r.bnUltimoEsito = esito;
    return r;
}

// A statistics file in a temporary folder, open, with the given records.
class FileStatistiche {
public:
    // CreateNew must succeed before WriteRecord is called. Each record is written at its question
    // code, and codes never written read back as zeros.
    explicit FileStatistiche(const std::vector<std::pair<int, cRecordSpec>>& records) {
        EXPECT_TRUE(m_base.CreateNew(m_cartella.filePath("prova.rec")));
        for (const auto& [codice, record] : records)
            m_base.WriteRecord(codice, record);
    }
    cRecordBase* Base() { return &m_base; }

private:
    // Declared before m_base so the folder outlives the open file, because members are destroyed
    // in reverse order.
    QTemporaryDir m_cartella;
    cRecordBase m_base;
};

class Estrazione : public ::testing::Test {
protected:
    void SetUp() override { ModRandom::SetFixedSeed(11); }
    void TearDown() override { ModRandom::ClearFixedSeed(); }
};

} // namespace

TEST_F(Estrazione, WithoutStrategyDrawsEveryQuestionNotCancelledSharingTheObjects) {
    const auto sorgente = Quesiti(40, {3, 17});
    QString errore;
    const auto estratti = sorgente->GetRandomized(nullptr, &errore);
    EXPECT_TRUE(errore.isEmpty());
    // Forty questions less the cancelled 3 and 17 leave 38.
    ASSERT_EQ(estratti->Count(), 38);
    std::set<int> visti;
    for (const QuesitoPtr& q : *estratti) {
        EXPECT_EQ(q.get(), sorgente->ItemByCodice(q->Codice).get()) << "the same object, not a copy";
        visti.insert(q->Codice);
    }
    EXPECT_EQ(visti.size(), 38u);
    EXPECT_FALSE(visti.count(3) || visti.count(17));

    std::set<std::vector<int>> ordini{Codici(*estratti)};
    for (quint64 seme : {1, 2, 3})
        ordini.insert((ModRandom::SetFixedSeed(seme), Codici(*sorgente->GetRandomized(nullptr))));
    EXPECT_GT(ordini.size(), 1u) << "the order comes from the random keys";

    // When every question is cancelled, the result is empty.
    EXPECT_EQ(Quesiti(3, {1, 2, 3})->GetRandomized(nullptr)->Count(), 0);
}

TEST(MISorter, KeysFollowTheStatistics) {
    FileStatistiche file(
        {{1, Record(10, 3, 2)}, {2, Record(4, 0, 0)}, {3, Record(4, 2, 1)}, {4, Record(2, 1, 2)}});
    const auto quesiti = Quesiti(5, {4});
    struct Caso {
        bool primaErrate;
        bool soloErrate;
        int codice;
        const char* chiave;
    };
    // Keys sort ascending as text. With PrimaErrate, a question marked wrong gets 0, then 500000
    // less its wrong answers in six digits, then its displays in seven: record 1 gives 0, 499997,
    // 0000010. Other questions get 1 and six zeros before the displays. Without PrimaErrate the
    // displays come first, followed by seven zeros.
    const Caso casi[] = {
        {true, false, 1, "04999970000010"},  // marked wrong: half a million less the wrong answers
        {true, false, 2, "10000000000004"},  // unmarked after the marked ones
        {true, false, 3, "10000000000004"},  // mark removed counts as unmarked
        {true, false, 5, "10000000000000"},  // beyond the written records: zeros
        {false, false, 1, "00000100000000"}, // least shown: displays only
        {false, false, 2, "00000040000000"}, {true, true, 1, "04999970000010"},
        {true, true, 2, "_SKIP_"},  // wrong answers only
        {false, true, 3, "_SKIP_"}, // SoloErrate wins over PrimaErrate
        {true, false, 4, "_SKIP_"}, // cancelled, even when marked wrong
        {false, false, 4, "_SKIP_"},
    };
    for (const Caso& caso : casi) {
        cMISorter sorter;
        sorter.RecordBase = file.Base();
        sorter.PrimaErrate = caso.primaErrate;
        sorter.SoloErrate = caso.soloErrate;
        EXPECT_EQ(sorter.GetOrder(*quesiti->ItemByCodice(caso.codice)), QString::fromLatin1(caso.chiave))
            << caso.codice << " " << caso.primaErrate << caso.soloErrate;
    }
}

TEST_F(Estrazione, WrongAnswersFirstThenFewerDisplays) {
    FileStatistiche file({{1, Record(3, 1, 2)},
                          {2, Record(9, 5, 2)},
                          {3, Record(1, 0, 0)},
                          {4, Record(0, 0, 0)},
                          {5, Record(2, 0, 1)},
                          {6, Record(0, 7, 2)}});
    const auto sorgente = Quesiti(6, {6});
    cMISorter sorter;
    sorter.RecordBase = file.Base();
    sorter.PrimaErrate = true;
    // Marked questions come first, the one with more wrong answers first: 2 with five before 1
    // with one. Then come the unmarked ones by fewest displays, 4, 3, 5, while 6 is cancelled.
    EXPECT_EQ(Codici(*sorgente->GetRandomized(&sorter)), (std::vector<int>{2, 1, 4, 3, 5}));

    sorter.PrimaErrate = false;
    // Displays alone decide the order: 0, 1, 2, 3 and 9 for codes 4, 3, 5, 1 and 2.
    EXPECT_EQ(Codici(*sorgente->GetRandomized(&sorter)), (std::vector<int>{4, 3, 5, 1, 2}));

    sorter.PrimaErrate = true;
    sorter.SoloErrate = true;
    // SoloErrate keeps only the questions marked wrong.
    EXPECT_EQ(Codici(*sorgente->GetRandomized(&sorter)), (std::vector<int>{2, 1}));
}

TEST_F(Estrazione, WrongAnswersOnlyWithoutMarksIsEmpty) {
    FileStatistiche file({{1, Record(3, 2, 1)}, {2, Record(1, 0, 0)}});
    cMISorter sorter;
    sorter.RecordBase = file.Base();
    sorter.PrimaErrate = true;
    sorter.SoloErrate = true;
    QString errore;
    // No record is marked wrong, so nothing qualifies. An empty result here is not treated as an
    // error.
    EXPECT_EQ(Quesiti(4)->GetRandomized(&sorter, &errore)->Count(), 0);
    EXPECT_TRUE(errore.isEmpty());
}

TEST_F(Estrazione, ExamBlockAdmitsItsTopicAndDifficultyCancelledIncluded) {
    auto argomento3 = std::make_shared<cArgomento>();
    argomento3->Codice = 3;
    auto argomento1 = std::make_shared<cArgomento>();
    argomento1->Codice = 1;
    auto sorgente = std::make_shared<cQuesiti>();
    const struct {
        int codice;
        std::shared_ptr<cArgomento> argomento;
        int difficolta;
    } righe[] = {
        {1, argomento3, 1}, {2, argomento1, 1}, {3, argomento3, 9}, {4, argomento3, 2}, {5, nullptr, 1}};
    for (const auto& riga : righe) {
        auto q = sorgente->Add(riga.codice);
        q->SetArgomento(riga.argomento);
        q->Difficolta = riga.difficolta;
    }

    struct Caso {
        cSetEsame set;
        std::set<int> attesi;
    };
    // The first two values are the topic code and the difficulty, where 0 means any. Cancelled
    // question 3 is admitted when it matches, unlike in a draw with no strategy.
    const Caso casi[] = {
        {{3, 0, 10}, {1, 3, 4}},       // the topic, cancelled one included
        {{3, 2, 10}, {4}},             // and the difficulty
        {{0, 1, 10}, {1, 2, 5}},       // any topic, also a question without one
        {{0, 0, 10}, {1, 2, 3, 4, 5}}, // everything
        {{5, 0, 10}, {}},
    };
    for (const Caso& caso : casi) {
        cEsaSorter sorter;
        sorter.SetEsame = &caso.set;
        const auto codici = Codici(*sorgente->GetRandomized(&sorter));
        EXPECT_EQ(std::set<int>(codici.begin(), codici.end()), caso.attesi) << caso.set.IDArgomento;
        // GetOrder alone decides membership: question 1 gets _SKIP_ exactly when it is left out.
        EXPECT_EQ(sorter.GetOrder(*sorgente->Item(1)) == "_SKIP_", caso.attesi.count(1) == 0);
    }
    cSetEsame tutti;
    cEsaSorter sorter;
    sorter.SetEsame = &tutti;
    EXPECT_EQ(sorter.GetOrder(*sorgente->Item(1)), "00000010000001");
}

TEST_F(Estrazione, FailingStrategyGivesTheMessageAndAnEmptyResult) {
    cRecordBase chiuso;
    cMISorter sorter;
    // A cRecordBase that was never opened makes the strategy fail. GetRandomized then returns an
    // empty selection and writes the message into errore.
    sorter.RecordBase = &chiuso;
    sorter.PrimaErrate = true;
    QString errore;
    EXPECT_EQ(Quesiti(5)->GetRandomized(&sorter, &errore)->Count(), 0);
    const QString atteso = QStringLiteral(
        "ERRORE IN ESTRAZIONE DEI QUESITI (\"Nome o numero di file non valido\").\r\n"
        "\r\n"
        "Questo errore potrebbe essere causato dalla mancanza di alcuni componenti di sistema.\r\n"
        "Provare a scaricare e installare questo aggiornamento:\r\n"
        "\r\n"
        "    https://www.provalto.example/runtime/mdac_typ.exe\r\n"
        "\r\n"
        "Dopo l'installazione provare a eseguire nuovamente Provalto senza reinstallarlo.");
    EXPECT_EQ(errore, atteso);

    errore.clear();
    // A null RecordBase also fails, with the same opening to its message.
    sorter.RecordBase = nullptr;
    EXPECT_EQ(Quesiti(2)->GetRandomized(&sorter, &errore)->Count(), 0);
    EXPECT_TRUE(errore.startsWith("ERRORE IN ESTRAZIONE DEI QUESITI (\""));
}

TEST(GetSorted, OrdersByTheFirst127CharactersInLowerCase) {
    auto sorgente = std::make_shared<cQuesiti>();
    // Only the first 127 characters count, and case is ignored. The order is ALFA, beta, Delta,
    // Gamma, then the two long texts, and cancelled question 6 stays in.
    const QByteArray lungo(127, 'm');
    const std::pair<int, QByteArray> testi[] = {{1, "Gamma"}, {2, "beta"},      {3, lungo + "z"},
                                                {4, "ALFA"},  {5, lungo + "a"}, {6, "Delta"}};
    for (const auto& [codice, testo] : testi) {
        auto q = sorgente->Add(codice);
        q->SetDescrizione(testo);
        q->Difficolta = codice == 6 ? 9 : 1; // cancelled ones stay
    }
    // 3 and 5 differ only after the 127th character: equal keys keep their order.
    EXPECT_EQ(Codici(*sorgente->GetSorted()), (std::vector<int>{4, 2, 6, 1, 3, 5}));
}
