/*
 * Tests the folder selection window. SetUp expects three contest 7 files but writes only the
 * attitudinal grid, then shows the window. Each test queues a file name in the scripted dialog
 * service, or queues none, which acts as a cancelled dialog, and clicks Avanti. The window checks
 * that every gFileQuiz file sits beside the chosen one. If any is missing, it stays open and lists
 * the missing files. When all are present, it sets gCartellaImport and hands over to the
 * conversion window.
 */
#include "ImportFinestre_support.h"
#include "bank/Edizione.h"
#include "trainer/importer/ModImporter.h"
#include "trainer/importer/ui/frmImpSelezionaCartella.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class frmImpSelezionaCartellaProva : public ImportFinestre {
protected:
    void SetUp() override {
        ImportFinestre::SetUp();
        gFileQuiz = {cFileQuiz{QStringLiteral("7-Archivio_Attitudinali.pdf")},
                     cFileQuiz{QStringLiteral("7-Griglia_Attitudinali.pdf")},
                     cFileQuiz{QStringLiteral("7-Archivio_Professionali.pdf")}};
        // Only its presence matters to the folder check; the content is just a PDF signature.
        ImportFixture::ScriviBytes(m_cartella.filePath(QStringLiteral("7-Griglia_Attitudinali.pdf")), "%PDF");
        m_finestra = new frmImpSelezionaCartella;
        m_finestra->show();
    }
    void Avanti() { QTest::mouseClick(Controllo<QPushButton>(m_finestra, "cmdAvanti"), Qt::LeftButton); }

    QTemporaryDir m_cartella;
    frmImpSelezionaCartella* m_finestra = nullptr;
};

} // namespace

TEST_F(frmImpSelezionaCartellaProva, HeaderNamesTheBodyAndTheDialogAsksForAPdf) {
    EXPECT_EQ(m_finestra->windowTitle(), QStringLiteral("Selezione cartella contenente i file"));
    EXPECT_EQ(
        Controllo<QLabel>(m_finestra, "lbHeader1")->text(),
        QStringLiteral("Ti verrà ora chiesto di selezionare uno qualsiasi dei file che hai scaricato dal "
                       "sito Internet ") +
            QString::fromUtf8(Edizione::EnteEsaminatore) + QLatin1Char('.'));
    Avanti(); // cancelled: nothing else happens
    // A cancelled dialog still records one open request, with no message and the window still
    // open.
    ASSERT_EQ(m_dialoghi->OpenRequests().size(), 1u);
    EXPECT_EQ(m_dialoghi->OpenRequests()[0].title, QStringLiteral("Seleziona uno dei file PDF dei quiz"));
    // The filter string keeps a description, a '|', then the pattern.
    EXPECT_EQ(m_dialoghi->OpenRequests()[0].filter, QStringLiteral("File PDF (*.PDF)|*.pdf"));
    EXPECT_TRUE(m_dialoghi->OpenRequests()[0].fileName.isEmpty());
    EXPECT_TRUE(Messaggi().isEmpty());
    EXPECT_EQ(Finestra("frmImpSelezionaCartella"), m_finestra);
}

TEST_F(frmImpSelezionaCartellaProva, AFolderLackingFilesListsThemAndTheWindowStays) {
    // The chosen file is the only expected file present, so the other two are missing.
    m_dialoghi->QueueFileName(m_cartella.filePath(QStringLiteral("7-Griglia_Attitudinali.pdf")));
    Avanti();
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    const MessageRequest& messaggio = m_dialoghi->Messages()[0];
    // Missing files are listed in gFileQuiz order, each on its own CRLF line.
    EXPECT_EQ(messaggio.text,
              QStringLiteral("Nella cartella indicata NON sono presenti i seguenti file, necessari "
                             "al funzionamento del programma:\r\n\r\n"
                             "  - 7-Archivio_Attitudinali.pdf\r\n"
                             "  - 7-Archivio_Professionali.pdf\r\n"
                             "\r\nTutti i file PDF devono essere presenti nella stessa cartella!"));
    EXPECT_EQ(messaggio.title, QStringLiteral("Attenzione!"));
    EXPECT_EQ(messaggio.icon, MsgIcon::Error);
    // A failed check sets no import folder.
    EXPECT_TRUE(gCartellaImport.isEmpty());
    EXPECT_EQ(Finestra("frmImpSelezionaCartella"), m_finestra);
}

// With every file present the conversion window follows; without converter.bin beside the program
// it says to reinstall, closes, and leaves no work folder behind.
TEST_F(frmImpSelezionaCartellaProva, AllFilesPresentOpensTheConversionWhichNeedsTheConverter) {
    // Writes every expected file, so the folder check passes.
    for (const cFileQuiz& file : gFileQuiz) {
        ImportFixture::ScriviBytes(m_cartella.filePath(file.NomeFile), "%PDF");
    }
    m_dialoghi->QueueFileName(m_cartella.filePath(QStringLiteral("7-Archivio_Attitudinali.pdf")));
    Avanti();
    EXPECT_EQ(gCartellaImport, m_cartella.path());
    ASSERT_TRUE(Attendi([this] { return !Messaggi().isEmpty(); }));
    // converter.bin was never copied, so the conversion stops and names the full path it looked
    // for.
    EXPECT_EQ(Messaggi().first(),
              QStringLiteral("Impossibile trovare il file \"%1\", indispensabile per effettuare "
                             "l'estrazione dei quesiti.\r\n\r\nReinstallare il programma.")
                  .arg(Programma(QStringLiteral("converter.bin"))));
    EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Error);
    EXPECT_TRUE(Attendi([] { return Finestra("frmImpElabora") == nullptr; }));
    EXPECT_EQ(Finestra("frmImpSelezionaCartella"), nullptr);
    EXPECT_EQ(Finestra("frmStart"), nullptr);
    // The failed start leaves no work folder in the temporary folder.
    EXPECT_TRUE(ContenutoTemp().isEmpty()) << ContenutoTemp().join(QLatin1Char(' ')).toStdString();
}
