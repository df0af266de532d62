/*
 * Tests StimaEsame, which estimates an exam score by simulating 10000 exams from a document, a
 * history record per question code, exam sets, scoring rules and a seed. Probabilita turns one
 * question's history into the chance of a right answer; Calcola draws the sets' questions, scores
 * them under the rules and reports the mean, the middle 90% of scores and the chance of reaching
 * the pass mark; Descrizione renders these figures as Italian lines.
 */
#include "BancaProva.h"
#include "bank/cDocumento.h"
#include "trainer/StimaEsame.h"

#include <gtest/gtest.h>

namespace {

// A history with the given counts of right and wrong answers, each of them counted as a view.
cRecordSpec Storia(int esatte, int errate) {
    cRecordSpec r;
    r.nVisualizzate = esatte + errate;
    r.nEsatte = esatte;
    r.nSbagliate = errate;
    return r;
}

// An exam set of the given number of questions drawn from one topic and difficulty; the fixture
// uses 0 and 0 for the whole bank.
SetEsamePtr Set(qint32 argomento, qint32 difficolta, qint32 quanti) {
    auto set = std::make_shared<cSetEsame>();
    set->IDArgomento = argomento;
    set->Difficolta = difficolta;
    set->NumeroDomande = quanti;
    return set;
}

RegolePunteggio Regole(double esatta, double errata, std::optional<double> soglia) {
    RegolePunteggio regole;
    regole.PuntiEsatta = esatta;
    regole.PuntiErrata = errata;
    regole.SogliaSuperamento = soglia;
    return regole;
}

// The test bank (420 questions of 4 answers, one in five cancelled) with one history for all.
class StimaEsameProva : public ::testing::Test {
protected:
    void SetUp() override { m_documento.LoadFromText(m_banca.Percorso("kap44b.dat")); }

    std::vector<cRecordSpec> Tutte(const cRecordSpec& record) const {
        // One record for each code from 0 to Totale, so that a question's code indexes its own
        // record.
        return std::vector<cRecordSpec>(static_cast<size_t>(m_banca.Totale() + 1), record);
    }
    // Questions per exam-simulation test: 100 drawn from the whole bank, the cancelled ones dropped.
    double QuesitiAttesi() const {
        // With one question in five cancelled, 100 × 336 / 420 = 80.
        return 100.0 * static_cast<double>(m_banca.Codici(0).size()) / m_banca.Totale();
    }

    BancaProva m_banca;
    cDocumento m_documento;
    const std::vector<SetEsamePtr> m_simulazione{Set(0, 0, 100)};
};

} // namespace

TEST(StimaEsame, ChanceOfARightAnswerIsTheSmoothedShare) {
    struct Caso {
        int esatte, errate, risposte;
        double atteso;
    };
    // The cases fit (esatte + 2/risposte) / (esatte + errate + 2): two imagined answers at the
    // odds of a blind guess.
    const Caso casi[] = {
        {0, 0, 4, 0.25}, // unseen: a coin toss among four answers
        {0, 0, 3, 1.0 / 3.0},
        {3, 1, 4, (3 + 0.5) / (4 + 2.0)},
        {10, 10, 2, 0.5},
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(StimaEsame::Probabilita(Storia(c.esatte, c.errate), c.risposte), c.atteso, 1e-12)
            << c.esatte << "/" << c.errate;
    // Long histories move the chance close to their own share: 1000.5 / 1002 is above 0.998.
    EXPECT_GT(StimaEsame::Probabilita(Storia(1000, 0), 4), 0.998);
    EXPECT_LT(StimaEsame::Probabilita(Storia(0, 1000), 4), 0.001);
    // (2 + 0.5) / (2 + 2) = 0.625, already well above a guess among four answers.
    EXPECT_GT(StimaEsame::Probabilita(Storia(2, 0), 4), 0.6); // a few answers already count
}

TEST_F(StimaEsameProva, KnownHistoriesGiveKnownEstimates) {
    const double n = QuesitiAttesi(); // 80
    struct Caso {
        const char* nome;
        cRecordSpec storia;
        RegolePunteggio regole;
        double media;
        double probabilita;
    };
    // Always right scores n and always reaches 60; always wrong averages -0.25 × n and never
    // reaches 1; unseen questions are guessed, so the mean is n / 4 = 20, far below 60.
    const Caso casi[] = {
        {"all right", Storia(5000, 0), Regole(1, 0, 60), n, 1.0},
        {"all wrong", Storia(0, 5000), Regole(1, -0.25, 1), -0.25 * n, 0.0},
        {"unseen", Storia(0, 0), Regole(1, 0, 60), 0.25 * n, 0.0},
    };
    for (const Caso& c : casi) {
        // The seed is fixed, so the figures stay the same from run to run.
        const auto stima = StimaEsame::Calcola(m_documento, Tutte(c.storia), m_simulazione, c.regole, 7);
        // The number of simulations is fixed, whatever the history.
        EXPECT_EQ(stima.simulazioni, 10000) << c.nome;
        EXPECT_NEAR(stima.quesitiMedi, n, 0.2) << c.nome;
        EXPECT_NEAR(stima.media, c.media, 0.3) << c.nome;
        ASSERT_TRUE(stima.probabilita) << c.nome;
        EXPECT_NEAR(*stima.probabilita, c.probabilita, 0.001) << c.nome;
    }
}

TEST_F(StimaEsameProva, HalfAndHalfIsCentredWithABinomialSpread) {
    const auto stima =
        StimaEsame::Calcola(m_documento, Tutte(Storia(5000, 5000)), m_simulazione, Regole(1, 0, 40), 11);
    const double n = QuesitiAttesi();
    EXPECT_NEAR(stima.media, n / 2, 0.3);
    // Right answers ~ Binomial(80, 1/2) (sd 4.5) plus the spread of the cancelled questions drawn:
    // 90% of the tests within about 1.645 sd of the centre.
    EXPECT_NEAR(stima.media - stima.minimo, 8, 2);
    EXPECT_NEAR(stima.massimo - stima.media, 8, 2);
    ASSERT_TRUE(stima.probabilita);
    EXPECT_GT(*stima.probabilita, 0.45);
    EXPECT_LT(*stima.probabilita, 0.65);
}

TEST_F(StimaEsameProva, TheSeedPinsTheFiguresAndNoPassMarkGivesNoChance) {
    const auto storia = Tutte(Storia(3, 2));
    // The same seed gives the same figures, and another seed moves the mean only slightly.
    const auto a = StimaEsame::Calcola(m_documento, storia, m_simulazione, Regole(1, -0.33, std::nullopt), 3);
    const auto b = StimaEsame::Calcola(m_documento, storia, m_simulazione, Regole(1, -0.33, std::nullopt), 3);
    const auto c = StimaEsame::Calcola(m_documento, storia, m_simulazione, Regole(1, -0.33, std::nullopt), 4);
    EXPECT_EQ(a.media, b.media);
    EXPECT_EQ(a.minimo, b.minimo);
    EXPECT_EQ(a.massimo, b.massimo);
    EXPECT_NE(a.media, c.media);
    EXPECT_NEAR(a.media, c.media, 0.3);
    // Without a pass mark there is no chance to report.
    EXPECT_FALSE(a.probabilita);
}

TEST_F(StimaEsameProva, SetsDrawByTopicAndDifficultyAndAQuestionCountsOnce) {
    // Topic 1: 12 questions, 2 cancelled. Topic 2, difficulty 2: 16 questions, none cancelled.
    struct Caso {
        const char* nome;
        std::vector<SetEsamePtr> sets;
        double quesiti;
    };
    // Asking 100 from topic 1 yields its 10 questions that are not cancelled; 5 more from topic 2
    // make 15; the same 12 asked twice still count 10; a set of 0 draws none.
    const Caso casi[] = {
        {"one topic", {Set(1, 0, 100)}, 10},
        {"topic and difficulty", {Set(1, 0, 100), Set(2, 2, 5)}, 15},
        {"the same questions twice", {Set(1, 0, 12), Set(1, 0, 12)}, 10},
        {"no questions", {Set(1, 0, 0)}, 0},
    };
    // Topic 1 always right, everything else always wrong.
    auto storia = Tutte(Storia(0, 5000));
    // The questions of topic 1 get an always-right history.
    for (int codice : m_banca.Codici(1, true))
        storia[static_cast<size_t>(codice)] = Storia(5000, 0);
    for (const Caso& c : casi) {
        const auto stima = StimaEsame::Calcola(m_documento, storia, c.sets, Regole(1, 0, 10), 5);
        EXPECT_EQ(stima.quesitiMedi, c.quesiti) << c.nome;
        // Only topic 1 is right, at one point each, and topic 2's always-wrong answers score 0, so
        // the score is the count of topic 1 questions, at most 10.
        EXPECT_NEAR(stima.media, std::min(c.quesiti, 10.0), 0.05) << c.nome;
    }
}

TEST(StimaEsame, DescriptionInItalianForm) {
    StimaEsame::Risultato stima;
    stima.simulazioni = 10000;
    stima.quesitiMedi = 99.6;
    stima.media = 63.456;
    stima.minimo = 55.2;
    stima.massimo = 71;
    stima.probabilita = 0.7234;
    // 10000 shows a thousands dot, 99.6 becomes about 100, 63.456 becomes 63,46 and 0.7234 becomes
    // 72,3%.
    const QStringList righe = StimaEsame::Descrizione(stima, Regole(1, -0.33, 60));
    EXPECT_EQ(righe,
              (QStringList{
                  QStringLiteral(
                      "Stima su 10.000 simulazioni d'esame di circa 100 quesiti (esatta 1, errata -0,33)."),
                  QStringLiteral("Punteggio atteso: 63,46"),
                  QStringLiteral("Nel 90% delle simulazioni: da 55,2 a 71"),
                  QStringLiteral("Probabilità di raggiungere la soglia di 60: 72,3%"),
              }));
    // Without a chance, the fourth line says that no pass mark is set.
    stima.probabilita.reset();
    EXPECT_TRUE(StimaEsame::Descrizione(stima, Regole(1, 0, std::nullopt))
                    .at(3)
                    .startsWith(QStringLiteral("Soglia di superamento non impostata")));
    // An estimate over no questions has only its first line.
    stima.quesitiMedi = 0;
    EXPECT_EQ(StimaEsame::Descrizione(stima, Regole(1, 0, 60)).size(), 1);
}
