/*
 * Checks the contest picker against a contest list set up by the fixture. The picker lists code
 * and description and preselects the saved code. On OK or a double click it saves the chosen code,
 * points gFileDatiBase at that contest's file, sets the title and opens the set-up window.
 * Choosing a contest other than the saved one resets the saved topic to "0", while choosing the
 * same one keeps it. Without a current row, OK leaves the window open and Esci changes nothing.
 * The last test drives the program's start, which shows the picker only once a contest has been
 * imported.
 */
#include "ImportFinestre_support.h"
#include "bank/Edizione.h"
#include "trainer/ModGlobal.h"
#include "trainer/importer/ModImporter.h"
#include "trainer/importer/impConsCal.h"
#include "trainer/importer/ui/AvviaImportatore.h"
#include "trainer/importer/ui/frmSelConcorso.h"
#include "trainer/ui/Main.h"
#include "ui/WindowMetrics.h"
#include "util/SettingsStore.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

class frmSelConcorsoProva : public ImportFinestre {
protected:
    void SetUp() override {
        ImportFinestre::SetUp();
        // The second code carries spaces, so the tests expect "8" and " 8 " saved in the settings
        // to pick the same row.
        gConcorsi = {
            cConcorso{QStringLiteral("7"), QStringLiteral("Assistente"), QStringLiteral("crc7.dat")},
            cConcorso{QStringLiteral(" 8 "), QStringLiteral("Funzionario"), QStringLiteral("crc8.dat")}};
        gFileDatiBase = QStringLiteral("kap44b.dat");
        gTitoloConcorso.clear();
    }
    // Reads from the same ProvAlto/KAP44 store the picker writes; "<assente>" stands for a key
    // never saved, as checked after Esci.
    QString Impostazione(const char* chiave) const {
        return GetSetting(QStringLiteral("ProvAlto"), QStringLiteral("KAP44"), QString::fromLatin1(chiave),
                          QStringLiteral("<assente>"));
    }
    void Imposta(const char* chiave, const QString& valore) const {
        SaveSetting(QStringLiteral("ProvAlto"), QStringLiteral("KAP44"), QString::fromLatin1(chiave), valore);
    }
    frmSelConcorso* Apri() {
        auto* finestra = new frmSelConcorso;
        finestra->show();
        m_lista = Controllo<QTreeWidget>(finestra, "lvConcorsi");
        return finestra;
    }

    QTreeWidget* m_lista = nullptr;
};

} // namespace

TEST_F(frmSelConcorsoProva, ListsTheContestsAndSelectsTheSavedOne) {
    Imposta("CodConcorso", QStringLiteral("8"));
    frmSelConcorso* finestra = Apri();
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Selezione del concorso"));
    EXPECT_EQ(finestra->size(), QSize(Twips(7425), Twips(4005)));
    EXPECT_TRUE(finestra->Cancel());
    EXPECT_EQ(m_lista->headerItem()->text(0), QStringLiteral("Codice"));
    EXPECT_EQ(m_lista->headerItem()->text(1), QStringLiteral("Descrizione"));
    ASSERT_EQ(m_lista->topLevelItemCount(), 2);
    EXPECT_EQ(m_lista->topLevelItem(1)->text(1), QStringLiteral("Funzionario"));
    // The saved "8" makes row 1, whose code is " 8 ", the current one.
    EXPECT_EQ(m_lista->currentItem(), m_lista->topLevelItem(1));
}

TEST_F(frmSelConcorsoProva, OkMakesTheChosenContestTheBankAndOpensTheSetUpWindow) {
    Imposta("CodConcorso", QStringLiteral("8"));
    Imposta("Argomento", QStringLiteral("3"));
    frmSelConcorso* finestra = Apri();
    // Row 0 (code 7) differs from the saved 8, which is why the topic goes back to "0".
    m_lista->setCurrentItem(m_lista->topLevelItem(0));
    QTest::mouseClick(Controllo<QPushButton>(finestra, "cmdOK"), Qt::LeftButton);
    ASSERT_TRUE(Attendi([] { return Finestra("frmSelConcorso") == nullptr; }));
    EXPECT_EQ(Impostazione("CodConcorso"), QStringLiteral("7"));
    EXPECT_EQ(Impostazione("Argomento"), QStringLiteral("0"));
    EXPECT_EQ(gFileDatiBase, QStringLiteral("crc7.dat"));
    EXPECT_EQ(gTitoloConcorso, QStringLiteral("Assistente - ") + QString::fromUtf8(Edizione::TitoloEsame));
    EXPECT_NE(Finestra("frmStart"), nullptr);
}

TEST_F(frmSelConcorsoProva, DoubleClickOnTheSavedContestKeepsTheTopic) {
    Imposta("CodConcorso", QStringLiteral(" 8 "));
    Imposta("Argomento", QStringLiteral("3"));
    Apri();
    QTreeWidgetItem* riga = m_lista->topLevelItem(1);
    const QPoint punto = m_lista->visualItemRect(riga).center();
    QTest::mouseClick(m_lista->viewport(), Qt::LeftButton, {}, punto);  // the view pairs the double click
    QTest::mouseDClick(m_lista->viewport(), Qt::LeftButton, {}, punto); // with the press before it
    ASSERT_TRUE(Attendi([] { return Finestra("frmSelConcorso") == nullptr; }));
    // This is the same contest as the saved one, so the topic stays "3".
    EXPECT_EQ(Impostazione("Argomento"), QStringLiteral("3"));
    EXPECT_EQ(gFileDatiBase, QStringLiteral("crc8.dat"));
}

TEST_F(frmSelConcorsoProva, ExitAndOkWithoutARowChangeNothing) {
    frmSelConcorso* finestra = Apri();
    EXPECT_EQ(m_lista->currentItem(), nullptr);
    QTest::mouseClick(Controllo<QPushButton>(finestra, "cmdOK"), Qt::LeftButton);
    // With no current row, OK neither closes the window nor saves anything.
    EXPECT_EQ(Finestra("frmSelConcorso"), finestra);
    QTest::mouseClick(Controllo<QPushButton>(finestra, "cmdEsci"), Qt::LeftButton);
    ASSERT_TRUE(Attendi([] { return Finestra("frmSelConcorso") == nullptr; }));
    EXPECT_EQ(Impostazione("CodConcorso"), QStringLiteral("<assente>"));
    EXPECT_EQ(gFileDatiBase, QStringLiteral("kap44b.dat"));
    EXPECT_EQ(Finestra("frmStart"), nullptr);
}

// At start the picker comes first once the candidate has imported contests, and the edition's own
// bank is one of its rows; without imported contests the set-up window opens as always.
TEST_F(frmSelConcorsoProva, AtStartThePickerOffersTheImportedContestsAndTheEditionsBank) {
    // Copies the built bank's data file into the test's program folder so Main can start.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(PROVALTO_BIN_DIR "/kap44b.dat"), Programma(QStringLiteral("kap44b.dat"))));
    // First start, with nothing imported: the set-up window opens directly.
    ASSERT_TRUE(Main(QString(), ApriSceltaConcorsoAllAvvio));
    ASSERT_TRUE(Attendi([] { return Finestra("frmStart") != nullptr; }));
    EXPECT_EQ(Finestra("frmSelConcorso"), nullptr);
    ChiudiTutto();

    QTemporaryDir lavoro;
    ImportFixture::ScriviConcorso(lavoro.path(), 12, 3);
    impConsCal importatore;
    importatore.SetWorkFolder(lavoro.path());
    // Importing and then registering the contest written in the work folder makes it a row of the
    // picker at the next start.
    ASSERT_TRUE(importatore.Importa());
    QString errore;
    ASSERT_TRUE(importatore.RegistraConcorsi(&errore)) << errore.toStdString();

    ASSERT_TRUE(Main(QString(), ApriSceltaConcorsoAllAvvio));
    ASSERT_TRUE(Attendi([] { return Finestra("frmSelConcorso") != nullptr; }));
    EXPECT_EQ(Finestra("frmStart"), nullptr);
    m_lista = Controllo<QTreeWidget>(Finestra("frmSelConcorso"), "lvConcorsi");
    // Row 0 is the edition's own bank; row 1 is the imported contest with code 12.
    ASSERT_EQ(m_lista->topLevelItemCount(), 2);
    EXPECT_EQ(m_lista->topLevelItem(1)->text(0), QStringLiteral("12"));
    m_lista->setCurrentItem(m_lista->topLevelItem(0));
    QTest::mouseClick(Controllo<QPushButton>(Finestra("frmSelConcorso"), "cmdOK"), Qt::LeftButton);
    ASSERT_TRUE(Attendi([] { return Finestra("frmStart") != nullptr; }));
    // Choosing the edition's row keeps its data file, leaves the title as "Provalto - " and lists
    // the edition's topics plus one more entry.
    EXPECT_EQ(gFileDatiBase, QStringLiteral("kap44b.dat"));
    EXPECT_EQ(Finestra("frmStart")->windowTitle(), QStringLiteral("Provalto - "));
    EXPECT_EQ(Controllo<QListWidget>(Finestra("frmStart"), "lstArgomenti")->count(),
              Edizione::NumeroArgomentiEdizione + 1);
    // The end-of-program hook was never called during either start.
    EXPECT_EQ(m_terminazioni, 0);
}
