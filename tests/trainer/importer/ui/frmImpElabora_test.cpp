/*
 * Tests the conversion window frmImpElabora and the work-folder handling of impElaborazione. Each
 * window test fills gFileQuiz and the source folder, shows the window, and waits for it to close
 * on its own. It then checks the messages recorded by the scripted dialog service. Whatever the
 * outcome, the temporary folder must end up empty, so no work folder is left behind.
 */
#include "ImportFinestre_support.h"
#include "PdfFixture.h"
#include "trainer/importer/ModImporter.h"
#include "trainer/importer/ui/frmImpElabora.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

namespace {

class frmImpElaboraProva : public ImportFinestre {
protected:
    void SetUp() override {
        ImportFinestre::SetUp();
        // Set after the base SetUp, which clears gCartellaImport.
        gCartellaImport = m_sorgenti.path();
    }
    QTemporaryDir m_sorgenti;
};

} // namespace

// The first file is a valid PDF and the second is plain text. The single error therefore names the
// second file. No frmStart and no conscal folder follow, so nothing was imported.
TEST_F(frmImpElaboraProva, AFileTheConverterCannotReadStopsTheConversion) {
    CopiaConvertitore();
    gFileQuiz = {cFileQuiz{QStringLiteral("1-Archivio_Attitudinali.pdf")},
                 cFileQuiz{QStringLiteral("1-Griglia_Attitudinali.pdf")}};
    PdfFixture::ScriviPdf(m_sorgenti.filePath(QStringLiteral("1-Archivio_Attitudinali.pdf")),
                          {{QStringLiteral("x")}});
    ImportFixture::ScriviBytes(m_sorgenti.filePath(QStringLiteral("1-Griglia_Attitudinali.pdf")),
                               "non un PDF");

    auto* finestra = new frmImpElabora;
    EXPECT_EQ(Controllo<QLabel>(finestra, "lbHeader")->text(),
              QStringLiteral("E' in corso l'estrazione dei quesiti dai file PDF originali."));
    finestra->show();
    ASSERT_TRUE(Attendi([] { return Finestra("frmImpElabora") == nullptr; }));
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(
        m_dialoghi->Messages()[0].text,
        QStringLiteral("Errore in conversione del file 1-Griglia_Attitudinali.pdf (file dest. non trovato)"));
    EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Error);
    EXPECT_EQ(Finestra("frmStart"), nullptr);
    EXPECT_FALSE(QDir(Programma(QStringLiteral("conscal"))).exists());
    EXPECT_TRUE(ContenutoTemp().isEmpty());
}

// Without CopiaConvertitore, the program folder holds only this text file under the converter's
// name.
TEST_F(frmImpElaboraProva, ConverterThatCannotStartIsReportedTwice) {
    // A converter file that is not a program: the start fails.
    ImportFixture::ScriviBytes(Programma(QStringLiteral("converter.bin")), "not a program");
    gFileQuiz = {cFileQuiz{QStringLiteral("1-Archivio_Attitudinali.pdf")}};
    (new frmImpElabora)->show();
    ASSERT_TRUE(Attendi([] { return Finestra("frmImpElabora") == nullptr; }));
    // Two messages: first the failed start, then the per-file conversion error built on it.
    ASSERT_EQ(Messaggi().size(), 2);
    EXPECT_TRUE(Messaggi()[0].startsWith(
        QStringLiteral("Errore inaspettato in estrazione dei quesiti (int.RunAndWait): ")));
    EXPECT_EQ(Messaggi()[1],
              QStringLiteral("Errore in conversione del file 1-Archivio_Attitudinali.pdf (Shell failed)"));
    EXPECT_TRUE(ContenutoTemp().isEmpty());
}

TEST_F(frmImpElaboraProva, WorkFolderIsANewGuidInTheTemporaryFolderWithACopyOfTheConverter) {
    CopiaConvertitore();
    // Checks impElaborazione directly, without a window.
    impElaborazione elaborazione(Programma(QStringLiteral("converter.bin")));
    QString errore;
    ASSERT_EQ(elaborazione.Inizializza(&errore), impElaborazione::Esito::Pronto) << errore.toStdString();
    const QString nome = QFileInfo(elaborazione.CartellaLavoro()).fileName();
    // The folder name must be an uppercase GUID with the usual 8-4-4-4-12 hex groups.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
            .match(nome)
            .hasMatch())
        << nome.toStdString();
    EXPECT_EQ(ContenutoTemp(), QStringList{nome});
    // The converter is copied into the work folder as pdf2t.exe and must be executable there.
    EXPECT_TRUE(QFileInfo(elaborazione.CartellaLavoro() + QStringLiteral("/pdf2t.exe")).isExecutable());
    // A second instance gets a different folder, so two can coexist. Elimina on each removes both.
    impElaborazione seconda(Programma(QStringLiteral("converter.bin")));
    ASSERT_EQ(seconda.Inizializza(&errore), impElaborazione::Esito::Pronto);
    EXPECT_NE(seconda.CartellaLavoro(), elaborazione.CartellaLavoro());
    elaborazione.Elimina();
    seconda.Elimina();
    EXPECT_TRUE(ContenutoTemp().isEmpty());
}
