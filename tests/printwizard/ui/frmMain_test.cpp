/*
 * Tests the wizard frame in-process through WizardProva. Covered are the command-line asterisk
 * rule, blank lines, the loading page that advances by itself, forward and back navigation with
 * the buttons' enabled states, the exit question answered through scripted dialogs, the close box,
 * and the refusal of unreadable or wrong hand-off files. The tests drive the frame with mouse
 * clicks and key presses. They read the shared globals it sets (gWizard, gFormato,
 * gMescolaRisposte, gFileSessione, gFogliatore) and read m_uscita to see whether the program
 * ended.
 */
#include "WizardProva.h"

#include "printwizard/ui/ModGlobalFogliatore.h"
#include "printwizard/ui/frmMain.h"
#include "printwizard/ui/ucsStartup.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using Stato = std::array<bool, 3>; // Back, Next, Exit enabled

TEST(FogliatoreRigaDiComando, AsteriskRuleAndTrimming) {
    struct Caso {
        QString riga;
        bool mescola;
        QString file;
    };
    // The asterisk counts only as the very first character: with a leading space it stays part of
    // the file name and the flag is off. Spaces after the asterisk and at the end are trimmed,
    // inner spaces are kept, and a lone "*" sets the flag with an empty file.
    const Caso casi[] = {
        {QStringLiteral("*/tmp/pvprint.tmp"), true, QStringLiteral("/tmp/pvprint.tmp")},
        {QStringLiteral("*  /tmp/con spazi/pvprint.tmp  "), true,
         QStringLiteral("/tmp/con spazi/pvprint.tmp")},
        {QStringLiteral(" */tmp/pvprint.tmp"), false, QStringLiteral("*/tmp/pvprint.tmp")},
        {QStringLiteral("/tmp/pvprint.tmp "), false, QStringLiteral("/tmp/pvprint.tmp")},
        {QStringLiteral("pvprint.tmp"), false, QStringLiteral("pvprint.tmp")},
        {QStringLiteral("*"), true, QString()},
    };
    for (const Caso& caso : casi) {
        const RigaDiComando riga = LeggiRigaDiComando(caso.riga);
        EXPECT_EQ(riga.mescolaRisposte, caso.mescola) << caso.riga.toStdString();
        EXPECT_EQ(riga.fileSessione, caso.file) << caso.riga.toStdString();
    }
    // Empty and whitespace-only lines, tabs included, count as blank; any visible character, even
    // a lone asterisk, does not.
    EXPECT_TRUE(RigaDiComandoVuota(QString()));
    EXPECT_TRUE(RigaDiComandoVuota(QStringLiteral("   \t ")));
    EXPECT_FALSE(RigaDiComandoVuota(QStringLiteral(" *")));
}

// An empty subclass, so these tests get their own suite name.
class FogliatoreFrmMain : public WizardProva {};

TEST_F(FogliatoreFrmMain, ABlankCommandLineOpensNothing) {
    EXPECT_EQ(Avvia(QStringLiteral("    ")), nullptr);
    EXPECT_EQ(gWizard, nullptr);
    // Hidden windows may exist, but none may be visible after a blank line.
    for (QWidget* finestra : QApplication::topLevelWidgets())
        EXPECT_FALSE(finestra->isVisible()) << finestra->objectName().toStdString();
    EXPECT_TRUE(m_dialoghi->Messages().empty());
}

TEST_F(FogliatoreFrmMain, LoadingPageLocksTheFrameThenMovesOnByItself) {
    // Forty questions in the bank, of which the hand-off asks for 12, 7 and 30.
    const QString passaggio = Prepara(40, {12, 7, 30});
    frmMain* frame = Avvia(QStringLiteral("*") + passaggio);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Fogliatore.Kap44");
    EXPECT_EQ(frame->CurrentStep(), 1);
    // While loading, Back, Next and Exit are all disabled.
    EXPECT_EQ(Pulsanti(frame), (Stato{false, false, false}));
    EXPECT_EQ(frame->findChild<QLabel*>("lbHeader")->text(), "Attendere!");
    EXPECT_EQ(frame->findChild<QLabel*>("lbDesc")->text(), "E' in corso l'avvio di Fogliatore.Kap44...");
    // The loading page is step 1, found as ucStep0; its single-shot timer of 150 ms is what moves
    // the frame on.
    auto* timer = Pagina(frame, 1)->findChild<QTimer*>("timStarter");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 150);
    // The asterisk sets gMescolaRisposte, and gFileSessione holds the path without the asterisk.
    EXPECT_TRUE(gMescolaRisposte);
    EXPECT_EQ(gFileSessione, passaggio);

    ASSERT_TRUE(Attendi([&] { return frame->CurrentStep() == 2; }));
    EXPECT_TRUE(Pagina(frame, 2)->isVisible());
    EXPECT_FALSE(Pagina(frame, 1)->isVisible());
    EXPECT_EQ(frame->findChild<QLabel*>("lbHeader")->text(), "Introduzione");
    EXPECT_EQ(Pulsanti(frame), (Stato{false, true, true})); // the welcome page is forward-only
    ASSERT_NE(gFogliatore, nullptr);
    QList<qint32> codici;
    // The questions come back in hand-off order, 12, 7, 30, not sorted by code.
    for (const QuesitoPtr& quesito : gFogliatore->Quesiti())
        codici << quesito->Codice;
    EXPECT_EQ(codici, (QList<qint32>{12, 7, 30}));
    EXPECT_FALSE(m_uscita.has_value());
}

TEST_F(FogliatoreFrmMain, WalksForwardAndBackKeepingTheChoices) {
    frmMain* frame = AvviaFinoAllIntroduzione(Prepara(10, {1, 2, 3}));
    ASSERT_NE(frame, nullptr);
    QPushButton* avanti = Pulsante(frame, "cmdWalk1");

    Clicca(frame, "cmdWalk1");
    EXPECT_EQ(frame->CurrentStep(), 3);
    EXPECT_EQ(frame->findChild<QLabel*>("lbHeader")->text(), "Formato di stampa");
    // Next stays disabled on the layout page until a layout is chosen, so the click that follows
    // leaves the frame on step 3.
    EXPECT_EQ(Pulsanti(frame), (Stato{true, false, true})); // Next waits for a layout
    Clicca(frame, "cmdWalk1");
    EXPECT_EQ(frame->CurrentStep(), 3);

    QTest::mouseClick(frame->findChild<QWidget*>("picFormat1"), Qt::LeftButton);
    // The second picture, picFormat1, stores layout 2; the first stores 1.
    EXPECT_EQ(gFormato, 2);
    EXPECT_EQ(Pulsanti(frame), (Stato{true, true, true}));
    Clicca(frame, "cmdWalk1");
    EXPECT_EQ(frame->CurrentStep(), 4);
    EXPECT_EQ(Pulsanti(frame), (Stato{true, true, true}));

    // Back to the layout page: it is not initialised again, so the choice and Next stay.
    Clicca(frame, "cmdWalk0");
    EXPECT_EQ(frame->CurrentStep(), 3);
    EXPECT_EQ(gFormato, 2);
    EXPECT_EQ(Pulsanti(frame), (Stato{true, true, true}));

    Clicca(frame, "cmdWalk1");
    Clicca(frame, "cmdWalk1");
    EXPECT_EQ(frame->CurrentStep(), 5);
    EXPECT_EQ(frame->findChild<QLabel*>("lbHeader")->text(), "Clicca su Avanti!");
    // On the confirmation page Next keeps its usual text; only the final page renames it.
    EXPECT_EQ(avanti->text(), "&Avanti  >");
    Clicca(frame, "cmdWalk0");
    EXPECT_EQ(frame->CurrentStep(), 4);
    Clicca(frame, "cmdWalk0");
    // Two more steps back lead from the options page to the introduction.
    Clicca(frame, "cmdWalk0");
    EXPECT_EQ(frame->CurrentStep(), 2);
    EXPECT_EQ(Pulsanti(frame), (Stato{false, true, true}));
    Clicca(frame, "cmdWalk0"); // disabled on the welcome page
    EXPECT_EQ(frame->CurrentStep(), 2);
    EXPECT_TRUE(m_dialoghi->Messages().empty());
}

TEST_F(FogliatoreFrmMain, ExitQuestionNoStaysYesEnds) {
    frmMain* frame = AvviaFinoAllIntroduzione(Prepara(10, {1, 2}));
    ASSERT_NE(frame, nullptr);
    Clicca(frame, "cmdWalk1");
    // Clicking the first layout's header label chooses that layout just as its picture does,
    // giving gFormato 1.
    QTest::mouseClick(frame->findChild<QWidget*>("lbHeaderFormato0"), Qt::LeftButton);
    ASSERT_EQ(gFormato, 1);

    // Each queued answer is used by the next message; No must leave the frame, its step and the
    // chosen layout untouched.
    m_dialoghi->QueueAnswer(MsgAnswer::No);
    Clicca(frame, "cmdEsci");
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    const MessageRequest& domanda = m_dialoghi->Messages()[0];
    EXPECT_EQ(domanda.text, "Vuoi uscire da Fogliatore.Kap44?");
    EXPECT_EQ(domanda.title, "Fogliatore.Kap44");
    EXPECT_EQ(domanda.icon, MsgIcon::Question);
    EXPECT_EQ(domanda.buttons, MsgButtons::YesNo);
    EXPECT_EQ(domanda.defaultButton, MsgAnswer::No);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->CurrentStep(), 3);
    EXPECT_EQ(gFormato, 1);
    EXPECT_EQ(Pulsanti(frame), (Stato{true, true, true}));

    // Esc presses Exit; this time the answer is Yes.
    QPointer<frmMain> guardia(frame);
    m_dialoghi->QueueAnswer(MsgAnswer::Yes);
    // Esc acts as Exit, and this time the answer is Yes. The frame goes away asynchronously, so
    // the test waits on the guard and then expects gWizard cleared.
    QTest::keyClick(frame, Qt::Key_Escape);
    EXPECT_EQ(m_dialoghi->Messages().size(), 2u);
    EXPECT_TRUE(Attendi([&] { return guardia.isNull(); }));
    EXPECT_EQ(gWizard, nullptr);
}

TEST_F(FogliatoreFrmMain, CloseBoxWorksOnlyWhileExitIsEnabled) {
    // The hand-off has no asterisk; only the button states matter here.
    frmMain* frame = Avvia(Prepara(10, {1}));
    ASSERT_NE(frame, nullptr);
    // The loading page has every button off: the close box does nothing, and Esc asks nothing.
    EXPECT_FALSE(frame->close());
    QTest::keyClick(frame, Qt::Key_Escape);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(m_dialoghi->Messages().empty());

    ASSERT_TRUE(Attendi([&] { return frame->CurrentStep() == 2; }));
    QPointer<frmMain> guardia(frame);
    // On the introduction the close box is accepted without the question that the Exit button
    // asks.
    EXPECT_TRUE(frame->close()); // no question asked
    EXPECT_TRUE(m_dialoghi->Messages().empty());
    EXPECT_TRUE(Attendi([&] { return guardia.isNull(); }));
}

TEST_F(FogliatoreFrmMain, AHandOffThatCannotBeReadEndsTheProgramSilently) {
    Prepara(10, {1});
    // A missing file still opens a frame, and the program then ends through the exit hook.
    frmMain* frame = Avvia(m_cartella.Path(QStringLiteral("manca.tmp")));
    ASSERT_NE(frame, nullptr);
    QPointer<frmMain> guardia(frame);
    ASSERT_TRUE(Attendi([&] { return m_uscita.has_value(); }));
    EXPECT_EQ(*m_uscita, 1);
    // Afterwards the frame is either gone or hidden; no message is shown.
    EXPECT_TRUE(guardia.isNull() || !guardia->isVisible());
    EXPECT_TRUE(m_dialoghi->Messages().empty());
}

TEST_F(FogliatoreFrmMain, ABareNameIsReadFromTheProgramFolder) {
    Prepara(10, {4, 5});
    // A bare name with no asterisk is resolved against the program folder; the flag stays off and
    // both listed questions load.
    frmMain* frame = AvviaFinoAllIntroduzione(QStringLiteral("pvprint.tmp"));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(gMescolaRisposte);
    ASSERT_NE(gFogliatore, nullptr);
    EXPECT_EQ(gFogliatore->Quesiti().Count(), 2);
}

TEST_F(FogliatoreFrmMain, AFileThatIsNotATestToPrintIsRefusedWithAMessage) {
    m_cartella.WriteLines(
        QStringLiteral("kap44b.dat"),
        WizardFixtures::RigheArchivio(WizardFixtures::Argomenti(6), WizardFixtures::Domande(3)));
    QStringList vecchia = WizardFixtures::RighePassaggio(QStringLiteral("kap44b.dat"), {1, 2});
    vecchia[0] = QStringLiteral("__pv_dummyK44B SaveFile");
    // Three unusable files: one whose first line is replaced, one listing no questions, and one
    // holding arbitrary bytes.
    const QStringList files{
        m_cartella.WriteLines(QStringLiteral("vecchio.tmp"), vecchia),
        m_cartella.WriteLines(QStringLiteral("vuoto.tmp"),
                              WizardFixtures::RighePassaggio(QStringLiteral("kap44b.dat"), {})),
        m_cartella.WriteLines(QStringLiteral("casuale.tmp"), {QString::fromLatin1("\x8f\xff\x13 ~[")}),
    };
    for (const QString& file : files) {
        // The loop shares one fixture, so the exit status and the dialog records are cleared
        // before each file.
        m_uscita.reset();
        m_dialoghi->ClearRecords();
        frmMain* frame = Avvia(file);
        ASSERT_NE(frame, nullptr);
        QPointer<frmMain> guardia(frame);
        ASSERT_TRUE(Attendi([&] { return m_uscita.has_value(); })) << file.toStdString();
        EXPECT_EQ(*m_uscita, 1);
        EXPECT_TRUE(guardia.isNull() || !guardia->isVisible());
        // Each refusal shows exactly one warning titled "Attenzione!" and ends with status 1.
        ASSERT_EQ(m_dialoghi->Messages().size(), 1u) << file.toStdString();
        const MessageRequest& messaggio = m_dialoghi->Messages()[0];
        EXPECT_TRUE(messaggio.text.contains(QStringLiteral("non è un test da stampare")))
            << messaggio.text.toStdString();
        EXPECT_EQ(messaggio.title, QStringLiteral("Attenzione!"));
        EXPECT_EQ(messaggio.icon, MsgIcon::Warning);
        // Deleting a null pointer does nothing, so this only removes a frame that is still alive
        // before the next start.
        delete guardia.data();
    }
}

} // namespace
