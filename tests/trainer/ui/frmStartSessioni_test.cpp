/*
 * Drives the set-up window through resuming a saved session file and through preparing a print.
 * SetUp points TMPDIR at a private temporary directory before opening a fresh frmStart, so the
 * print hand-off file lands where the test can read it back. Session files are written into the
 * bank's directory and given to the window by queuing a file name on the scripted dialog service.
 * The print tests then wait for the set-up window to be replaced by a new one, and for the shell
 * script named like the print program to record the arguments it was launched with.
 */
#include "FinestreProva.h"

#include "bank/AnsiText.h"
#include "trainer/ModGlobal.h"
#include "trainer/ui/frmStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Resuming a saved session and preparing a print from the set-up window.
class SessioniProva : public FinestreProva {
protected:
    void SetUp() override {
        FinestreProva::SetUp();
        // TMPDIR is saved and replaced before the window opens, because the tests expect the
        // hand-off file under m_tmp's path, as HandOff() builds it.
        m_tmpPrecedente = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
        m_finestra = ApriStart();
    }
    void TearDown() override {
        // The base TearDown runs while TMPDIR still points at m_tmp; only afterwards is the
        // earlier value put back.
        FinestreProva::TearDown();
        qputenv("TMPDIR", m_tmpPrecedente);
    }

    QString Sessione(const QStringList& righe) {
        // Every call overwrites the same prova.test file, so a loop over cases reuses one path. A
        // failed write is recorded by the EXPECT but does not stop the test, and the path is
        // returned either way.
        const QString percorso = m_banca->Percorso(QStringLiteral("prova.test"));
        EXPECT_TRUE(AnsiText::WriteLinesAtomic(percorso, righe));
        return percorso;
    }
    void Clicca(const char* nome) {
        QTest::mouseClick(Controllo<QPushButton>(m_finestra, nome), Qt::LeftButton);
    }
    // The file the print writes; the print program receives this path, with a leading asterisk
    // when answers are mixed.
    QString HandOff() const { return m_tmp.path() + QStringLiteral("/pvprint.tmp"); }
    // A stand-in print wizard that writes its arguments beside itself.
    QString FintoFogliatore() const {
        // The script goes into the bank's directory under the print program's name and is made
        // executable for its owner. It writes each argument on its own line to a temporary file,
        // then renames that file to .args, so a waiting test sees .args only once it is complete.
        // The returned path is that .args file.
        const QString programma = m_banca->Percorso(QStringLiteral("FogliatoreK44"));
        QFile file(programma);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n");
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return programma + QStringLiteral(".args");
    }
    frmStart* NuovaFinestraDopoRiavvio() {
        // The QPointer turns null when the old window is destroyed, so the wait ends only after
        // the restart has deleted it; the frmStart found afterwards becomes m_finestra, or null if
        // none appeared.
        QPointer<frmStart> vecchia(m_finestra);
        EXPECT_TRUE(Attendi([&] { return !vecchia; }));
        m_finestra = static_cast<frmStart*>(Finestra("frmStart"));
        return m_finestra;
    }

    // Deleted with its contents when the fixture is destroyed.
    QTemporaryDir m_tmp;
    QByteArray m_tmpPrecedente;
    frmStart* m_finestra = nullptr;
};

// First line of every session file the window accepts, and of the print hand-off.
const QString Intestazione = QStringLiteral("provalto K44B SaveFile");

TEST_F(SessioniProva, GoodSessionOpensTheTestWithoutSavingSettings) {
    // Codes 1, 2 and 4 of topic 1 in official order, answers kept in the bank's order.
    const QString percorso = Sessione({Intestazione, "01/02/2026 10:00:00|1|kap44b.dat|3|0|True|False|1|30|1",
                                       "2", "4;1;2;", "200",
                                       QStringLiteral("%1%2%3")
                                           .arg(m_banca->CorrettaDi(4))
                                           .arg(m_banca->CorrettaDi(1))
                                           .arg(m_banca->CorrettaDi(2))});
    // cbNumero is changed before loading, so a missing Numero setting afterwards shows that the
    // resume did not save it.
    Controllo<QComboBox>(m_finestra, "cbNumero")->setCurrentIndex(2);
    m_dialoghi->QueueFileName(percorso);
    Clicca("cmdCarica");

    ASSERT_EQ(m_dialoghi->OpenRequests().size(), 1u);
    EXPECT_EQ(m_dialoghi->OpenRequests()[0].title, "Selezionare la sessione da caricare");
    EXPECT_EQ(m_dialoghi->OpenRequests()[0].filter, "Test in sospeso (*.test)|*.test|");
    EXPECT_TRUE(m_dialoghi->Messages().empty()) << m_dialoghi->MessageTexts().join(" / ").toStdString();
    // m_testAperti counts the test windows opened; exactly one means the session was accepted.
    ASSERT_EQ(m_testAperti, 1);
    ASSERT_TRUE(gQuesiti);
    // The question order follows the session's "4;1;2;" line.
    EXPECT_EQ(CodiciDi(*gQuesiti), (std::vector<int>{4, 1, 2}));
    EXPECT_EQ(gQuesitoIniziale, 1);
    EXPECT_EQ(gIndiceArgomento, 1);
    EXPECT_EQ(gNomeArgomento, "Argomento 1");
    EXPECT_EQ(gOreLimite, 0); // a resumed test has no time limit
    EXPECT_EQ(gMinutiLimite, 0);
    // A successful resume closes the set-up window.
    EXPECT_FALSE(Finestra("frmStart"));
    EXPECT_EQ(Impostazione("Numero"), "<assente>"); // the resume closed the window without saving
}

TEST_F(SessioniProva, RefusedAndBrokenSessionsKeepTheWindowOpen) {
    struct Caso {
        QStringList righe;
        const char* testo;
        const char* titolo;
        MsgIcon icona;
        bool prefisso;
    };
    // The four cases are: a file without the header; a header naming another data file; a word
    // where a number is expected; and a file that ends after its second line. For the last two,
    // only the start of the message and its closing full stop are fixed, because the text after
    // the colon is not.
    const Caso casi[] = {
        {{"un altro file", "x"},
         "Il file selezionato non è una sessione creata con questo programma!",
         "Attenzione!",
         MsgIcon::Error,
         false},
        {{Intestazione, "01/02/2026 10:00:00|0|altra.dat|0|0|False|True|0|0|1", "1", "1;", "0", "1"},
         "Il file selezionato non è relativo alla lingua straniera selezionata.",
         "Attenzione!",
         MsgIcon::Warning,
         false},
        {{Intestazione, "01/02/2026 10:00:00|0|kap44b.dat|0|0|False|True|0|0|1", "primo", "1;", "0", "1"},
         "Errore inaspettato nel caricamento della sessione: ",
         "Provalto",
         MsgIcon::Error,
         true},
        {{Intestazione, "01/02/2026 10:00:00|0|kap44b.dat"},
         "Errore inaspettato nel caricamento della sessione: ",
         "Provalto",
         MsgIcon::Error,
         true},
    };
    for (const Caso& caso : casi) {
        // Records are cleared each round, so Messages()[0] is this case's message.
        m_dialoghi->ClearRecords();
        m_dialoghi->QueueFileName(Sessione(caso.righe));
        Clicca("cmdCarica");
        ASSERT_EQ(m_dialoghi->Messages().size(), 1u) << caso.testo;
        const MessageRequest& messaggio = m_dialoghi->Messages()[0];
        if (caso.prefisso) {
            EXPECT_TRUE(messaggio.text.startsWith(QString::fromUtf8(caso.testo)))
                << messaggio.text.toStdString();
            EXPECT_TRUE(messaggio.text.endsWith(".")) << messaggio.text.toStdString();
        } else {
            EXPECT_EQ(messaggio.text, QString::fromUtf8(caso.testo));
        }
        EXPECT_EQ(messaggio.title, caso.titolo);
        EXPECT_EQ(messaggio.icon, caso.icona);
        EXPECT_EQ(m_testAperti, 0);
        // The same window object stays open after each refusal.
        EXPECT_EQ(Finestra("frmStart"), m_finestra);
    }
    // Cancelling the file dialog does nothing.
    m_dialoghi->ClearRecords();
    // No file name is queued, so the open dialog yields none, the same as a cancel.
    Clicca("cmdCarica");
    EXPECT_TRUE(m_dialoghi->Messages().empty());
    EXPECT_EQ(Finestra("frmStart"), m_finestra);
}

TEST_F(SessioniProva, PrintWritesTheHandOffAndStartsTheWizardAfterTheRestart) {
    const QString argomenti = FintoFogliatore();
    Controllo<QComboBox>(m_finestra, "cbNumero")->setCurrentIndex(1);
    // The time limit is not looked at for a print.
    Controllo<QCheckBox>(m_finestra, "ckAbilitaTempo")->setChecked(true);
    // "abc" as hours would stop a start with an error, yet the print raises no message.
    Controllo<QLineEdit>(m_finestra, "txtOre")->setText("abc");
    Clicca("cmdStampa");
    EXPECT_TRUE(m_dialoghi->Messages().empty()) << m_dialoghi->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(m_testAperti, 0);

    const QStringList righe = m_banca->Righe(HandOff());
    ASSERT_EQ(righe.size(), 7); // the six of a session and the name of the print
    EXPECT_EQ(righe[0], Intestazione);
    EXPECT_EQ(righe[2], "0");
    // cbNumero index 1 selects 30 questions, as the start test also shows, so this line holds one
    // character per question.
    EXPECT_EQ(righe[4].size(), 30);

    ASSERT_NE(NuovaFinestraDopoRiavvio(), nullptr);
    ASSERT_TRUE(Attendi([&] { return QFile::exists(argomenti); }));
    // The asterisk appears because answers are mixed; the next test leaves it out.
    EXPECT_EQ(m_banca->Righe(argomenti), QStringList{"*" + HandOff()});
    EXPECT_FALSE(gStampaInSospeso);
    EXPECT_TRUE(m_dialoghi->Messages().empty());
}

TEST_F(SessioniProva, PrintWithAnswersInBankOrderHasNoAsterisk) {
    const QString argomenti = FintoFogliatore();
    Controllo<QComboBox>(m_finestra, "cbNumero")->setCurrentIndex(1);
    Controllo<QCheckBox>(m_finestra, "ckDontMixAnswers")->setChecked(true);
    // The queued Yes answers the reduced-randomness question that ticking ckDontMixAnswers raises.
    m_dialoghi->QueueAnswer(MsgAnswer::Yes);
    Clicca("cmdStampa");
    ASSERT_NE(NuovaFinestraDopoRiavvio(), nullptr);
    ASSERT_TRUE(Attendi([&] { return QFile::exists(argomenti); }));
    EXPECT_EQ(m_banca->Righe(argomenti), QStringList{HandOff()});
}

TEST_F(SessioniProva, MissingWizardIsReportedAndTheTrainerGoesOn) {
    Controllo<QComboBox>(m_finestra, "cbNumero")->setCurrentIndex(1);
    Clicca("cmdStampa");
    // No script is written here, so launching the print program fails; the report comes after the
    // restart, which is why the test waits for it.
    ASSERT_NE(NuovaFinestraDopoRiavvio(), nullptr);
    ASSERT_TRUE(Attendi([&] { return !m_dialoghi->Messages().empty(); }));
    const MessageRequest& messaggio = m_dialoghi->Messages()[0];
    EXPECT_TRUE(messaggio.text.contains("FogliatoreK44")) << messaggio.text.toStdString();
    EXPECT_EQ(messaggio.title, "Attenzione!");
    EXPECT_EQ(messaggio.icon, MsgIcon::Error);
    EXPECT_FALSE(gStampaInSospeso);
    // The short wait lets any pending close or disable run before the window is checked.
    QTest::qWait(50);
    EXPECT_EQ(Finestra("frmStart"), m_finestra);
    EXPECT_TRUE(m_finestra->isEnabled());
}

TEST_F(SessioniProva, MoreThanFiveHundredQuestionsAreNotPrinted) {
    ChiudiTutto();
    m_banca.reset(); // its end clears the global state, so it goes before the new one
    // Six topics of 120 questions each make 720 in all, above the 500 that a print allows.
    m_banca = std::make_unique<BancaProva>(std::vector<int>{120, 120, 120, 120, 120, 120});
    gFileDati.clear();
    m_finestra = ApriStart();
    // The print program exists, so the refusal can only come from the question count.
    FintoFogliatore();
    Clicca("cmdStampa");
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(m_dialoghi->Messages()[0].text, "E' possibile stampare solo fino a 500 quesiti per volta.");
    EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(QFile::exists(HandOff()));
    EXPECT_FALSE(gStampaInSospeso);
    EXPECT_NE(NuovaFinestraDopoRiavvio(), nullptr); // the window restarts in every case
}

} // namespace
