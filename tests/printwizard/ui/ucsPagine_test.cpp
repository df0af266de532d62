/*
 * Tests for the layout, options and text pages of the wizard. AlFormato prepares a bank whose
 * first daStampare codes are printed and stops on the layout page, step 3. Each Stato records
 * which of Back, Next and Exit are enabled. The tests check the shared globals gFormato (0 none, 1
 * rows, 2 columns), gMostraArgomenti, gMostraCodici and gMostraDifficolta, and the messages
 * recorded by the scripted dialog service.
 */
#include "WizardProva.h"

#include "printwizard/ui/AnteprimaFormato.h"
#include "printwizard/ui/ModGlobalFogliatore.h"
#include "printwizard/ui/frmMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

using Stato = std::array<bool, 3>; // Back, Next, Exit enabled

class FogliatorePagine : public WizardProva {
protected:
    // From the welcome page to the layout page.
    frmMain* AlFormato(int domande, int daStampare) {
        // Codes 1 to daStampare, for example {1, 2, 3} for 3.
        QList<int> codici;
        for (int codice = 1; codice <= daStampare; ++codice)
            codici << codice;
        frmMain* frame = AvviaFinoAllIntroduzione(Prepara(domande, codici));
        if (frame)
            Clicca(frame, "cmdWalk1");
        return frame;
    }
};

TEST_F(FogliatorePagine, AClickOnAPictureOrCaptionChoosesTheLayout) {
    frmMain* frame = AlFormato(5, 3);
    ASSERT_NE(frame, nullptr);
    auto* righe = frame->findChild<AnteprimaFormato*>("picFormat0");
    auto* colonne = frame->findChild<AnteprimaFormato*>("picFormat1");
    auto* lbRighe = frame->findChild<QLabel*>("lbHeaderFormato0");
    auto* lbColonne = frame->findChild<QLabel*>("lbHeaderFormato1");
    ASSERT_TRUE(righe && colonne && lbRighe && lbColonne);
    EXPECT_EQ(lbRighe->text(), "Su più righe");
    EXPECT_EQ(lbColonne->text(), "Su più colonne");
    EXPECT_EQ(lbRighe->palette().color(QPalette::WindowText), QColor(255, 255, 192));
    EXPECT_EQ(righe->cursor().shape(), Qt::UpArrowCursor);
    EXPECT_EQ(lbColonne->cursor().shape(), Qt::UpArrowCursor);
    // No layout is chosen when the page opens.
    EXPECT_EQ(gFormato, 0);

    // A click on the columns caption chooses the same layout as its picture, value 2. The chosen
    // side turns green and bold, and the other side turns grey.
    QTest::mouseClick(lbColonne, Qt::LeftButton);
    EXPECT_EQ(gFormato, 2);
    EXPECT_EQ(colonne->Sfondo(), QColor(128, 255, 160));
    EXPECT_EQ(righe->Sfondo(), QColor(128, 128, 128));
    EXPECT_TRUE(lbColonne->font().bold());
    EXPECT_EQ(lbColonne->palette().color(QPalette::WindowText), QColor(160, 255, 160));
    EXPECT_FALSE(lbRighe->font().bold());
    EXPECT_EQ(lbRighe->palette().color(QPalette::WindowText), QColor(160, 160, 160));

    // A click on the rows picture switches to value 1 and swaps the highlight.
    QTest::mouseClick(righe, Qt::LeftButton);
    EXPECT_EQ(gFormato, 1);
    EXPECT_EQ(righe->Sfondo(), QColor(128, 255, 160));
    EXPECT_EQ(colonne->Sfondo(), QColor(128, 128, 128));
    EXPECT_TRUE(lbRighe->font().bold());
    EXPECT_FALSE(lbColonne->font().bold());
    // Once a layout is chosen, all three buttons are enabled.
    EXPECT_EQ(Pulsanti(frame), (Stato{true, true, true}));
}

TEST_F(FogliatorePagine, NextWaitsForALayoutAlsoOnALaterVisit) {
    frmMain* frame = AlFormato(5, 3);
    ASSERT_NE(frame, nullptr);
    // Leaving the layout page and coming back must not enable Next when no layout was chosen.
    ASSERT_EQ(frame->CurrentStep(), 3);
    Clicca(frame, "cmdWalk0");
    ASSERT_EQ(frame->CurrentStep(), 2);
    Clicca(frame, "cmdWalk1");
    ASSERT_EQ(frame->CurrentStep(), 3);
    EXPECT_EQ(Pulsanti(frame), (Stato{true, false, true}));
    // A click on the disabled Next keeps the wizard on step 3 and leaves gFormato at 0.
    Clicca(frame, "cmdWalk1");
    EXPECT_EQ(frame->CurrentStep(), 3);
    EXPECT_EQ(gFormato, 0);

    QTest::mouseClick(frame->findChild<QWidget*>("picFormat1"), Qt::LeftButton);
    Clicca(frame, "cmdWalk1");
    EXPECT_EQ(frame->CurrentStep(), 4);
}

TEST_F(FogliatorePagine, LongRowsBuildsAskFirst) {
    struct Caso {
        int quesiti;
        const char* immagine;
        bool avviso;
    };
    // The warning threshold is tested at its edge: 499 questions in rows give no warning, 500 in
    // rows give one, and 500 in columns give none.
    const Caso casi[] = {{499, "picFormat0", false}, {500, "picFormat0", true}, {500, "picFormat1", false}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.quesiti << " " << caso.immagine);
        frmMain* frame = AlFormato(caso.quesiti, caso.quesiti);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(gFogliatore->Quesiti().Count(), caso.quesiti);
        QTest::mouseClick(frame->findChild<QWidget*>(caso.immagine), Qt::LeftButton);
        // Records are cleared after the layout click, so only messages from the Next click are
        // counted.
        m_dialoghi->ClearRecords();
        // The Yes answer lets the wizard go on when the warning shows, so step 4 is expected in
        // every case.
        m_dialoghi->QueueAnswer(MsgAnswer::Yes);
        Clicca(frame, "cmdWalk1");
        EXPECT_EQ(frame->CurrentStep(), 4);
        EXPECT_EQ(m_dialoghi->Messages().size(), caso.avviso ? 1u : 0u);
        // Each case starts from scratch: the frame is deleted, the global state is reset, and a
        // fresh dialog service is installed for the next iteration.
        delete frame;
        ReimpostaStatoFogliatore();
        m_dialoghi = std::make_shared<ScriptedDialogService>();
        SetDialogService(m_dialoghi);
    }
}

TEST_F(FogliatorePagine, NoToTheWarningKeepsTheLayoutPageAsItWas) {
    frmMain* frame = AlFormato(500, 500);
    ASSERT_NE(frame, nullptr);
    // The rows caption selects layout 1, and 500 questions in rows trigger the warning.
    QTest::mouseClick(frame->findChild<QWidget*>("lbHeaderFormato0"), Qt::LeftButton);
    m_dialoghi->QueueAnswer(MsgAnswer::No);
    Clicca(frame, "cmdWalk1");
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    const MessageRequest& avviso = m_dialoghi->Messages()[0];
    EXPECT_EQ(avviso.text,
              "Per il formato selezionato e il numero di quesiti da stampare, l'operazione potrebbe "
              "richiedere alcuni minuti.\nSi vuole proseguire?");
    EXPECT_EQ(avviso.title, "Attenzione!");
    EXPECT_EQ(avviso.icon, MsgIcon::Warning);
    EXPECT_EQ(avviso.buttons, MsgButtons::YesNo);
    // The warning defaults to No. Answering No keeps step 3 with the layout and buttons as they
    // were.
    EXPECT_EQ(avviso.defaultButton, MsgAnswer::No);
    EXPECT_EQ(frame->CurrentStep(), 3);
    EXPECT_EQ(gFormato, 1);
    EXPECT_EQ(Pulsanti(frame), (Stato{true, true, true}));
}

TEST_F(FogliatorePagine, OptionsAreStoredGoingForwardOnlyAndDifficultyIsNeverOffered) {
    frmMain* frame = AlFormato(5, 2);
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame->findChild<QWidget*>("picFormat0"), Qt::LeftButton);
    Clicca(frame, "cmdWalk1");
    ASSERT_EQ(frame->CurrentStep(), 4);
    auto* argomenti = frame->findChild<QCheckBox*>("ckArgomenti");
    auto* numeri = frame->findChild<QCheckBox*>("ckNumeri");
    auto* difficolta = frame->findChild<QCheckBox*>("ckDifficolta");
    ASSERT_TRUE(argomenti && numeri && difficolta);
    EXPECT_EQ(argomenti->text(), "Scrivi l'argomento accanto al testo della domanda");
    EXPECT_EQ(numeri->text(), "Riporta il numero identificativo di ciascuna domanda");
    EXPECT_TRUE(argomenti->isVisible() && argomenti->isChecked());
    EXPECT_TRUE(numeri->isVisible() && numeri->isChecked());
    // The difficulty option exists but stays hidden and unticked.
    EXPECT_FALSE(difficolta->isVisible());
    EXPECT_FALSE(difficolta->isChecked());

    // Unticked and Back: nothing stored, the next visit shows them ticked again.
    QTest::mouseClick(argomenti, Qt::LeftButton, {}, QPoint(5, argomenti->height() / 2));
    QTest::mouseClick(numeri, Qt::LeftButton, {}, QPoint(5, numeri->height() / 2));
    ASSERT_FALSE(argomenti->isChecked());
    ASSERT_FALSE(numeri->isChecked());
    // Back does not store the options, so the globals keep their true values and the next visit
    // shows both boxes ticked again.
    Clicca(frame, "cmdWalk0");
    EXPECT_TRUE(gMostraArgomenti);
    EXPECT_TRUE(gMostraCodici);
    Clicca(frame, "cmdWalk1");
    EXPECT_TRUE(argomenti->isChecked());
    EXPECT_TRUE(numeri->isChecked());

    // Unticked and Next: stored, and shown so when coming back.
    argomenti->setChecked(false);
    numeri->setChecked(false);
    Clicca(frame, "cmdWalk1");
    EXPECT_EQ(frame->CurrentStep(), 5);
    EXPECT_FALSE(gMostraArgomenti);
    EXPECT_FALSE(gMostraCodici);
    EXPECT_FALSE(gMostraDifficolta);
    Clicca(frame, "cmdWalk0");
    EXPECT_FALSE(argomenti->isChecked());
    EXPECT_FALSE(numeri->isChecked());
    EXPECT_FALSE(difficolta->isVisible());
}

TEST_F(FogliatorePagine, PagesShowTheirTexts) {
    frmMain* frame = AlFormato(5, 2);
    ASSERT_NE(frame, nullptr);
    // Collects the non-empty label texts of one wizard step, in the order findChildren returns
    // them.
    auto testi = [&](int step) {
        QStringList lista;
        for (QLabel* etichetta : Pagina(frame, step)->findChildren<QLabel*>())
            if (!etichetta->text().isEmpty())
                lista << etichetta->text();
        return lista;
    };
    // Step 1 is the loading page, step 2 the welcome, step 5 the summary, step 6 the creation in
    // progress, and step 7 the closing page.
    EXPECT_EQ(testi(1),
              (QStringList{"Attendere prego...", "E' in corso la lettura dei quesiti da stampare..."}));
    EXPECT_EQ(testi(2),
              (QStringList{
                  "Benvenuto in Fogliatore!",
                  "Fogliatore è lo strumento sviluppato da Provalto che ti permette di creare e stampare i "
                  "tuoi quiz in ordine sempre casuale, per esercitarti anche senza PC."}));
    EXPECT_EQ(testi(5),
              (QStringList{
                  "Clicca su \"Avanti\" per creare il documento!",
                  "Sono state raccolte tutte le informazioni necessarie per generare l'elenco dei quesiti.",
                  "Verrà creato un documento Word, che potrai stampare, inviare, registrare su disco, "
                  "ecc..."}));
    EXPECT_EQ(testi(6), (QStringList{"Creazione del documento in corso..."}));
    EXPECT_EQ(testi(7),
              (QStringList{"Operazione conclusa!", "Clicca su \"Fine\" per uscire dal programma."}));
    // The frame's top label shows the question of the current layout page.
    EXPECT_EQ(frame->findChild<QLabel*>("lbTop")->text(), "In quale formato vuoi stampare i quiz?");
}

} // namespace
