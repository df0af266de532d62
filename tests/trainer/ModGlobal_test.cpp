/*
 * Tests the shared globals of ModGlobal. It covers exam-set setup and clearing, the data-file
 * check in the program folder, the file names derived from gFileDati, and AzzeraStatoGlobale. The
 * fixture resets the globals before and after each test and clears the program folder, because
 * these values persist across tests in the same process.
 */
#include "bank/ProgramFolder.h"
#include "trainer/ModGlobal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ModGlobalTest : public ::testing::Test {
protected:
    void SetUp() override { AzzeraStatoGlobale(); }
    void TearDown() override {
        AzzeraStatoGlobale();
        SetProgramFolder(QString());
    }
};

} // namespace

TEST_F(ModGlobalTest, LoadingTheSetUpTwiceLeavesOneExamSetOfOneHour) {
    for (int load = 0; load < 2; ++load) {
        // Clearing before each setup keeps two loads from leaving two sets. The default set draws
        // 100 questions from topic 0 at difficulty 0, within one hour.
        AzzeraSetEsame();
        ImpostaSimulazioneEsame();
    }
    ASSERT_EQ(gSetsEsame.size(), 1u);
    EXPECT_EQ(gSetsEsame[0]->IDArgomento, 0);
    EXPECT_EQ(gSetsEsame[0]->Difficolta, 0);
    EXPECT_EQ(gSetsEsame[0]->NumeroDomande, 100);
    EXPECT_EQ(gOreEsame, 1);
    EXPECT_EQ(gMinutiEsame, 0);
}

TEST_F(ModGlobalTest, ExamSetsAccumulateUntilCleared) {
    // Sets are appended in call order, and AzzeraSetEsame empties them and zeroes the exam time as
    // well.
    ImpostaTempoEsame(2, 30);
    AggiungiSetEsame(3, 2, 10);
    AggiungiSetEsame(0, 1, 5);
    ASSERT_EQ(gSetsEsame.size(), 2u);
    EXPECT_EQ(gSetsEsame[1]->Difficolta, 1);
    EXPECT_EQ(gMinutiEsame, 30);
    AzzeraSetEsame();
    EXPECT_TRUE(gSetsEsame.empty());
    EXPECT_EQ(gOreEsame, 0);
    EXPECT_EQ(gMinutiEsame, 0);
}

TEST_F(ModGlobalTest, DataFileMustBeAFileInTheProgramFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetProgramFolder(dir.path());
    // EsisteFileDati is true only for a regular file named gFileDatiBase in the program folder. No
    // name, a missing file or a directory of that name all give false.
    EXPECT_FALSE(EsisteFileDati()); // no name yet: the folder itself does not count
    gFileDatiBase = QStringLiteral("kap44b.dat");
    EXPECT_FALSE(EsisteFileDati());
    QDir(dir.path()).mkdir("kap44b.dat");
    EXPECT_FALSE(EsisteFileDati());
    QDir(dir.path()).rmdir("kap44b.dat");
    QFile file(dir.filePath("kap44b.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(EsisteFileDati());
}

TEST_F(ModGlobalTest, FileNamesFollowTheBankInUse) {
    gFileDati = QStringLiteral("kap44b.dat");
    EXPECT_EQ(NomeFileStatistiche(), "kap44b.dat.rec");
    EXPECT_EQ(NomeFileLog(), "kap44b.log");
    // The statistics name appends .rec to the bank name, while the log name replaces only the last
    // suffix: altra.banca.dat becomes altra.banca.log.
    gFileDati = QStringLiteral("altra.banca.dat");
    EXPECT_EQ(NomeFileLog(), "altra.banca.log");
}

TEST_F(ModGlobalTest, ResetReturnsEveryFieldToItsStartValue) {
    gFileDati = "x";
    gMinuscolo = true;
    gOrdine = 5;
    gQuesitoIniziale = -1;
    gStampaInSospeso = true;
    gDocumento = std::make_shared<cDocumento>();
    gQuesiti = gDocumento->Quesiti();
    gRecordBase = std::make_shared<cRecordBase>();
    AggiungiSetEsame(0, 0, 1);
    // Each global set above must return to its empty, zero, false or null start value.
    AzzeraStatoGlobale();
    EXPECT_TRUE(gFileDati.isEmpty());
    EXPECT_FALSE(gMinuscolo);
    EXPECT_EQ(gOrdine, 0);
    EXPECT_EQ(gQuesitoIniziale, 0);
    EXPECT_FALSE(gStampaInSospeso);
    EXPECT_FALSE(gDocumento);
    EXPECT_FALSE(gQuesiti);
    EXPECT_FALSE(gRecordBase);
    EXPECT_TRUE(gSetsEsame.empty());
}
