/*
 * Exercises the set-up window through its controls the way a user would: keyboard choices in
 * drop-downs, typing into fields, and clicks on check boxes and buttons. SetUp opens a window with
 * ApriStart. Each test checks the outcome in three places: settings read back with Impostazione,
 * the trainer's global state (such as gQuesiti and the time-limit values), and the scripted dialog
 * service that records every message and answers from a queue. Tests that need other stored
 * settings or another bank close everything, change what they need, and open a new window.
 */
#include "FinestreProva.h"

#include "trainer/ModGlobal.h"
#include "trainer/ui/frmStart.h"
#include "ui/WindowMetrics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class frmStartProva : public FinestreProva {
protected:
    void SetUp() override {
        FinestreProva::SetUp();
        m_finestra = ApriStart();
    }

    template <typename T> T* C(const char* nome) { return Controllo<T>(m_finestra, nome); }
    void Clicca(const char* nome) { QTest::mouseClick(C<QPushButton>(nome), Qt::LeftButton); }
    // Picks a row of a drop-down list with the keyboard, as a user would.
    void Scegli(const char* nome, int riga) {
        auto* combo = C<QComboBox>(nome);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < riga; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), riga);
    }
    void ScriviCampo(const char* nome, const QString& testo) {
        // Select-all followed by Delete empties the field through key events, so the typed text
        // passes through the field's own limits, such as maxLength.
        auto* campo = C<QLineEdit>(nome);
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, testo);
    }

    frmStart* m_finestra = nullptr;
};

TEST_F(frmStartProva, FirstRunShowsDefaultsAndTheLayout) {
    EXPECT_EQ(m_finestra->windowTitle(), "Provalto - ");
    EXPECT_EQ(m_finestra->size(), QSize(Twips(10890), Twips(6360)));
    auto* lista = C<QListWidget>("lstArgomenti");
    // The all-topics row comes first, then one row for each topic in the bank.
    ASSERT_EQ(lista->count(), 7);
    EXPECT_EQ(lista->item(0)->text(), "TUTTI GLI ARGOMENTI");
    EXPECT_EQ(lista->item(1)->text(), "Argomento 1");
    EXPECT_EQ(lista->currentRow(), 0);
    EXPECT_EQ(C<QComboBox>("cbOrdine")->currentText(), "Casuale");
    EXPECT_EQ(C<QComboBox>("cbOrdine")->count(), 6);
    EXPECT_EQ(C<QComboBox>("cbNumero")->currentText(), "Tutti");
    EXPECT_EQ(C<QLineEdit>("txtNumeroIniziale")->text(), "1");
    // Under the default random order, the start-number field stays hidden.
    EXPECT_FALSE(C<QLineEdit>("txtNumeroIniziale")->isVisible());
    EXPECT_FALSE(C<QCheckBox>("ckDontMixAnswers")->isChecked());
    EXPECT_TRUE(C<QCheckBox>("ckRecordBad")->isChecked());
    EXPECT_FALSE(C<QCheckBox>("ckLowerCase")->isChecked());
    EXPECT_FALSE(C<QCheckBox>("ckAbilitaTempo")->isChecked());
    EXPECT_FALSE(C<QWidget>("picBack")->isVisible());
    EXPECT_EQ(C<QLineEdit>("txtOre")->text(), "");
    EXPECT_EQ(C<QLineEdit>("txtMin")->text(), "50");
    // The Stampa button and the lower-case box are on screen in this edition.
    EXPECT_FALSE(C<QLabel>("lbSelezioneArea")->isVisible()); // one language area in this edition
    EXPECT_TRUE(C<QPushButton>("cmdStampa")->isVisible());
    EXPECT_TRUE(C<QCheckBox>("ckLowerCase")->isVisible());
    EXPECT_EQ(gFileDati, "kap44b.dat");
    EXPECT_EQ(C<QPushButton>("cmdInizia")->geometry(), TwipsRect(5340, 4140, 2895, 495));
    EXPECT_EQ(C<QPushButton>("cmdInizia")->text(), "> INIZIA NUOVO TEST <");
    EXPECT_EQ(C<QListWidget>("lstArgomenti")->geometry(), TwipsRect(5340, 930, 5355, 3000));
    EXPECT_EQ(C<QLineEdit>("txtMin")->geometry(), TwipsRect(1020, 300, 735, 285));
    EXPECT_EQ(C<QLineEdit>("txtNumeroIniziale")->maxLength(), 5);
    EXPECT_EQ(C<QPushButton>("cmdEsci")->palette().color(QPalette::Button), RGB(255, 192, 192));
    // The exam simulation is configured once per load, never accumulated.
    ASSERT_EQ(gSetsEsame.size(), 1u);
    EXPECT_EQ(gSetsEsame[0]->NumeroDomande, 100);
    EXPECT_EQ(gOreEsame, 1);
    EXPECT_EQ(gMinutiEsame, 0);
    ChiudiTutto();
    ApriStart();
    EXPECT_EQ(gSetsEsame.size(), 1u);
}

TEST_F(frmStartProva, SettingsAreSavedOnCloseAndReadBack) {
    C<QListWidget>("lstArgomenti")->setCurrentRow(3);
    Scegli("cbOrdine", 3);
    Scegli("cbNumero", 2);
    // The surrounding spaces are trimmed when the value is saved, as the "25" read back shows.
    ScriviCampo("txtNumeroIniziale", " 25 ");
    QTest::mouseClick(C<QCheckBox>("ckDontMixAnswers"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(C<QCheckBox>("ckRecordBad"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(C<QCheckBox>("ckLowerCase"), Qt::LeftButton, {}, QPoint(5, 5));
    Clicca("cmdEsci");
    EXPECT_FALSE(Finestra("frmStart"));

    EXPECT_EQ(Impostazione("Area"), "0");
    EXPECT_EQ(Impostazione("Argomento"), "3");
    // cbNumero index 2 is stored as the count it shows, 60, not as the index.
    EXPECT_EQ(Impostazione("Numero"), "60");
    EXPECT_EQ(Impostazione("Ordine"), "3");
    EXPECT_EQ(Impostazione("IDIniziale"), "25");
    EXPECT_EQ(Impostazione("DontMixAnswers"), "True");
    EXPECT_EQ(Impostazione("RecordErrors"), "False");
    EXPECT_EQ(Impostazione("LowerCase"), "True");

    m_finestra = ApriStart();
    EXPECT_EQ(C<QListWidget>("lstArgomenti")->currentRow(), 3);
    EXPECT_EQ(C<QComboBox>("cbOrdine")->currentIndex(), 3);
    EXPECT_EQ(C<QComboBox>("cbNumero")->currentText(), "60");
    EXPECT_EQ(C<QLineEdit>("txtNumeroIniziale")->text(), "25");
    // With Ordine 3 read back, the start-number field and its label are shown.
    EXPECT_TRUE(C<QLineEdit>("txtNumeroIniziale")->isVisible());
    EXPECT_TRUE(C<QLabel>("lbHdrNumeroIniziale")->isVisible());
    EXPECT_TRUE(C<QCheckBox>("ckDontMixAnswers")->isChecked());
    EXPECT_FALSE(C<QCheckBox>("ckRecordBad")->isChecked());
    EXPECT_TRUE(C<QCheckBox>("ckLowerCase")->isChecked());
}

TEST_F(frmStartProva, StoredValuesThatDoNotFitFallBack) {
    struct Caso {
        const char* numero;
        const char* argomento;
        const char* flag;
        const char* atteso;
        int rigaAttesa;
    };
    // Numbers: " 60 " is trimmed to match the 60 entry, 45 matches no entry and falls back to
    // Tutti, and 100 is kept. Topics: 99 is out of range and "x" is not a number, so both fall
    // back to row 0, while 2 is kept.
    for (const Caso& caso : {Caso{" 60 ", "2", "1", "60", 2}, Caso{"45", "99", "forse", "Tutti", 0},
                             Caso{"100", "x", "0", "100", 0}}) {
        ChiudiTutto();
        ScriviImpostazione("Numero", caso.numero);
        ScriviImpostazione("Argomento", caso.argomento);
        ScriviImpostazione("DontMixAnswers", caso.flag);
        m_finestra = ApriStart();
        EXPECT_EQ(C<QComboBox>("cbNumero")->currentText(), caso.atteso) << caso.numero;
        EXPECT_EQ(C<QListWidget>("lstArgomenti")->currentRow(), caso.rigaAttesa) << caso.argomento;
        // A value that is not a flag leaves the box checked; "0" is false.
        EXPECT_EQ(C<QCheckBox>("ckDontMixAnswers")->isChecked(), QByteArray(caso.flag) != "0") << caso.flag;
    }
}

TEST_F(frmStartProva, ExamSimulationLocksAndUnlocks) {
    C<QListWidget>("lstArgomenti")->setCurrentRow(2);
    Scegli("cbNumero", 1);
    // Order index 5 is the exam simulation. It forces 100 questions over all topics and a limit of
    // 1 hour 0 minutes, matching the gSetsEsame, gOreEsame and gMinutiEsame values checked in the
    // first test.
    Scegli("cbOrdine", 5);
    EXPECT_FALSE(C<QComboBox>("cbNumero")->isEnabled());
    EXPECT_EQ(C<QComboBox>("cbNumero")->currentText(), "100");
    EXPECT_FALSE(C<QListWidget>("lstArgomenti")->isEnabled());
    EXPECT_EQ(C<QListWidget>("lstArgomenti")->currentRow(), 0);
    EXPECT_TRUE(C<QCheckBox>("ckAbilitaTempo")->isChecked());
    EXPECT_FALSE(C<QCheckBox>("ckAbilitaTempo")->isEnabled());
    EXPECT_TRUE(C<QWidget>("picBack")->isVisible());
    EXPECT_EQ(C<QLineEdit>("txtOre")->text(), "1");
    EXPECT_EQ(C<QLineEdit>("txtMin")->text(), "0");

    // Leaving the simulation only re-enables the controls.
    Scegli("cbOrdine", 0);
    EXPECT_TRUE(C<QComboBox>("cbNumero")->isEnabled());
    EXPECT_TRUE(C<QListWidget>("lstArgomenti")->isEnabled());
    EXPECT_TRUE(C<QCheckBox>("ckAbilitaTempo")->isEnabled());
    // Values stay as the simulation left them.
    EXPECT_EQ(C<QComboBox>("cbNumero")->currentText(), "100");
    EXPECT_TRUE(C<QCheckBox>("ckAbilitaTempo")->isChecked());

    QTest::mouseClick(C<QCheckBox>("ckAbilitaTempo"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(C<QWidget>("picBack")->isVisible());
}

TEST_F(frmStartProva, TimeLimitIsValidatedAndNormalised) {
    struct Caso {
        bool abilitato;
        const char* ore;
        const char* minuti;
        const char* messaggio; // empty: the test starts
        int oreAttese;
        int minutiAttesi;
    };
    // Minutes over 59 carry into hours, so 125 becomes 2 hours 5 minutes. A blank field counts as
    // 0, and "1,5" is read with a decimal comma. Negative hours, and hours beyond the range of
    // int, are refused with the hours message.
    const Caso casi[] = {
        {true, "", "125", "", 2, 5},
        {true, "1", "30", "", 1, 30},
        {true, " 2 ", "", "", 2, 0},
        {true, "0", "59", "", 0, 59},
        {true, "1,5", "0", "", 2, 0},  // fractions are rounded (half to even)
        {false, "abc", "x", "", 0, 0}, // time limit off: fields ignored
        {true, "abc", "10", "Ore non indicate correttamente!", 0, 0},
        {true, "1", "dieci", "Minuti non indicati correttamente!", 0, 0},
        {true, "-1", "0", "Ore non indicate correttamente!", 0, 0},
        {true, "99999999999", "0", "Ore non indicate correttamente!", 0, 0},
    };
    for (const Caso& caso : casi) {
        ChiudiTutto();
        m_dialoghi->ClearRecords();
        // Counters and records are reset each round, so each case is judged on its own.
        m_testAperti = 0;
        m_finestra = ApriStart();
        C<QCheckBox>("ckAbilitaTempo")->setChecked(caso.abilitato);
        ScriviCampo("txtOre", caso.ore);
        ScriviCampo("txtMin", caso.minuti);
        // -7 marks the limits as unset, so a start that failed to write them would show -7.
        gOreLimite = gMinutiLimite = -7;
        Clicca("cmdInizia");
        if (QByteArray(caso.messaggio).isEmpty()) {
            EXPECT_EQ(m_testAperti, 1) << caso.ore << ":" << caso.minuti;
            EXPECT_TRUE(m_dialoghi->Messages().empty()) << caso.ore << ":" << caso.minuti;
            EXPECT_EQ(gOreLimite, caso.oreAttese) << caso.ore << ":" << caso.minuti;
            EXPECT_EQ(gMinutiLimite, caso.minutiAttesi) << caso.ore << ":" << caso.minuti;
            EXPECT_FALSE(Finestra("frmStart")); // the set-up window closed for the test
        } else {
            EXPECT_EQ(m_testAperti, 0);
            ASSERT_EQ(m_dialoghi->Messages().size(), 1u) << caso.ore << ":" << caso.minuti;
            EXPECT_EQ(m_dialoghi->Messages()[0].text, caso.messaggio);
            EXPECT_EQ(m_dialoghi->Messages()[0].title, "Attenzione!");
            EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Error);
            EXPECT_EQ(Finestra("frmStart"), m_finestra);
        }
    }
}

TEST_F(frmStartProva, StartTakesTheChoicesIntoTheStateAndAssembles) {
    C<QListWidget>("lstArgomenti")->setCurrentRow(2);
    Scegli("cbNumero", 1);
    QTest::mouseClick(C<QCheckBox>("ckLowerCase"), Qt::LeftButton, {}, QPoint(5, 5));
    Clicca("cmdInizia");
    ASSERT_EQ(m_testAperti, 1);
    // cbNumero index 1 hands exactly 30 questions to the test.
    EXPECT_EQ(m_quesitiAlTest, 30);
    EXPECT_EQ(gIndiceArgomento, 2);
    EXPECT_EQ(gNomeArgomento, "Argomento 2");
    EXPECT_EQ(gNumeroQuesiti, 30);
    EXPECT_TRUE(gMinuscolo);
    EXPECT_FALSE(gNonMescolare);
    EXPECT_TRUE(gRegistraErrate);
    EXPECT_EQ(gQuesitoIniziale, -1);
    EXPECT_EQ(gEsatteIniziali, 0);
    // Each chosen question belongs to topic 2, the row that was picked.
    for (const auto& q : *gQuesiti)
        EXPECT_EQ(m_banca->ArgomentoDi(q->Codice), 2);
    // The closing saved the settings.
    EXPECT_EQ(Impostazione("Argomento"), "2");
    // The started test left its line in the test log.
    EXPECT_EQ(m_banca->Righe(m_banca->Percorso("kap44b.log")).size(), 1);
}

TEST_F(frmStartProva, ReducedRandomnessAsksFirst) {
    QTest::mouseClick(C<QCheckBox>("ckDontMixAnswers"), Qt::LeftButton, {}, QPoint(5, 5));
    Clicca("cmdInizia"); // the scripted service answers with the default button, No
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    const MessageRequest& domanda = m_dialoghi->Messages()[0];
    EXPECT_EQ(domanda.text,
              QString::fromUtf8("Per via delle impostazioni selezionate, il livello di casualità del "
                                "test sarà ridotto.\r\n\r\nSi vuole iniziare il test con queste "
                                "impostazioni?"));
    EXPECT_EQ(domanda.title, "Attenzione!");
    EXPECT_EQ(domanda.icon, MsgIcon::Warning);
    EXPECT_EQ(domanda.buttons, MsgButtons::YesNo);
    EXPECT_EQ(domanda.defaultButton, MsgAnswer::No);
    EXPECT_EQ(m_testAperti, 0);

    // With Yes queued, the same click opens the test and keeps answers in bank order.
    m_dialoghi->QueueAnswer(MsgAnswer::Yes);
    Clicca("cmdInizia");
    EXPECT_EQ(m_testAperti, 1);
    EXPECT_TRUE(gNonMescolare);
}

TEST_F(frmStartProva, NoQuestionsSaysSoAndRestartsTheWindow) {
    Scegli("cbOrdine", 4); // only wrong answers: none recorded yet
    Clicca("cmdInizia");
    EXPECT_EQ(m_testAperti, 0);
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(m_dialoghi->Messages()[0].text, "Nessun quesito trovato per i filtri impostati!");
    EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Warning);
    // A new set-up window replaces this one, with the settings just saved.
    QPointer<frmStart> vecchia(m_finestra);
    // The old window is deleted later rather than at once, so the test waits for the QPointer to
    // clear.
    ASSERT_TRUE(Attendi([&] { return !vecchia; }));
    auto* nuova = Finestra("frmStart");
    ASSERT_NE(nuova, nullptr);
    // The new window may be shown later, so the test waits for a control to become visible before
    // reading its order.
    ASSERT_TRUE(Attendi([&] { return Controllo<QCheckBox>(nuova, "ckLowerCase")->isVisible(); }));
    // Index 4 is still there in the new window, so the settings were written before the restart.
    EXPECT_EQ(Controllo<QComboBox>(nuova, "cbOrdine")->currentIndex(), 4);
}

TEST_F(frmStartProva, FailedAssemblyCountsAsNoQuestions) {
    // A previous test's questions must not pass for this start's result.
    gQuesiti = m_banca ? std::make_shared<cQuesiti>() : nullptr;
    // A non-empty list is left in gQuesiti before the start.
    gQuesiti->Add(1);
    // Removing the bank's data file makes the question assembly fail.
    QFile::remove(m_banca->Percorso("kap44b.dat"));
    Clicca("cmdInizia");
    EXPECT_EQ(m_testAperti, 0);
    EXPECT_TRUE(m_dialoghi->MessageTexts().contains("Nessun quesito trovato per i filtri impostati!"));
}

TEST_F(frmStartProva, BankOfAnotherEditionEndsTheProgram) {
    ChiudiTutto();
    EXPECT_EQ(m_terminazioni, 0);
    QFile file(m_banca->Percorso("kap44b.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The data file is overwritten with different content. Opening the window then calls for the
    // program to end at least once, counted in m_terminazioni, and the window is still laid out.
    file.write("AM:Solo argomento\r\nQI:1,1,1,1\r\n");
    file.close();
    m_finestra = ApriStart();
    EXPECT_GE(m_terminazioni, 1);
    // One topic leaves nothing to choose: the list and its label are out of sight.
    EXPECT_FALSE(C<QListWidget>("lstArgomenti")->isVisible());
    EXPECT_FALSE(C<QLabel>("lbArgomenti")->isVisible());
}

TEST_F(frmStartProva, StatisticsOpenOnTheChosenTopic) {
    C<QListWidget>("lstArgomenti")->setCurrentRow(4);
    // The click does not return while the statistics window is open, as the null check at the end
    // shows. So the checks, and the close that ends the click, are queued on a zero-delay timer
    // that runs inside the click's event loop.
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(Attendi([] { return Finestra("frmStatistiche") != nullptr; }));
        QWidget* statistiche = Finestra("frmStatistiche");
        EXPECT_TRUE(Attendi([&] { return statistiche->windowTitle().endsWith("Argomento 4"); }));
        statistiche->close();
    });
    Clicca("cmdStatistiche");
    // The click copies row 4 into the topic globals before the statistics open.
    EXPECT_EQ(gIndiceArgomento, 4);
    EXPECT_EQ(gNomeArgomento, "Argomento 4");
    EXPECT_EQ(Finestra("frmStatistiche"), nullptr);
}

} // namespace
