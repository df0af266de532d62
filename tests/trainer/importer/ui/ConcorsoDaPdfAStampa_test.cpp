// The whole road with the built programs, headless: real PDF files of a contest are converted and
// imported by provalto-import, the trainer prepares a test from the registered contest and the print
// wizard prints it from that contest's bank. A portable copy of the programs keeps every file here.
#include "ImportFixture.h"
#include "PdfFixture.h"
#include "bank/AnsiText.h"
#include "bank/Edizione.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ImportFixture;

namespace {

struct Uscita {
    int stato = -1;
    QString testo; // standard output and error together
};

// Runs a program, waiting up to 10 s for it to start and 2 min for it to finish. stato stays -1 if
// the program does not start, times out or crashes, so a check for 0 or 1 can never pass on a
// crash.
Uscita Esegui(const QString& programma, const QStringList& argomenti) {
    Uscita uscita;
    QProcess processo;
    // Merges the two channels so that error text also appears in failure messages.
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programma, argomenti);
    if (processo.waitForStarted(10000) && processo.waitForFinished(120000)) {
        uscita.testo = QString::fromUtf8(processo.readAll());
        uscita.stato = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    }
    return uscita;
}

} // namespace

TEST(ConcorsoDaPdfAStampa, AnImportedContestIsPreparedAndPrintedHeadless) {
    QTemporaryDir dir;
    const QString programma = dir.filePath(QStringLiteral("programma"));
    const QString pdf = dir.filePath(QStringLiteral("pdf"));
    QDir().mkpath(programma);
    QDir().mkpath(pdf);
    // Copies the four built programs into one folder, which then acts as the installed program
    // folder.
    for (const char* nome : {"provalto-import", "converter.bin", "Provalto_Kap44", "FogliatoreK44"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(PROVALTO_BIN_DIR "/") + QLatin1String(nome),
                                programma + QLatin1Char('/') + QLatin1String(nome)));
    }
    // Empty "portable" marker beside the programs. It is why the checks below look for concorsi
    // and crc7.log inside programma.
    ScriviBytes(programma + QStringLiteral("/portable"), "");
    const char* sigle[] = {"CG", "ATT", "PRO"};
    // For each of the three kinds, writes an archive PDF and a grid PDF of 8 questions. Each file
    // is named "7" plus the suffix without its last four characters.
    for (int tipo = 0; tipo < 3; ++tipo) {
        const auto quesiti = Quesiti(8, QLatin1String(sigle[tipo]));
        const QString base = pdf + QStringLiteral("/7");
        PdfFixture::ScriviPdf(
            base + SuffissoArchivio(tipo).chopped(4),
            {RigheArchivio(quesiti, QStringLiteral("Concorso 7"), QStringLiteral("BANCA-DATI"))});
        PdfFixture::ScriviPdf(base + SuffissoGriglia(tipo).chopped(4), {RigheGriglia(quesiti)});
    }

    // Converts the pdf folder, using "lavoro" as the work folder. The program must report that
    // contest 7 was registered in programma/concorsi.
    Uscita uscita = Esegui(programma + QStringLiteral("/provalto-import"),
                           {QStringLiteral("--da-pdf"), pdf, dir.filePath(QStringLiteral("lavoro"))});
    ASSERT_EQ(uscita.stato, 0) << uscita.testo.toStdString();
    EXPECT_TRUE(uscita.testo.contains(QStringLiteral("concorsi registrati per l'allenamento in ") +
                                      programma + QStringLiteral("/concorsi")))
        << uscita.testo.toStdString();

    const QString passaggio = dir.filePath(QStringLiteral("passaggio.tmp"));
    // Prepares a print test of 5 questions on topic 3 of contest 7. The third '|' field of the
    // hand-off file's second line names the contest's bank, crc7.dat.
    uscita = Esegui(programma + QStringLiteral("/Provalto_Kap44"),
                    {QStringLiteral("--prepara-stampa"), passaggio, QStringLiteral("--concorso"),
                     QStringLiteral("7"), QStringLiteral("--argomento"), QStringLiteral("3"),
                     QStringLiteral("--numero"), QStringLiteral("5")});
    ASSERT_EQ(uscita.stato, 0) << uscita.testo.toStdString();
    QStringList righe;
    ASSERT_TRUE(AnsiText::ReadLines(passaggio, righe));
    EXPECT_EQ(righe.value(1).section(QLatin1Char('|'), 2, 2), QStringLiteral("crc7.dat"));
    EXPECT_TRUE(QFile::exists(programma + QStringLiteral("/crc7.log")));

    const QString docx = dir.filePath(QStringLiteral("stampa.docx"));
    uscita =
        Esegui(programma + QStringLiteral("/FogliatoreK44"), {QStringLiteral("--docx"), docx, passaggio});
    ASSERT_EQ(uscita.stato, 0) << uscita.testo.toStdString();
    EXPECT_TRUE(uscita.testo.contains(QStringLiteral("5 quesiti"))) << uscita.testo.toStdString();
    // Reads word/document.xml out of the docx zip with python3, which must be on PATH. Five
    // occurrences of "Domanda PRO-" show that all printed questions come from the PRO set.
    const Uscita xml = Esegui(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, zipfile; "
                        "sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read('word/document.xml').decode())"),
         docx});
    ASSERT_EQ(xml.stato, 0) << xml.testo.toStdString();
    EXPECT_EQ(xml.testo.count(QStringLiteral("Domanda PRO-")), 5);

    // An unknown contest code exits with status 1 and lists the available codes: 0 for the
    // edition's own bank, and 7.
    uscita = Esegui(
        programma + QStringLiteral("/Provalto_Kap44"),
        {QStringLiteral("--prepara-stampa"), passaggio, QStringLiteral("--concorso"), QStringLiteral("99")});
    EXPECT_EQ(uscita.stato, 1);
    EXPECT_TRUE(uscita.testo.contains(
        QStringLiteral("Concorso \"99\" sconosciuto. Codici disponibili: 0 (Banca dati "
                       "dell'edizione: ") +
        QString::fromUtf8(Edizione::TitoloEsame) + QStringLiteral("), 7 (Concorso 7).")))
        << uscita.testo.toStdString();
}
