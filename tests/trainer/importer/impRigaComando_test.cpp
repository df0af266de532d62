/*
 * Tests the command-line front end of the importer. A fixture gives each test a program folder of
 * its own. Esegui builds an impRigaComando, applies an optional converter path and a server,
 * captures standard output and standard error into strings through QTextStream, and returns the
 * exit status with both texts. The cases cover a folder import with its registration for the
 * trainer, errors in arguments and input, the notice for replaced characters, downloading the
 * catalog's files from a local HTTP server with and without a fault, and the help text.
 */
#include "ImportFixture.h"
#include "ServerHttpLocale.h"
#include "bank/AnsiText.h"
#include "bank/Edizione.h"
#include "bank/ModEncoding.h"
#include "bank/ProgramFolder.h"
#include "bank/cDocumento.h"
#include "trainer/importer/impRigaComando.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Esito {
    int stato;
    QString out;
    QString err;
};

// Every case runs with a program folder of its own, where registered contests land.
class RigaComando : public ::testing::Test {
protected:
    // The program folder is process-wide state, so TearDown clears it for the tests that follow.
    void SetUp() override { SetProgramFolder(m_programma.path()); }
    void TearDown() override { SetProgramFolder(QString()); }

    Esito Esegui(const QStringList& argomenti, const QString& convertitore = QString(),
                 const QString& server = QString()) {
        Esito esito{0, {}, {}};
        QTextStream out(&esito.out);
        QTextStream err(&esito.err);
        impRigaComando comando;
        // The converter is set only when one is given; the server is always set, and by default it
        // is empty.
        if (!convertitore.isEmpty()) {
            comando.SetConvertitore(convertitore);
        }
        comando.SetServer(server);
        comando.SetLimiteInattivita(2);
        esito.stato = comando.Run(argomenti, out, err);
        return esito;
    }
    QString Programma(const QString& nome) const { return m_programma.filePath(nome); }

    QTemporaryDir m_programma;
};

} // namespace

TEST_F(RigaComando, ImportsAFolderListsEachBankAndRegistersItForTheTrainer) {
    QTemporaryDir dir;
    ImportFixture::ScriviConcorso(dir.path(), 3, 2);
    const Esito esito = Esegui({dir.path()});
    EXPECT_EQ(esito.stato, 0) << esito.err.toStdString();
    // 2 questions in each of three kinds gives 6 in all. The output is one line per bank, then the
    // folder where contests are registered.
    EXPECT_EQ(esito.out,
              dir.filePath(QStringLiteral("crc3.txt")) +
                  QStringLiteral(": 6 quesiti (Cultura generale 2, Test attitudinali 2, Test "
                                 "professionali 2) - Concorso 3 per esami a 100 posti di assistente\n"
                                 "concorsi registrati per l'allenamento in ") +
                  Programma(QStringLiteral("concorsi")) + QLatin1Char('\n'));
    // Each of the three 2-question grids reports a count of 3 on standard error.
    EXPECT_EQ(esito.err.count(QStringLiteral("provalto-import: risp.tot.count.error: 3\n")), 3);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("crc3.txt"))));

    // The trainer's copy is encoded, as the trainer reads banks, and listed in its catalog.
    QStringList catalogo;
    ASSERT_TRUE(AnsiText::ReadLines(Programma(QStringLiteral("concorsi/crc.con")), catalogo));
    EXPECT_EQ(catalogo, QStringList{QStringLiteral("3;Concorso 3 per esami a 100 posti di assistente")});
    cDocumento banca;
    // The registered copy is crc3.dat under "concorsi" in the program folder, and its texts are
    // stored encoded.
    banca.LoadFromText(Programma(QStringLiteral("concorsi/crc3.dat")));
    ASSERT_EQ(banca.Quesiti()->Count(), 6);
    EXPECT_EQ(banca.Quesiti()->Item(1)->VisualDescrizione(), QStringLiteral("Domanda CG-1"));
    EXPECT_TRUE(ModEncoding::IsEncodedText(banca.Quesiti()->Item(1)->Descrizione()));
}

TEST_F(RigaComando, BadInputEndsWithStatusOneAndAMessageAndRegistersNothing) {
    QTemporaryDir dir;
    ImportFixture::ScriviConcorso(dir.path(), 4, 2);
    QFile::remove(dir.filePath(QStringLiteral("4-Griglia_Attitudinali.pdf.txt")));
    QTemporaryDir letteraErrata;
    ImportFixture::ScriviConcorso(letteraErrata.path(), 5, 2);
    ImportFixture::Scrivi(letteraErrata.filePath(QStringLiteral("5-Griglia_Professionali.pdf.txt")),
                          {QStringLiteral("0001 A"), QStringLiteral("0002 X")});
    // "vuota" is an empty folder, so "--da-pdf" finds no PDF in it.
    const QString vuota = dir.filePath(QStringLiteral("vuota"));
    QDir().mkpath(vuota);
    struct Caso {
        QStringList argomenti;
        QString messaggio;
    };
    const std::vector<Caso> casi = {
        {{}, QStringLiteral("nessuna cartella indicata")},
        {{QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("argomenti non previsti")},
        {{QStringLiteral("--da-pdf")}, QStringLiteral("--da-pdf richiede una cartella")},
        {{QStringLiteral("--scarica")}, QStringLiteral("--scarica richiede la cartella")},
        {{dir.path()}, QStringLiteral("4-Griglia_Attitudinali.pdf.txt\": file non trovato.")},
        {{letteraErrata.path()},
         QStringLiteral("5-Griglia_Professionali.pdf.txt\", riga 2: la risposta del quesito 2 è \"X\"")},
        {{QStringLiteral("--da-pdf"), vuota, dir.path()}, QStringLiteral("nessun file PDF in ")},
        {{QStringLiteral("--da-pdf"), dir.filePath(QStringLiteral("assente"))},
         QStringLiteral("la cartella non esiste")},
    };
    // Every bad case exits with status 1 and writes the program's prefix, then the reason, on
    // standard error.
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.argomenti.join(QLatin1Char(' ')).toStdString());
        const Esito esito = Esegui(caso.argomenti);
        EXPECT_EQ(esito.stato, 1);
        EXPECT_TRUE(esito.err.startsWith(QStringLiteral("provalto-import: ")));
        EXPECT_TRUE(esito.err.contains(caso.messaggio)) << esito.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("crc4.txt"))));
    EXPECT_FALSE(QFile::exists(letteraErrata.filePath(QStringLiteral("crc5.txt"))));
    // No case created the "concorsi" folder, so nothing was registered.
    EXPECT_FALSE(QFile::exists(Programma(QStringLiteral("concorsi"))));

    // With a PDF in the folder, the run goes past the PDF check and fails on the converter path
    // given, which does not exist.
    ImportFixture::ScriviBytes(vuota + QStringLiteral("/1-Archivio_Attitudinali.pdf"), "%PDF-1.4");
    const Esito senzaConvertitore = Esegui({QStringLiteral("--da-pdf"), vuota, dir.path()},
                                           dir.filePath(QStringLiteral("converter.bin")));
    EXPECT_EQ(senzaConvertitore.stato, 1);
    EXPECT_TRUE(senzaConvertitore.err.contains(QStringLiteral("convertitore non trovato")));
}

TEST_F(RigaComando, ReplacedCharactersAreToldOnStandardError) {
    QTemporaryDir dir;
    ImportFixture::ScriviConcorso(dir.path(), 6, 1);
    QStringList righe = ImportFixture::RigheArchivio({}, QStringLiteral("T"), QStringLiteral("BANCA-DATI"));
    righe << QStringLiteral("0001. Quanto vale π?") << QStringLiteral("A) 3") << QStringLiteral("B) 4")
          << QStringLiteral("C) 5");
    const QString archivio = dir.filePath(QStringLiteral("6-Archivio_Attitudinali.pdf.txt"));
    ImportFixture::Scrivi(archivio, righe);
    const Esito esito = Esegui({dir.path()});
    EXPECT_EQ(esito.stato, 0) << esito.err.toStdString();
    EXPECT_TRUE(esito.err.contains(QStringLiteral("provalto-import: 1 caratteri dei quesiti non esistono")));
    EXPECT_TRUE(esito.err.contains(QStringLiteral("nel file \"%1\", riga 11.").arg(archivio)))
        << esito.err.toStdString();
}

TEST_F(RigaComando, DownloadsTheCatalogsFilesAndStopsAtTheFirstFailure) {
    QTemporaryDir sito;
    // The files sit under binary/Intranet/bacheca on the local site, and the names come from the
    // importer catalog in the program folder.
    const QString bacheca = sito.filePath(QStringLiteral("binary/Intranet/bacheca"));
    QDir().mkpath(bacheca);
    const QStringList nomi{QStringLiteral("7-Archivio_CulturaGenerale.pdf"),
                           QStringLiteral("7-Griglia_CulturaGenerale.pdf"), QStringLiteral("8-Archivio.pdf")};
    for (const QString& nome : nomi) {
        ImportFixture::ScriviBytes(bacheca + QLatin1Char('/') + nome, "%PDF-1.4 " + nome.toUtf8());
    }
    QStringList catalogo;
    for (const QString& nome : nomi) {
        catalogo << QStringLiteral("FQ:") + nome;
    }
    ImportFixture::Scrivi(Programma(QLatin1String(Edizione::CatalogoImportatore)), catalogo);
    const QString destinazione = Programma(QStringLiteral("scaricati"));

    {
        ServerHttpLocale server(sito.path());
        ASSERT_TRUE(server.Avviato()) << server.Errore().toStdString();
        const Esito esito = Esegui({QStringLiteral("--scarica"), destinazione}, QString(), server.Server());
        EXPECT_EQ(esito.stato, 0) << esito.err.toStdString();
        EXPECT_EQ(esito.out, QStringLiteral("Documento 1 di 3: 7-Archivio_CulturaGenerale.pdf scaricato\n"
                                            "Documento 2 di 3: 7-Griglia_CulturaGenerale.pdf scaricato\n"
                                            "Documento 3 di 3: 8-Archivio.pdf scaricato\n"));
        for (const QString& nome : nomi) {
            QByteArray scaricato;
            ASSERT_TRUE(AnsiText::ReadBytes(destinazione + QLatin1Char('/') + nome, scaricato));
            EXPECT_EQ(scaricato, "%PDF-1.4 " + nome.toUtf8());
        }
    }

    QDir(destinazione).removeRecursively();
    // The "corto" fault hits only the second name: it announces 100000 bytes, sends 5000, then
    // closes the connection.
    ServerHttpLocale guasto(sito.path(), QStringLiteral("corto"), nomi[1]);
    ASSERT_TRUE(guasto.Avviato()) << guasto.Errore().toStdString();
    const Esito esito = Esegui({QStringLiteral("--scarica"), destinazione}, QString(), guasto.Server());
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.out, QStringLiteral("Documento 1 di 3: 7-Archivio_CulturaGenerale.pdf scaricato\n"));
    // The sizes in the message use dots as thousands separators.
    EXPECT_EQ(esito.err,
              QStringLiteral("provalto-import: Errore in download del file 7-Griglia_CulturaGenerale.pdf "
                             "(trasferimento interrotto dopo 5.000 di 100.000 byte)\n"));
    // The third file is never requested, and no partial or hidden file is left for the second, so
    // only the first download remains.
    EXPECT_EQ(QDir(destinazione).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("7-Archivio_CulturaGenerale.pdf")});
}

TEST_F(RigaComando, HelpIsItalianAndDescribesEveryForm) {
    // Help exits with status 0 and writes to standard output, not standard error.
    const Esito esito = Esegui({QStringLiteral("--help")});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_TRUE(esito.out.startsWith(QStringLiteral("Uso:\n")));
    EXPECT_TRUE(esito.out.contains(QStringLiteral("provalto-import CARTELLA\n")));
    EXPECT_TRUE(
        esito.out.contains(QStringLiteral("provalto-import --da-pdf CARTELLA_PDF [CARTELLA_LAVORO]")));
    EXPECT_TRUE(esito.out.contains(QStringLiteral("provalto-import --scarica CARTELLA")));
}
