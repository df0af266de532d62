/*
 * Tests the two statistics resets on a record file. Each reset acts only on the questions in the
 * given list and leaves the others as they were. The fixture writes three records with known
 * counts and lists questions 1 and 2.
 */
#include "bank/BankErrors.h"
#include "trainer/ModStatistiche.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Stato {
    qint32 vis, esatte, sbagliate, esito;
};

class ModStatisticheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_base.CreateNew(m_dir.filePath("kap.rec")));
        const Stato iniziali[] = {{5, 3, 2, 2}, {4, 4, 0, 1}, {7, 1, 6, 2}};
        for (int codice = 1; codice <= 3; ++codice) {
            m_banca.Add(codice);
            cRecordSpec r;
            r.nVisualizzate = iniziali[codice - 1].vis;
            // Each record also has one skipped answer, so the full reset can be seen clearing it.
            r.nTralasciate = 1;
            r.nEsatte = iniziali[codice - 1].esatte;
            r.nSbagliate = iniziali[codice - 1].sbagliate;
            r.bnUltimoEsito = iniziali[codice - 1].esito;
            m_base.WriteRecord(codice, r);
        }
        // The window lists a selection: questions 1 and 2 only.
        m_elenco.AddObject(m_banca.Item(1));
        m_elenco.AddObject(m_banca.Item(2));
    }
    Stato Letto(qint32 codice) {
        const auto r = m_base.ReadRecord(codice);
        return {r->nVisualizzate, r->nEsatte, r->nSbagliate, r->bnUltimoEsito};
    }

    QTemporaryDir m_dir;
    cRecordBase m_base;
    cQuesiti m_banca;
    cQuesiti m_elenco;
};

void AttesoUguale(const Stato& letto, const Stato& atteso) {
    EXPECT_EQ(letto.vis, atteso.vis);
    EXPECT_EQ(letto.esatte, atteso.esatte);
    EXPECT_EQ(letto.sbagliate, atteso.sbagliate);
    EXPECT_EQ(letto.esito, atteso.esito);
}

} // namespace

TEST_F(ModStatisticheTest, ResetClearsOnlyTheListedQuestions) {
    ModStatistiche::AzzeraStatistiche(m_base, m_elenco);
    // The full reset zeroes shown, right, wrong and last result, plus skipped, for the listed
    // questions.
    AttesoUguale(Letto(1), {0, 0, 0, 0});
    AttesoUguale(Letto(2), {0, 0, 0, 0});
    EXPECT_EQ(m_base.ReadRecord(1)->nTralasciate, 0);
    AttesoUguale(Letto(3), {7, 1, 6, 2});
}

TEST_F(ModStatisticheTest, WrongAnswerResetRemovesOnlyTheMarkOfListedQuestions) {
    ModStatistiche::AzzeraRisposteErrate(m_base, m_elenco);
    // Only the last-result field of question 1 changes, from 2 to 1. Question 2 already had 1 and
    // is unchanged, and the counts stay.
    AttesoUguale(Letto(1), {5, 3, 2, 1});
    AttesoUguale(Letto(2), {4, 4, 0, 1});
    AttesoUguale(Letto(3), {7, 1, 6, 2});
}

TEST_F(ModStatisticheTest, ClosedFileFails) {
    m_base.CloseRecordBase();
    // On a closed record file, both resets throw BadFile.
    EXPECT_THROW(ModStatistiche::AzzeraStatistiche(m_base, m_elenco), BadFile);
    EXPECT_THROW(ModStatistiche::AzzeraRisposteErrate(m_base, m_elenco), BadFile);
}
