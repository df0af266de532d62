/*
 * Checks the importer's catalog reader. The first test feeds an impCatalogo a catalog file with
 * good and bad lines, then checks the quiz file names, the contest list and the problem messages
 * it keeps. The second test checks that the static CaricaGlobali fills the global lists gFileQuiz
 * and gConcorsi from the catalog in the program folder. It changes process-wide state, so it
 * clears the program folder again at its end.
 */
#include "ImportFixture.h"
#include "bank/Edizione.h"
#include "bank/ProgramFolder.h"
#include "trainer/importer/ModImporter.h"
#include "trainer/importer/impCatalogo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(impCatalogo, ReadsSourceFilesAndContestsInOrderAndSkipsBadLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("importa.cat"));
    // Ten lines numbered from 1: the comment and blank lines are skipped silently; names with a
    // folder part are rejected; the contest lines need all three fields and a plain file name.
    ImportFixture::Scrivi(path, {
                                    QStringLiteral("# catalogo di prova"),
                                    QStringLiteral("FQ:7-Archivio_CulturaGenerale.pdf"),
                                    QString(),
                                    QStringLiteral("FQ: 7-Griglia_CulturaGenerale.pdf "),
                                    QStringLiteral("FQ:../../etc/passwd"),
                                    QStringLiteral("FQ:sotto/cartella.pdf"),
                                    QStringLiteral("CC:7;Concorso 7 - Assistente;crc7.dat"),
                                    QStringLiteral("CC:8;senza file"),
                                    QStringLiteral("CC:9;Concorso 9;..\\fuori.dat"),
                                    QStringLiteral("XX:qualcosa"),
                                });
    impCatalogo catalogo;
    ASSERT_TRUE(catalogo.Carica(path));
    // The name written with blanks around it is kept, trimmed, so only the two plain names pass.
    ASSERT_EQ(catalogo.FileQuiz().size(), 2u);
    EXPECT_EQ(catalogo.FileQuiz()[0].NomeFile, QStringLiteral("7-Archivio_CulturaGenerale.pdf"));
    EXPECT_EQ(catalogo.FileQuiz()[1].NomeFile, QStringLiteral("7-Griglia_CulturaGenerale.pdf"));
    ASSERT_EQ(catalogo.Concorsi().size(), 1u);
    EXPECT_EQ(catalogo.Concorsi()[0].Codice, QStringLiteral("7"));
    EXPECT_EQ(catalogo.Concorsi()[0].Descrizione, QStringLiteral("Concorso 7 - Assistente"));
    EXPECT_EQ(catalogo.Concorsi()[0].NomeFile, QStringLiteral("crc7.dat"));
    // Problem numbers count every line of the file, the comment and the blank line included, so
    // "../../etc/passwd" is riga 5 and "XX:qualcosa" riga 10.
    EXPECT_EQ(catalogo.Problemi(),
              (QStringList{QStringLiteral("riga 5: nome di file non valido"),
                           QStringLiteral("riga 6: nome di file non valido"),
                           QStringLiteral("riga 8: concorso non valido (codice;descrizione;file)"),
                           QStringLiteral("riga 9: concorso non valido (codice;descrizione;file)"),
                           QStringLiteral("riga 10: riga non riconosciuta")}));
}

TEST(impCatalogo, AMissingCatalogBesideTheProgramLeavesBothListsEmpty) {
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    // Stale entries are loaded first, so the test can see that a missing catalog empties both
    // lists instead of leaving them, and still counts as success.
    gFileQuiz = {cFileQuiz{QStringLiteral("vecchio.pdf")}};
    gConcorsi = {cConcorso{QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("y")}};
    EXPECT_TRUE(impCatalogo::CaricaGlobali());
    EXPECT_TRUE(gFileQuiz.empty());
    EXPECT_TRUE(gConcorsi.empty());

    ImportFixture::Scrivi(dir.filePath(QLatin1String(Edizione::CatalogoImportatore)),
                          {QStringLiteral("FQ:1-Archivio_Attitudinali.pdf")});
    EXPECT_TRUE(impCatalogo::CaricaGlobali());
    ASSERT_EQ(gFileQuiz.size(), 1u);
    EXPECT_EQ(gFileQuiz[0].NomeFile, QStringLiteral("1-Archivio_Attitudinali.pdf"));
    // Resets the process-wide program folder so later tests don't read this temporary directory.
    SetProgramFolder(QString());
}
