/*
 * Tests RevisioneTest over a four-question bank of three answers each, answered in SetUp as one
 * right, two wrong and one left blank. The tests check the rows built by DiTutto, the counts and
 * the filter of rows, the score text and log line under different rules, and which rows DaOffrire
 * offers for a finished or a stopped test.
 */
#include "BancaRunner.h"
#include "bank/DisplayOptions.h"
#include "trainer/RevisioneTest.h"

#include <gtest/gtest.h>

namespace {

using Esito = RigaRevisione::Esito;

// Question 1 right, 2 wrong, 3 not answered, 4 wrong; question 2 has a note with markup.
class RevisioneTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Four questions of three answers each; the vector is 0-based, so index 1 holds question
        // 2.
        std::vector<QuesitoProva> quesiti = BancaRunner::Semplici(4, 3);
        quesiti[1].testo = QStringLiteral("QUANTO FA &alpha;  PI&Ugrave;  UNO?");
        quesiti[1].risposte = {QStringLiteral("Due &amp; mezzo"), QStringLiteral("<u>Tre</u>")};
        m_banca = std::make_unique<BancaRunner>(quesiti, 3);
        // Question 2 is read from the document's list, which is 1-based.
        gDocumento->Quesiti()->Item(2)->SetNote(
            ModEncoding::EncodeText(QStringLiteral("Si veda <u>sopra</u>&deg;"), false));
        Rispondi(1, Corretta(1));
        // Corretta % 3 + 1 is always another letter in 1 to 3: a right answer of 3 becomes 1, and
        // 1 becomes 2.
        Rispondi(2, Corretta(2) % 3 + 1);
        Rispondi(4, Corretta(4) % 3 + 1);
    }
    // gMinuscolo is global, so it is reset here or the lower case would carry into later tests.
    void TearDown() override { gMinuscolo = false; }
    static qint32 Corretta(int posizione) { return gQuesiti->Item(posizione)->RispostaCorretta; }
    static void Rispondi(int posizione, qint32 lettera) { gQuesiti->Item(posizione)->RispostaData = lettera; }

    std::unique_ptr<BancaRunner> m_banca;
};

TEST_F(RevisioneTestTest, RowsOfAFinishedTestShowTheTextsAsTheTestWindowDoes) {
    gMinuscolo = true;
    const RevisioneTest revisione = RevisioneTest::DiTutto(*gQuesiti);
    ASSERT_EQ(revisione.Count(), 4);
    EXPECT_EQ(revisione.Esatte(), 1);
    EXPECT_EQ(revisione.Errate(), 2);
    EXPECT_EQ(revisione.NonDate(), 1);

    const RigaRevisione& errata = revisione.Righe()[1];
    EXPECT_EQ(errata.numero, 2);
    EXPECT_EQ(errata.idGazzetta, BancaRunner::IDGazzetta(2));
    EXPECT_EQ(errata.argomento, QStringLiteral("Argomento 3"));
    EXPECT_EQ(errata.domanda, gQuesiti->Item(2)->VisualDescrizione());
    // Lower case because gMinuscolo is set above, and the entity in the text is shown as its word.
    EXPECT_TRUE(errata.domanda.startsWith(QStringLiteral("Quanto fa alfa"))); // lower case, entity decoded
    EXPECT_EQ(errata.esito, Esito::Errata);
    EXPECT_EQ(errata.TestoEsito(), QStringLiteral("Errata"));
    // The letter comes from the 1-based answer number: 1 is A, 2 is B.
    EXPECT_EQ(errata.letteraCorretta, QString(QChar(u'A' + Corretta(2) - 1)));
    EXPECT_EQ(errata.rispostaCorretta, gQuesiti->Item(2)->VisualRisposta(Corretta(2)));
    EXPECT_EQ(errata.rispostaData, gQuesiti->Item(2)->VisualRisposta(Corretta(2) % 3 + 1));
    EXPECT_EQ(errata.nota, QStringLiteral("Si veda <<sopra>>°")); // the note displays like the question

    const RigaRevisione& nonData = revisione.Righe()[2];
    EXPECT_EQ(nonData.esito, Esito::NonData);
    EXPECT_TRUE(nonData.letteraData.isEmpty());
    EXPECT_TRUE(nonData.rispostaData.isEmpty());
    EXPECT_TRUE(nonData.nota.isEmpty());
    EXPECT_EQ(revisione.Righe()[0].esito, Esito::Esatta);

    // Visibili gives row indexes: all four rows, or, when asked, only those not answered right, so
    // row 0 drops out.
    EXPECT_EQ(revisione.Visibili(false), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(revisione.Visibili(true), (std::vector<int>{1, 2, 3}));
}

TEST_F(RevisioneTestTest, ScoreTextAndLogLineFollowTheRules) {
    const RevisioneTest revisione = RevisioneTest::DiTutto(*gQuesiti);
    RegolePunteggio regole;
    // Default rules: one point for the single right answer out of four questions.
    EXPECT_EQ(revisione.TestoPunteggio(regole), QStringLiteral("Punteggio: 1 su 4"));
    regole.PuntiErrata = -0.33;
    regole.PuntiNonData = 0.1;
    regole.SogliaSuperamento = 0.5;
    // 1 × 1 + 2 × (-0.33) + 1 × 0.1 = 1 - 0.66 + 0.1 = 0.44, below the pass mark of 0.5.
    EXPECT_EQ(revisione.TestoPunteggio(regole),
              QStringLiteral("Punteggio: 0,44 su 4 - soglia 0,5: non superato"));
    regole.SogliaSuperamento = 0.44;
    // A score equal to the pass mark counts as passed.
    EXPECT_EQ(revisione.TestoPunteggio(regole),
              QStringLiteral("Punteggio: 0,44 su 4 - soglia 0,44: superato"));
    // The log line holds the given time, then the right, wrong and unanswered counts, then the
    // score with a dot.
    EXPECT_EQ(revisione.RigaLog(regole, QStringLiteral("13/12/2026 10:15:03")),
              QStringLiteral("RIS:13/12/2026 10:15:03|1|2|1|0.44"));
}

TEST_F(RevisioneTestTest, AStoppedTestIsReviewedOverItsAnsweredQuestionsAndAnEmptyOneNotAtAll) {
    // A stopped test is reviewed over its answered questions only: 1, 2 and 4.
    const auto fermato = RevisioneTest::DaOffrire(*gQuesiti, false);
    ASSERT_TRUE(fermato);
    ASSERT_EQ(fermato->Count(), 3);
    EXPECT_EQ(fermato->Righe()[2].numero, 4); // positions kept
    EXPECT_EQ(fermato->NonDate(), 0);
    // A finished test is reviewed in full, including the unanswered question.
    EXPECT_EQ(RevisioneTest::DaOffrire(*gQuesiti, true)->Count(), 4);

    // Nothing is offered for an empty list, even when the test is finished.
    EXPECT_FALSE(RevisioneTest::DaOffrire(cQuesiti(), true)); // a resumed empty list
    // Clears every answer, so a stopped test has nothing to review.
    for (const QuesitoPtr& quesito : *gQuesiti)
        quesito->RispostaData = 0;
    EXPECT_FALSE(RevisioneTest::DaOffrire(*gQuesiti, false)); // closed before any answer
}

} // namespace
