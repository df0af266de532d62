// Real components: PDF files written here, converted by the built converter.bin (poppler's
// pdftotext), imported, checked and encoded by the built tools; downloads from a web server on
// 127.0.0.1.
#include "ImportFixture.h"
#include "PdfFixture.h"
#include "ServerHttpLocale.h"
#include "bank/AnsiText.h"
#include "bank/Edizione.h"
#include "bank/ProgramFolder.h"
#include "bank/cDocumento.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"
#include "trainer/importer/impConvertitore.h"
#include "trainer/importer/impRigaComando.h"
#include "trainer/importer/impScaricatore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ImportFixture;

namespace {

// PROVALTO_BIN_DIR is a compile definition naming the folder of the built tools; the paths to
// converter.bin, provalto-import and provalto-bank are all built from it.
const QString BinDir = QStringLiteral(PROVALTO_BIN_DIR);

QString Convertitore() {
    return BinDir + QStringLiteral("/converter.bin");
}

// Runs a built tool; returns its exit status (-1 when it did not start) and its merged output.
int Esegui(const QString& programma, const QStringList& argomenti, QString* uscita = nullptr) {
    QProcess processo;
    // The output is merged so that the single string handed back, and printed on a failed
    // assertion, holds the tool's error messages as well.
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programma, argomenti);
    // Waits up to 10 s for the start and 120 s for the end; if either wait runs out, the call
    // returns -1 without reading any output.
    if (!processo.waitForStarted(10000) || !processo.waitForFinished(120000)) {
        return -1;
    }
    if (uscita) {
        *uscita = QString::fromUtf8(processo.readAll());
    }
    // A crash gives -1, because after an abnormal exit the exit code carries no meaning.
    return processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
}

// The archive of one kind with one question whose text and answer run over two lines and carry
// accents and a typographic apostrophe, followed by `quanti` generated questions.
QStringList ArchivioConAccenti(int tipo, int quanti) {
    // Indexed by `tipo`, so only kinds 0 to 2 are valid.
    const char* sigle[] = {"CG", "ATT", "PRO"};
    QStringList righe = RigheArchivio(Quesiti(quanti, QLatin1String(sigle[tipo])),
                                      QStringLiteral("Concorso pubblico n. 7 per esami"),
                                      QStringLiteral("a 40 posti di assistente"));
    // Finds the generated first question, for example "0001. Domanda CG-1", which becomes the
    // first of two text lines.
    const int primo = righe.indexOf(QStringLiteral("0001. Domanda %1-1").arg(QLatin1String(sigle[tipo])));
    righe[primo] = QStringLiteral("0001. Perché l’attività %1 della").arg(QLatin1String(sigle[tipo]));
    righe.insert(primo + 1, QStringLiteral("commissione è così?"));
    // After the insert at primo + 1, answer A sits at primo + 2, so this line lands right after
    // "A) Risposta A CG-1" and continues that answer.
    righe.insert(primo + 3, QStringLiteral("seguito della risposta A"));
    return righe;
}

// The six PDF files of contest 7 in `cartella`; returns their names.
QStringList ScriviPdfConcorso(const QString& cartella, int quanti) {
    QStringList nomi;
    // Repeated at the top of every archive page after the first, like the page headings of the
    // examining body.
    const QStringList testata{QString::fromUtf8(Edizione::IntestazionePaginaEnte),
                              QStringLiteral("CODICE CONCORSO: 7")};
    for (int tipo = 0; tipo < 3; ++tipo) {
        // chopped(4) drops ".txt" from the suffix, so "-Archivio_CulturaGenerale.pdf.txt" gives
        // the file name "7-Archivio_CulturaGenerale.pdf".
        const QString archivio = QStringLiteral("7") + SuffissoArchivio(tipo).chopped(4);
        const QString griglia = QStringLiteral("7") + SuffissoGriglia(tipo).chopped(4);
        PdfFixture::ScriviPdf(cartella + QLatin1Char('/') + archivio,
                              PdfFixture::Impagina(ArchivioConAccenti(tipo, quanti), 55, testata));
        PdfFixture::ScriviPdf(cartella + QLatin1Char('/') + griglia,
                              PdfFixture::Impagina(RigheGriglia(Quesiti(quanti, QString())), 55, {}));
        nomi << archivio << griglia;
    }
    return nomi;
}

} // namespace

TEST(ConvertitoreReale, PdfFilesOfAContestBecomeABankThatChecksCleanAndLoadsEncoded) {
    ASSERT_TRUE(QFile::exists(Convertitore()));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pdf"));
    const QString lavoro = dir.filePath(QStringLiteral("conscal"));
    QDir().mkpath(pdf);
    // With 120 questions an archive has over 480 lines, so at 55 lines per page each archive PDF
    // runs to several pages.
    ScriviPdfConcorso(pdf, 120); // several pages per archive

    // A portable copy of the tool and its converter: what it registers for the trainer stays here.
    const QString programma = dir.filePath(QStringLiteral("programma"));
    QDir().mkpath(programma);
    for (const char* nome : {"provalto-import", "converter.bin"}) {
        ASSERT_TRUE(QFile::copy(BinDir + QLatin1Char('/') + QLatin1String(nome),
                                programma + QLatin1Char('/') + QLatin1String(nome)));
    }
    ScriviBytes(programma + QStringLiteral("/portable"), "");

    QString uscita;
    // Imports the PDF folder into the work folder; on failure the tool's output is printed.
    ASSERT_EQ(Esegui(programma + QStringLiteral("/provalto-import"),
                     {QStringLiteral("--da-pdf"), pdf, lavoro}, &uscita),
              0)
        << uscita.toStdString();
    // 360 is three kinds times 120 questions.
    EXPECT_TRUE(uscita.contains(QStringLiteral("crc7.txt: 360 quesiti (Cultura generale 120, "
                                               "Test attitudinali 120, Test professionali 120)")))
        << uscita.toStdString();
    EXPECT_TRUE(QFile::exists(programma + QStringLiteral("/concorsi/crc7.dat")));

    const QString banca = lavoro + QStringLiteral("/crc7.txt");
    ASSERT_EQ(Esegui(BinDir + QStringLiteral("/provalto-bank"),
                     {QStringLiteral("check"), QStringLiteral("--topics"), QStringLiteral("3"), banca},
                     &uscita),
              0)
        << uscita.toStdString();
    const QString dati = dir.filePath(QStringLiteral("crc7.dat"));
    // Writes the encoded bank to the root of the temporary folder, which becomes the program
    // folder for the test assembly below.
    ASSERT_EQ(Esegui(BinDir + QStringLiteral("/provalto-bank"), {QStringLiteral("encode"), banca, dati}), 0);

    cDocumento documento;
    documento.LoadFromText(dati);
    ASSERT_EQ(documento.Quesiti()->Count(), 360);
    // Items are numbered from 1.
    const auto primo = documento.Quesiti()->Item(1);
    // The two text lines of the first question are joined by one space, with the accents and the
    // typographic apostrophe intact.
    EXPECT_EQ(primo->VisualDescrizione(), QStringLiteral("Perché l’attività CG della commissione è così?"));
    EXPECT_EQ(primo->VisualRisposta(1), QStringLiteral("Risposta A CG-1 seguito della risposta A"));
    const auto ultimo = documento.Quesiti()->Item(360);
    // The last item is question 120 of the professional archive; IDGazzetta keeps its number
    // within that archive.
    EXPECT_EQ(ultimo->IDGazzetta, 120);
    EXPECT_EQ(ultimo->Argomento()->Descrizione, QStringLiteral("Test professionali"));
    EXPECT_EQ(ultimo->VisualDescrizione(), QStringLiteral("Domanda PRO-120"));
    // Quesiti sets the letter to 'A' + 120 % 3, which is 'A', so the expected index is 120 % 3 + 1
    // = 1.
    EXPECT_EQ(ultimo->RispostaCorretta, 120 % 3 + 1);

    // The trainer's assembly draws a test from it: 30 random questions of the second topic.
    SetProgramFolder(dir.path());
    gFileDati = QStringLiteral("crc7.dat");
    gIndiceArgomento = 2;
    gOrdine = 0;
    gNumeroQuesiti = 30;
    // PreparaTest reads the globals set above and fills gQuesiti.
    PreparaTest();
    ASSERT_TRUE(gQuesiti);
    EXPECT_EQ(gQuesiti->Count(), 30);
    for (const auto& quesito : *gQuesiti) {
        EXPECT_EQ(quesito->Argomento()->Descrizione, QStringLiteral("Test attitudinali"));
        EXPECT_TRUE(quesito->VisualRisposta(quesito->RispostaCorretta).contains(QStringLiteral("Risposta")));
    }
    // Clears the trainer's globals and the program folder so later tests in the same process do
    // not see this bank.
    gQuesiti.reset();
    gDocumento.reset();
    gRecordBase.reset();
    SetProgramFolder(QString());

    QStringList catalogo;
    // The catalog written to the work folder has one line per contest: the number, a semicolon,
    // then the two title lines joined by a space.
    ASSERT_TRUE(AnsiText::ReadLines(lavoro + QStringLiteral("/crc.con"), catalogo));
    EXPECT_EQ(catalogo,
              QStringList{QStringLiteral("7;Concorso pubblico n. 7 per esami a 40 posti di assistente")});
}

TEST(ConvertitoreReale, ConverterFailuresAreToldApart) {
    QTemporaryDir dir;
    const QString nonPdf = dir.filePath(QStringLiteral("rotto.pdf"));
    // The converter can run on this file but cannot produce any text from it.
    ScriviBytes(nonPdf, "not a PDF file");
    const impConvertitore convertitore(Convertitore());
    // The converter runs but leaves no destination file, and that outcome has its own result.
    EXPECT_EQ(convertitore.Converti(nonPdf, dir.filePath(QStringLiteral("temp1.bin"))),
              impConvertitore::Esito::DestinazioneMancante);

    QString errore;
    // No converter.bin exists in the temporary folder, so the process never starts and an error
    // message is filled in.
    const impConvertitore assente(dir.filePath(QStringLiteral("converter.bin")));
    EXPECT_EQ(assente.Converti(nonPdf, dir.filePath(QStringLiteral("temp2.bin")), &errore),
              impConvertitore::Esito::AvvioFallito);
    EXPECT_FALSE(errore.isEmpty());

    // A path with blanks and shell characters is one argument, never a command line.
    const QString strano = dir.filePath(QStringLiteral("a b; touch x $(id).pdf"));
    // One page with the single line "ciao".
    PdfFixture::ScriviPdf(strano, {{QStringLiteral("ciao")}});
    const QString destinazione = dir.filePath(QStringLiteral("c d.txt"));
    ASSERT_EQ(convertitore.Converti(strano, destinazione), impConvertitore::Esito::Ok);
    QStringList righe;
    ASSERT_TRUE(AnsiText::ReadLines(destinazione, righe));
    EXPECT_EQ(righe.value(0), QStringLiteral("ciao"));
    // No file "x" was created, so the name reached the converter as one argument and no shell ran
    // the embedded command.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x"))));
}

TEST(ConvertitoreReale, SourceFilesDownloadFromALocalServerByteForByte) {
    QTemporaryDir sito;
    const QString bacheca = sito.filePath(QStringLiteral("binary/Intranet/bacheca"));
    QDir().mkpath(bacheca);
    const QStringList nomi = ScriviPdfConcorso(bacheca, 5);
    QByteArray tuttiIByte;
    // Each byte value from 0 to 255 appears 16 times, so any change to line ends or text encoding
    // during the download shows up.
    for (int i = 0; i < 4096; ++i) {
        tuttiIByte += static_cast<char>(i % 256);
    }
    ScriviBytes(bacheca + QStringLiteral("/byte.bin"), tuttiIByte);
    ServerHttpLocale server(sito.path());
    ASSERT_TRUE(server.Avviato()) << server.Errore().toStdString();

    QTemporaryDir programma;
    const impScaricatore scaricatore(server.Server(), programma.filePath(QStringLiteral("Doc")));
    // Creates the Doc folder inside the temporary program folder before any download.
    ASSERT_TRUE(scaricatore.AssicuraCartellaDoc());
    // The six PDF files plus the binary file, each compared byte for byte with its source.
    for (const QString& nome : nomi + QStringList{QStringLiteral("byte.bin")}) {
        SCOPED_TRACE(nome.toStdString());
        ASSERT_EQ(scaricatore.Scarica(nome), impScaricatore::Esito::Ok);
        QByteArray atteso;
        QByteArray scaricato;
        ASSERT_TRUE(AnsiText::ReadBytes(bacheca + QLatin1Char('/') + nome, atteso));
        ASSERT_TRUE(AnsiText::ReadBytes(scaricatore.CartellaDoc() + QLatin1Char('/') + nome, scaricato));
        EXPECT_EQ(scaricato, atteso);
    }

    // The downloaded PDF files convert and import like the originals.
    const QString lavoro = programma.filePath(QStringLiteral("conscal"));
    QString uscitaTesto;
    // Both streams write into one string, so a failure prints the errors together with the normal
    // output.
    QTextStream out(&uscitaTesto);
    QTextStream err(&uscitaTesto);
    impRigaComando comando;
    comando.SetConvertitore(Convertitore());
    // Removes the non-PDF file so the imported folder holds only the six PDF files of the contest.
    QFile::remove(scaricatore.CartellaDoc() + QStringLiteral("/byte.bin"));
    SetProgramFolder(programma.path()); // the registered contest stays in the temporary folder
    EXPECT_EQ(comando.Run({QStringLiteral("--da-pdf"), scaricatore.CartellaDoc(), lavoro}, out, err), 0)
        << uscitaTesto.toStdString();
    SetProgramFolder(QString());
    EXPECT_TRUE(QFile::exists(lavoro + QStringLiteral("/crc7.txt")));

    // Nothing listens on port 1 of the loopback address, and that outcome is expected as
    // ExecuteFallito.
    const impScaricatore nessunServer(QStringLiteral("127.0.0.1:1"), scaricatore.CartellaDoc());
    EXPECT_EQ(nessunServer.Scarica(nomi.first()), impScaricatore::Esito::ExecuteFallito);
    // A text that is not a host and port gives a different result, ConnectFallito.
    const impScaricatore nomeErrato(QStringLiteral("non è un server"), scaricatore.CartellaDoc());
    EXPECT_EQ(nomeErrato.Scarica(nomi.first()), impScaricatore::Esito::ConnectFallito);
}
