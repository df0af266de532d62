// The download window against a web server on 127.0.0.1, then the real conversion and import.
#include "ImportFinestre_support.h"
#include "PdfFixture.h"
#include "ServerHttpLocale.h"
#include "bank/AnsiText.h"
#include "bank/Edizione.h"
#include "trainer/ModGlobal.h"
#include "trainer/importer/ModImporter.h"
#include "trainer/importer/ui/frmImpInternet.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Adds a site folder served by the local server to the window fixture, with its bacheca path
// created in SetUp.
class frmImpInternetProva : public ImportFinestre {
protected:
    void SetUp() override {
        ImportFinestre::SetUp();
        m_bacheca = m_sito.filePath(QStringLiteral("binary/Intranet/bacheca"));
        QDir().mkpath(m_bacheca);
    }
    // The six PDF files of contest 7 on the server, 4 questions of each kind.
    void PubblicaConcorso7() {
        // Archive PDFs are laid out 40 lines per page with the edition's page header; grid PDFs
        // use 40 lines and no header.
        const QStringList testata{QString::fromUtf8(Edizione::IntestazionePaginaEnte)};
        const char* sigle[] = {"CG", "ATT", "PRO"};
        for (int tipo = 0; tipo < 3; ++tipo) {
            const auto quesiti = ImportFixture::Quesiti(4, QLatin1String(sigle[tipo]));
            const QString base = m_bacheca + QStringLiteral("/7");
            PdfFixture::ScriviPdf(
                base + ImportFixture::SuffissoArchivio(tipo).chopped(4),
                PdfFixture::Impagina(ImportFixture::RigheArchivio(quesiti, QStringLiteral("Concorso 7"),
                                                                  QStringLiteral("BANCA-DATI")),
                                     40, testata));
            PdfFixture::ScriviPdf(base + ImportFixture::SuffissoGriglia(tipo).chopped(4),
                                  PdfFixture::Impagina(ImportFixture::RigheGriglia(quesiti), 40, {}));
        }
    }
    // The window is shown and not kept; tests find windows again by object name.
    frmImpInternet* Apri(const QString& server) {
        auto* finestra = new frmImpInternet(server);
        finestra->show();
        return finestra;
    }

    QTemporaryDir m_sito;
    QString m_bacheca;
};

} // namespace

TEST_F(frmImpInternetProva, DownloadsConvertsImportsAndTheCandidatePicksAndDrillsTheContest) {
    // Publishes the files, sets gFileQuiz to the six names, and installs the converter. Every
    // stage of the chain is real.
    PubblicaConcorso7();
    const QStringList nomi = FileConcorso7();
    CopiaConvertitore();
    ServerHttpLocale server(m_sito.path());
    ASSERT_TRUE(server.Avviato()) << server.Errore().toStdString();

    frmImpInternet* finestra = Apri(server.Server());
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Scaricamento file da Internet"));
    EXPECT_EQ(Controllo<QLabel>(finestra, "lbStato")->text(), QStringLiteral("In attesa..."));
    EXPECT_TRUE(Controllo<QLabel>(finestra, "lbProgress")->text().isEmpty());
    // This click starts the chain: download, conversion, import, and finally the contest picker.
    QTest::mouseClick(Controllo<QPushButton>(finestra, "cmdAvanti"), Qt::LeftButton);

    ASSERT_TRUE(Attendi([] { return Finestra("frmSelConcorso") != nullptr; }))
        << Messaggi().join(QLatin1Char('|')).toStdString();
    // Each file arrived byte for byte in "Doc" beside the program.
    for (const QString& nome : nomi) {
        QByteArray originale;
        QByteArray scaricato;
        ASSERT_TRUE(AnsiText::ReadBytes(m_bacheca + QLatin1Char('/') + nome, originale));
        ASSERT_TRUE(AnsiText::ReadBytes(Programma(QStringLiteral("Doc/")) + nome, scaricato));
        EXPECT_EQ(scaricato, originale) << nome.toStdString();
    }
    // After the download, the import folder is the Doc folder beside the program.
    EXPECT_EQ(gCartellaImport, Programma(QStringLiteral("Doc")));
    // At least two messages come before the import summary: the download notice, then the grid
    // warning.
    ASSERT_GE(m_dialoghi->Messages().size(), 2u);
    EXPECT_EQ(m_dialoghi->Messages()[0].text,
              QStringLiteral("Download completato, ora puoi scollegarti da Internet se necessario."));
    EXPECT_EQ(m_dialoghi->Messages()[0].title, QStringLiteral("Download concluso"));
    EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Information);
    // The grids of 4 answers are not complete: one notice each, without icon or title.
    const auto& avviso = m_dialoghi->Messages()[1];
    EXPECT_EQ(avviso.text, QStringLiteral("risp.tot.count.error: 5"));
    EXPECT_EQ(avviso.icon, MsgIcon::None);
    EXPECT_TRUE(avviso.title.isEmpty());
    // 12 questions = 3 kinds × 4 questions, gathered in crc7.txt.
    EXPECT_EQ(Messaggi().last(),
              QStringLiteral("Importazione conclusa.\r\n  - crc7.txt: 12 quesiti (Concorso 7)"));

    // The converted texts reached the parser's folder under the names it reads.
    for (const QString& nome : nomi) {
        EXPECT_TRUE(QFile::exists(Programma(QStringLiteral("conscal/")) + nome + QStringLiteral(".txt")));
    }
    EXPECT_TRUE(QFile::exists(Programma(QStringLiteral("conscal/crc7.txt"))));
    EXPECT_EQ(Finestra("frmImpInternet"), nullptr);
    EXPECT_EQ(Finestra("frmImpElabora"), nullptr);
    // Conversion removed its work folder from the temporary folder.
    EXPECT_TRUE(ContenutoTemp().isEmpty()) << ContenutoTemp().join(QLatin1Char(' ')).toStdString();

    // The picker offers the edition's own bank and the imported contest; the candidate picks it.
    auto* lista = Controllo<QTreeWidget>(Finestra("frmSelConcorso"), "lvConcorsi");
    // Row 0 is the edition's own bank, row 1 the imported contest.
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    EXPECT_EQ(lista->topLevelItem(0)->text(0), QStringLiteral("0"));
    EXPECT_EQ(lista->topLevelItem(1)->text(0), QStringLiteral("7"));
    EXPECT_EQ(lista->topLevelItem(1)->text(1), QStringLiteral("Concorso 7"));
    lista->setCurrentItem(lista->topLevelItem(1));
    QTest::mouseClick(Controllo<QPushButton>(Finestra("frmSelConcorso"), "cmdOK"), Qt::LeftButton);
    ASSERT_TRUE(Attendi([] { return Finestra("frmStart") != nullptr; }));
    QWidget* setUp = Finestra("frmStart");
    EXPECT_EQ(setUp->windowTitle(),
              QStringLiteral("Provalto - Concorso 7 - ") + QString::fromUtf8(Edizione::TitoloEsame));
    EXPECT_EQ(Controllo<QListWidget>(setUp, "lstArgomenti")->count(), 4); // all topics + 3 kinds
    // Picking a contest opens frmStart without ending the program.
    EXPECT_EQ(m_terminazioni, 0);

    // "Stampa nuovo test" hands the print wizard a test of the contest's bank.
    QTest::mouseClick(Controllo<QPushButton>(setUp, "cmdStampa"), Qt::LeftButton);
    // The hand-off file appears in m_temp because TMPDIR points there.
    const QString passaggio = m_temp.filePath(QStringLiteral("pvprint.tmp"));
    ASSERT_TRUE(Attendi([&] { return QFile::exists(passaggio); }))
        << Messaggi().join(QLatin1Char('|')).toStdString();
    QStringList righe;
    ASSERT_TRUE(AnsiText::ReadLines(passaggio, righe));
    EXPECT_EQ(righe.value(1).section(QLatin1Char('|'), 2, 2), QStringLiteral("crc7.dat"));
    // The fourth line holds 12 non-empty ';' fields, matching the 12 questions of the bank.
    EXPECT_EQ(righe.value(3).split(QLatin1Char(';'), Qt::SkipEmptyParts).size(), 12);
    // After printing, a new frmStart replaces the old one, so the pointer is read again.
    ASSERT_TRUE(Attendi([&] { return Finestra("frmStart") != nullptr && Finestra("frmStart") != setUp; }));
    setUp = Finestra("frmStart");

    // The test is drawn from the contest's bank, with a statistics file of its own.
    gQuesiti.reset();
    QTest::mouseClick(Controllo<QPushButton>(setUp, "cmdInizia"), Qt::LeftButton);
    ASSERT_TRUE(Attendi([] { return gQuesiti && gQuesiti->Count() > 0; }))
        << Messaggi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gFileDati, QStringLiteral("crc7.dat"));
    ASSERT_TRUE(gDocumento);
    EXPECT_EQ(gDocumento->Quesiti()->Count(), 12);
    for (const auto& quesito : *gQuesiti) {
        EXPECT_TRUE(quesito->VisualDescrizione().startsWith(QStringLiteral("Domanda "))) << quesito->Codice;
    }
    // The statistics file sits beside the program, and the bank sits in concorsi.
    EXPECT_TRUE(QFile::exists(Programma(QStringLiteral("crc7.dat.rec"))));
    EXPECT_TRUE(QFile::exists(Programma(QStringLiteral("concorsi/crc7.dat"))));
}

TEST_F(frmImpInternetProva, AFailedRequestNamesTheFileAndClosesTheWindow) {
    const QStringList nomi = FileConcorso7();
    struct Caso {
        QString server;
        QString motivo;
    };
    // Port 1 on loopback and an invalid host name fail at different stages; the message suffix
    // names each stage.
    for (const Caso& caso :
         {Caso{QStringLiteral("127.0.0.1:1"), QStringLiteral(" (DL.Execute failed)")},
          Caso{QStringLiteral("nome non valido"), QStringLiteral(" (DL.Connect failed)")}}) {
        SCOPED_TRACE(caso.server.toStdString());
        // Clears the records so that each case counts only its own message.
        m_dialoghi->ClearRecords();
        frmImpInternet* finestra = Apri(caso.server);
        QTest::mouseClick(Controllo<QPushButton>(finestra, "cmdAvanti"), Qt::LeftButton);
        ASSERT_TRUE(Attendi([] { return Finestra("frmImpInternet") == nullptr; }));
        ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
        EXPECT_EQ(m_dialoghi->Messages()[0].text,
                  QStringLiteral("Errore in download del file ") + nomi[0] + caso.motivo);
        EXPECT_EQ(m_dialoghi->Messages()[0].title, QStringLiteral("Attenzione!"));
        EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Error);
        EXPECT_EQ(Finestra("frmImpElabora"), nullptr);
        // No import folder is set and no conversion window opens.
        EXPECT_TRUE(gCartellaImport.isEmpty());
    }
}

// A server that answers the second file with an error page: the window names file and cause, stops
// the sequence, and leaves only the complete first file.
TEST_F(frmImpInternetProva, AnErrorPageStopsTheSequenceAndLeavesNothingUnderItsName) {
    PubblicaConcorso7();
    const QStringList nomi = FileConcorso7();
    // The 404 applies only to nomi[1], so nomi[0] downloads completely first.
    ServerHttpLocale server(m_sito.path(), QStringLiteral("404"), nomi[1]);
    ASSERT_TRUE(server.Avviato()) << server.Errore().toStdString();
    frmImpInternet* finestra = Apri(server.Server());
    QTest::mouseClick(Controllo<QPushButton>(finestra, "cmdAvanti"), Qt::LeftButton);
    ASSERT_TRUE(Attendi([] { return Finestra("frmImpInternet") == nullptr; }));
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(m_dialoghi->Messages()[0].text, QStringLiteral("Errore in download del file ") + nomi[1] +
                                                  QStringLiteral(" (il server ha risposto 404)"));
    EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Error);
    // Hidden files are included, so a partial file of nomi[1] would also show here.
    EXPECT_EQ(QDir(Programma(QStringLiteral("Doc"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{nomi[0]});
    EXPECT_EQ(Finestra("frmImpElabora"), nullptr);
    EXPECT_TRUE(gCartellaImport.isEmpty());
}
