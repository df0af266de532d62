/*
 * Tests the processing page (step 6) and the final page (step 7). AllaConferma walks from the
 * start to the confirmation page with a layout chosen, and Next then starts the build on the
 * processing page. The progress slider follows the build. The document is saved in the Documents
 * folder of the temporary home and handed to the recording opener. The tests read
 * word/document.xml out of the saved document to check its contents, and they check the bar
 * widths, the buttons locked during the build, a documents folder that cannot be written, and a
 * platform with nothing to open the document.
 */
#include "WizardProva.h"

#include "printwizard/ui/ModGlobalFogliatore.h"
#include "printwizard/ui/ProgressSlider.h"
#include "printwizard/ui/frmMain.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using Stato = std::array<bool, 3>; // Back, Next, Exit enabled

class FogliatoreElab : public WizardProva {
protected:
    // From the start to the confirmation page with a layout chosen; the options as they come.
    frmMain* AllaConferma(const QString& commandLine, const char* immagine) {
        frmMain* frame = AvviaFinoAllIntroduzione(commandLine);
        if (!frame)
            return nullptr;
        // Next to the layout page, a click on the chosen picture, Next to the options page, then
        // Next to the confirmation page, with the options left as they come.
        Clicca(frame, "cmdWalk1");
        QTest::mouseClick(frame->findChild<QWidget*>(immagine), Qt::LeftButton);
        Clicca(frame, "cmdWalk1");
        Clicca(frame, "cmdWalk1");
        EXPECT_EQ(frame->CurrentStep(), 5);
        return frame;
    }

    static QByteArray DocumentXml(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return WizardFixtures::ZipEntries(file.readAll()).value(QStringLiteral("word/document.xml"));
    }
};

TEST_F(FogliatoreElab, BuildsSavesAndOpensTheDocumentThenEndsOnFine) {
    frmMain* frame = AllaConferma(QStringLiteral("*") + Prepara(40, {12, 7, 30}), "picFormat0");
    ASSERT_NE(frame, nullptr);

    Clicca(frame, "cmdWalk1");
    EXPECT_EQ(frame->CurrentStep(), 6);
    EXPECT_EQ(frame->findChild<QLabel*>("lbHeader")->text(), "Attendere!");
    EXPECT_EQ(frame->findChild<QLabel*>("lbDesc")->text(), "E' in corso l'elaborazione del documento");
    EXPECT_EQ(Pulsanti(frame), (Stato{false, false, false}));
    // The processing page's timer fires after 100 ms, shorter than the loading page's 150.
    auto* timer = Pagina(frame, 6)->findChild<QTimer*>("timStarter");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());

    ASSERT_TRUE(Attendi([&] { return frame->CurrentStep() == 7; }));
    EXPECT_TRUE(m_dialoghi->Messages().empty());
    ASSERT_TRUE(gDocumentoCreato.written);
    EXPECT_TRUE(gDocumentoCreato.opened);
    // The document lands in HOME/Documents because SetUp redirected HOME to the temporary folder.
    EXPECT_EQ(QFileInfo(gDocumentoCreato.path).absolutePath(), QDir(m_home.path()).filePath("Documents"));
    EXPECT_EQ(DocumentiAperti(), QList<QUrl>{QUrl::fromLocalFile(gDocumentoCreato.path)});

    // The questions in hand-off order with their topic and official number.
    const QString xml = QString::fromUtf8(DocumentXml(gDocumentoCreato.path));
    // Each question is numbered in hand-off order, 12, 7, 30, followed by its topic and official
    // number; the positions must rise in that order.
    const qsizetype primo = xml.indexOf(QStringLiteral("1. Domanda 12  (Informatica, n.1012)"));
    const qsizetype secondo = xml.indexOf(QStringLiteral("2. Domanda 7  (Diritto costituzionale, n.1007)"));
    const qsizetype terzo = xml.indexOf(QStringLiteral("3. Domanda 30  (Informatica, n.1030)"));
    EXPECT_GE(primo, 0);
    EXPECT_GT(secondo, primo);
    EXPECT_GT(terzo, secondo);

    // The bar ended full, after the answer key.
    auto* slider = Pagina(frame, 6)->findChild<ProgressSlider*>("slider");
    ASSERT_NE(slider, nullptr);
    // The bar's upper bound equals the number of questions, three here.
    EXPECT_EQ(slider->BarUpper(), 3);
    EXPECT_DOUBLE_EQ(slider->InnerWidthTwips(), ProgressSlider::LarghezzaPiena);

    // The final page: where the document is; Fine ends without a question.
    EXPECT_EQ(frame->findChild<QLabel*>("lbHeader")->text(), "Fine operazione");
    // On the final page only Next, renamed Fine, is enabled.
    EXPECT_EQ(Pulsanti(frame), (Stato{false, true, false}));
    EXPECT_EQ(Pulsante(frame, "cmdWalk1")->text(), "&Fine");
    // The path may wrap after its separators, at invisible break points.
    EXPECT_TRUE(Pagina(frame, 7)
                    ->findChild<QLabel*>("lbDocumento")
                    ->text()
                    .remove(QChar(0x200B))
                    .contains(gDocumentoCreato.path));
    QPointer<frmMain> guardia(frame);
    // Fine closes the frame without any question; the guard shows when it is gone.
    Clicca(frame, "cmdWalk1");
    EXPECT_TRUE(Attendi([&] { return guardia.isNull(); }));
    EXPECT_TRUE(m_dialoghi->Messages().empty());
}

TEST_F(FogliatoreElab, TheBarFollowsTheBuildAndTheFrameCannotBeClosedMeanwhile) {
    // Twelve questions without the asterisk and with the columns layout, so the bar takes twelve
    // steps.
    frmMain* frame = AllaConferma(Prepara(25, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), "picFormat1");
    ASSERT_NE(frame, nullptr);
    auto* slider = Pagina(frame, 6)->findChild<ProgressSlider*>("slider");
    ASSERT_NE(slider, nullptr);

    std::vector<double> larghezze;
    int chiusureRiuscite = 0;
    std::vector<Stato> statiVisti;
    // On every progress signal the handler records the bar width and the button states, then tries
    // both the close box and Esc while the build runs.
    QObject::connect(gFogliatore.get(), &CFogliatore::OnSetCurrent, frame, [&](int) {
        larghezze.push_back(slider->InnerWidthTwips());
        statiVisti.push_back(Pulsanti(frame));
        if (frame->close())
            ++chiusureRiuscite;
        QTest::keyClick(frame, Qt::Key_Escape);
    });
    Clicca(frame, "cmdWalk1");
    ASSERT_TRUE(Attendi([&] { return frame->CurrentStep() == 7; }));

    // No close attempt succeeded, and the frame is still open on the final page.
    EXPECT_EQ(chiusureRiuscite, 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(m_dialoghi->Messages().empty()); // Esc asked nothing
    ASSERT_FALSE(statiVisti.empty());
    for (const Stato& stato : statiVisti)
        EXPECT_EQ(stato, (Stato{false, false, false}));
    // The handler runs before the bar's own: it sees the previous value. The bar climbs to full
    // for the questions (12) and starts again for the answer key (0, 10, 12).
    const double piena = ProgressSlider::LarghezzaPiena;
    // Bar width is 15 + (full − 15) × value / upper, so each of the 12 questions adds passo. Index
    // 2 sees the bar after one question, 15 + passo, and index 13 sees it after the twelfth, full.
    const double passo = (piena - 15) / 12;
    ASSERT_GE(larghezze.size(), 17u);
    EXPECT_DOUBLE_EQ(larghezze[2], 15 + passo);
    EXPECT_DOUBLE_EQ(larghezze[13], piena);
    EXPECT_DOUBLE_EQ(slider->InnerWidthTwips(), piena);
}

TEST_F(FogliatoreElab, ADocumentThatCannotBeWrittenIsReportedAndTheWizardGoesOn) {
    // The documents folder is taken by a file.
    QFile blocco(QDir(m_home.path()).filePath("Documents"));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    frmMain* frame = AllaConferma(Prepara(10, {1, 2}), "picFormat0");
    ASSERT_NE(frame, nullptr);
    Clicca(frame, "cmdWalk1");
    ASSERT_TRUE(Attendi([&] { return frame->CurrentStep() == 7; }));

    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    const MessageRequest& messaggio = m_dialoghi->Messages()[0];
    // The error message starts with a fixed phrase and contains the documents path; its icon is
    // Error, not Warning.
    EXPECT_TRUE(messaggio.text.startsWith("Errore in fase di creazione del documento: "));
    EXPECT_TRUE(messaggio.text.contains(DocumentiPath()));
    EXPECT_EQ(messaggio.title, "Attenzione!");
    EXPECT_EQ(messaggio.icon, MsgIcon::Error);
    EXPECT_FALSE(gDocumentoCreato.written);
    EXPECT_TRUE(DocumentiAperti().isEmpty());
    // The wizard still reaches the final page. It shows no path, nothing is handed to the opener,
    // and only Fine is enabled.
    EXPECT_TRUE(Pagina(frame, 7)->findChild<QLabel*>("lbDocumento")->text().isEmpty());
    EXPECT_EQ(Pulsanti(frame), (Stato{false, true, false}));
}

TEST_F(FogliatoreElab, WhenNothingOpensTheDocumentTheFinalPageSaysWhereItIs) {
    // Only the headless platform is known to have no application to open a document, so other
    // platforms skip this test.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "only the headless platform has no application to open documents with";
    // Removing the recorder lets QDesktopServices fall back to the platform, which here cannot
    // open the file.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    frmMain* frame = AllaConferma(Prepara(10, {3}), "picFormat1");
    ASSERT_NE(frame, nullptr);
    Clicca(frame, "cmdWalk1");
    ASSERT_TRUE(Attendi([&] { return frame->CurrentStep() == 7; }));
    ASSERT_TRUE(gDocumentoCreato.written);
    EXPECT_FALSE(gDocumentoCreato.opened);
    EXPECT_TRUE(QFileInfo::exists(gDocumentoCreato.path));
    // Zero-width spaces are removed before comparing, since they mark where the path may break.
    const QString testo = Pagina(frame, 7)->findChild<QLabel*>("lbDocumento")->text().remove(QChar(0x200B));
    EXPECT_TRUE(testo.contains(gDocumentoCreato.path));
    // The final page gives the saved path and says the document could not be opened.
    EXPECT_TRUE(testo.contains("Non è stato possibile aprirlo"));
}

} // namespace
