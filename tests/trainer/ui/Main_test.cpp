/*
 * Tests the program's start. A missing data file gives one error message, returns false and opens
 * nothing; otherwise gFileDatiBase and gCVGlobal are set and the set-up window opens. A session
 * file argument is resumed straight into the test window. A file that is not a session leaves the
 * set-up window open with one message. A user folder that cannot be created is reported once as a
 * warning while the start goes on.
 */
#include "FinestreProva.h"

#include "bank/AnsiText.h"
#include "bank/AppPaths.h"
#include "trainer/ModGlobal.h"
#include "trainer/ui/Main.h"

#include <QFile>

namespace {

using MainProva = FinestreProva;

TEST_F(MainProva, WithoutDataFileSaysSoAndOpensNothing) {
    QFile::remove(m_banca->Percorso("kap44b.dat"));
    EXPECT_FALSE(Main());
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    const MessageRequest& messaggio = m_dialoghi->Messages()[0];
    EXPECT_EQ(messaggio.text, "Errore in lettura del file di dati. Effettuare nuovamente l'installazione.");
    EXPECT_EQ(messaggio.title, "Attenzione!");
    EXPECT_EQ(messaggio.icon, MsgIcon::Error);
    EXPECT_EQ(messaggio.buttons, MsgButtons::Ok);
    EXPECT_EQ(Finestra("frmStart"), nullptr);
}

TEST_F(MainProva, WithDataFileOpensTheSetUpWindow) {
    gFileDatiBase.clear();
    EXPECT_TRUE(Main());
    EXPECT_EQ(gFileDatiBase, "kap44b.dat");
    EXPECT_NE(gCVGlobal, nullptr);
    EXPECT_NE(Finestra("frmStart"), nullptr);
    EXPECT_TRUE(m_dialoghi->Messages().empty());
}

// A saved session given as the only argument (a double click in the file manager) is resumed as
// "Carica un test in sospeso" resumes it; a bad one leaves the set-up window open with its message.
TEST_F(MainProva, ASessionFileOnTheCommandLineIsResumed) {
    const QString sessione = m_banca->Percorso("prova.test");
    // A session of questions 4, 1 and 2. The last line holds their right answers in that order,
    // taken from the bank so the file matches whatever the bank holds.
    ASSERT_TRUE(AnsiText::WriteLinesAtomic(sessione, {"provalto K44B SaveFile",
                                                      "01/02/2026 10:00:00|1|kap44b.dat|3|0|True|False|0|0|1",
                                                      "2", "4;1;2;", "100",
                                                      QStringLiteral("%1%2%3")
                                                          .arg(m_banca->CorrettaDi(4))
                                                          .arg(m_banca->CorrettaDi(1))
                                                          .arg(m_banca->CorrettaDi(2))}));
    EXPECT_TRUE(Main(sessione));
    // Waits for either outcome, so a refusal shows up as message text in the next check instead of
    // as a time-out.
    ASSERT_TRUE(Attendi([this] { return m_testAperti > 0 || !m_dialoghi->Messages().empty(); }));
    EXPECT_TRUE(m_dialoghi->Messages().empty()) << m_dialoghi->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(m_testAperti, 1);
    ASSERT_TRUE(gQuesiti);
    EXPECT_EQ(CodiciDi(*gQuesiti), (std::vector<int>{4, 1, 2}));
    EXPECT_EQ(gQuesitoIniziale, 1);
    EXPECT_EQ(gEsatteIniziali, 1);
    EXPECT_TRUE(Attendi([] { return Finestra("frmStart") == nullptr; }));
}

TEST_F(MainProva, ABadSessionFileLeavesTheSetUpWindowWithItsMessage) {
    const QString sessione = m_banca->Percorso("altro.test");
    ASSERT_TRUE(AnsiText::WriteLinesAtomic(sessione, {"un altro file"}));
    EXPECT_TRUE(Main(sessione));
    ASSERT_TRUE(Attendi([this] { return !m_dialoghi->Messages().empty(); }));
    EXPECT_EQ(m_dialoghi->MessageTexts(),
              QStringList{
                  QString::fromUtf8("Il file selezionato non è una sessione creata con questo programma!")});
    EXPECT_EQ(m_testAperti, 0);
    EXPECT_NE(Finestra("frmStart"), nullptr);
}

TEST_F(MainProva, AUserFolderThatCannotBeMadeIsReportedOnceAndTheProgramGoesOn) {
    // A plain file at this path stops a folder from being made there.
    QFile occupa(m_banca->Percorso("occupato"));
    ASSERT_TRUE(occupa.open(QIODevice::WriteOnly));
    AppPaths::SetUserFolder(m_banca->Percorso("occupato"));
    EXPECT_TRUE(Main());
    // Cleared straight after Main so later tests use the default user folder.
    AppPaths::SetUserFolder(QString());
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    const MessageRequest& messaggio = m_dialoghi->Messages()[0];
    // The message quotes the path it could not create.
    EXPECT_TRUE(messaggio.text.contains("\"" + m_banca->Percorso("occupato") + "\""))
        << messaggio.text.toStdString();
    EXPECT_EQ(messaggio.title, "Attenzione!");
    EXPECT_EQ(messaggio.icon, MsgIcon::Warning);
    EXPECT_NE(Finestra("frmStart"), nullptr);
}

} // namespace
