#include "bank/AppPaths.h"
#include "bank/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder set by the test: everything is read and written there, unless the user folder
// is set apart.
class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolder(m_programma.path()); }
    void TearDown() override {
        AppPaths::SetUserFolder(QString());
        SetProgramFolder(QString());
    }
    QTemporaryDir m_programma;
    QTemporaryDir m_altro;
};

TEST_F(AppPathsTest, ATestFolderHoldsEverything) {
    EXPECT_TRUE(AppPaths::Portable());
    EXPECT_EQ(AppPaths::ReadOnlyFile("kap44b.dat"), m_programma.filePath("kap44b.dat"));
    EXPECT_EQ(AppPaths::WritableFile("kap44b.log"), m_programma.filePath("kap44b.log"));
    EXPECT_EQ(AppPaths::UserFolder(), m_programma.path());
}

TEST_F(AppPathsTest, TheUserFolderIsMadeOnFirstUse) {
    const QString cartella = m_altro.filePath("dati/Provalto");
    AppPaths::SetUserFolder(cartella);
    const QString statistiche = AppPaths::WritableFile("kap44b.dat.rec");
    EXPECT_EQ(statistiche, cartella + "/kap44b.dat.rec");
    EXPECT_TRUE(QDir(cartella).exists());
    QString errore;
    EXPECT_TRUE(AppPaths::PrepareUserFolder(&errore));
    EXPECT_TRUE(errore.isEmpty());
}

TEST_F(AppPathsTest, AFolderThatCannotBeMadeIsNamedInOneItalianSentence) {
    // A file where the folder (or its parent) should be.
    QFile occupa(m_altro.filePath("occupato"));
    ASSERT_TRUE(occupa.open(QIODevice::WriteOnly));
    occupa.close();
    for (const QString& cartella : {m_altro.filePath("occupato"), m_altro.filePath("occupato/Provalto")}) {
        AppPaths::SetUserFolder(cartella);
        QString errore;
        EXPECT_FALSE(AppPaths::PrepareUserFolder(&errore));
        EXPECT_EQ(errore, "Impossibile creare la cartella dei dati dell'utente \"" + cartella + "\".");
        // The callers' own opens then fail; nothing throws here.
        EXPECT_EQ(AppPaths::WritableFile("kap44b.log"), cartella + "/kap44b.log");
        EXPECT_FALSE(QFile(AppPaths::WritableFile("kap44b.log")).open(QIODevice::Append));
    }
}

} // namespace
