/*
 * Checks how the trainer behaves when the user data folder cannot be created because a plain file
 * sits where its parent directory should be. The fixture points AppPaths at that folder before
 * each test and clears it afterwards. Each test then drives one path: the problem message, a full
 * test answered through TestRunner, or the print-preparation command line. Each ends by confirming
 * that neither the statistics file nor the log appeared beside the bank.
 */
#include "BancaProva.h"

#include "bank/AppPaths.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"
#include "trainer/PreparaStampaCli.h"
#include "trainer/TestRunner.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A user data folder that cannot be made (a file stands where it should be): the program says so
// once, runs and prints tests, and writes no statistics and no test log anywhere.
class CartellaUtenteBloccata : public ::testing::Test {
protected:
    void SetUp() override {
        // Creating the empty file "occupato" first makes "occupato/Provalto" impossible to create,
        // because its parent is a file and not a directory.
        QFile occupa(m_banca.Percorso("occupato"));
        ASSERT_TRUE(occupa.open(QIODevice::WriteOnly));
        m_cartella = m_banca.Percorso("occupato/Provalto");
        AppPaths::SetUserFolder(m_cartella);
    }
    // Resetting to an empty folder keeps the blocked path out of later tests, since SetUserFolder
    // changes a setting shared by the whole process.
    void TearDown() override { AppPaths::SetUserFolder(QString()); }

    bool NessunFileDiStatistiche() const {
        return !QFileInfo::exists(m_banca.Percorso("kap44b.dat.rec")) &&
               !QFileInfo::exists(m_banca.Percorso("kap44b.log"));
    }

    BancaProva m_banca{{4, 4, 4, 4, 4, 4}};
    QString m_cartella;
};

TEST_F(CartellaUtenteBloccata, TheMessageNamesTheFolder) {
    EXPECT_EQ(ProblemaCartellaUtente(),
              "Impossibile creare la cartella dei dati dell'utente \"" + m_cartella +
                  "\". Le statistiche e il registro dei test non verranno scritti.");
    // Once the folder points at a usable directory, the same call reports no problem.
    AppPaths::SetUserFolder(m_banca.Cartella());
    EXPECT_EQ(ProblemaCartellaUtente(), QString());
}

TEST_F(CartellaUtenteBloccata, TheTestRunsWithoutStatisticsAndWithoutFurtherMessages) {
    EseguiAssemblaggio();
    EXPECT_EQ(gRecordBase, nullptr);
    ASSERT_GT(gQuesiti->Count(), 0);
    TestRunner runner(gQuesiti, gRecordBase);
    // Avanza returns the next position to show, and 0 once none is left. Answering
    // RispostaCorretta - 1 gives every question its right answer, so NumEsatte must equal the
    // question count.
    for (int posizione = runner.Avanza(); posizione != 0; posizione = runner.Avanza()) {
        runner.MostraQuesito(posizione, false);
        runner.Rispondi(runner.QuesitoCorrente()->RispostaCorretta - 1);
    }
    EXPECT_EQ(runner.NumEsatte(), gQuesiti->Count());
    EXPECT_FALSE(runner.CambiaContrassegno());
    EXPECT_FALSE(runner.PrelevaErroreStatistiche().has_value());
    EXPECT_TRUE(NessunFileDiStatistiche());
}

TEST_F(CartellaUtenteBloccata, PrintPreparationSaysItOnceAndStillWritesTheHandOff) {
    QString out, err;
    QTextStream sOut(&out), sErr(&err);
    const QString file = m_banca.Percorso("stampa.tmp");
    EXPECT_EQ(PreparaStampaCli().Run({"--prepara-stampa", file}, sOut, sErr), 0) << err.toStdString();
    // The error stream must hold the folder message exactly once, followed by a newline.
    EXPECT_EQ(err, ProblemaCartellaUtente() + "\n");
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_TRUE(NessunFileDiStatistiche());
}

} // namespace
