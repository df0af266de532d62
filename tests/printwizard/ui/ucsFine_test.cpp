/*
 * Tests for the final wizard page. The fixture drives a wizard from its introduction to step 7
 * with the columns layout chosen. The tests then check four things: printing through the
 * replaceable print-dialog hook, cancelling the real system print dialog, saving a PDF through the
 * scripted file dialog, and the geometry of the page's labels and buttons. TearDown empties the
 * dialog hook before the base teardown. Otherwise a lambda that captured a finished test's locals
 * by reference would stay installed, and later tests expect the real dialog.
 */
#include "WizardProva.h"

#include "printwizard/ui/ModGlobalFogliatore.h"
#include "printwizard/ui/PrinterWriter.h"
#include "printwizard/ui/frmMain.h"
#include "printwizard/ui/ucsFine.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class FogliatoreFine : public WizardProva {
protected:
    void TearDown() override {
        PrinterWriter::SetDialogo({});
        WizardProva::TearDown();
    }

    // The whole way to the final page, the document built in the columns layout.
    frmMain* AllaFine(int domande, const QList<int>& codici) {
        // Returns null when start-up does not reach the introduction; every caller asserts on that
        // result before using the frame.
        frmMain* frame = AvviaFinoAllIntroduzione(Prepara(domande, codici));
        if (!frame)
            return nullptr;
        // One Next reaches the layout page (step 3), and picFormat1 selects columns. Three more
        // Next clicks then pass the options page, the summary and the creation step.
        Clicca(frame, "cmdWalk1");
        QTest::mouseClick(frame->findChild<QWidget*>("picFormat1"), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            Clicca(frame, "cmdWalk1");
        // Step 7 is reached only after document creation, so this waits instead of checking once.
        // It uses EXPECT because gtest's ASSERT macros only work in void functions.
        EXPECT_TRUE(Attendi([&] { return frame->CurrentStep() == 7; }));
        return frame;
    }
};

TEST_F(FogliatoreFine, StampaPrintsTheTestOnThePrinterChosenInTheDialog) {
    // The checks below read the printed PDF back, which needs the tools named in the skip message.
    if (!WizardFixtures::PopplerInstalled())
        GTEST_SKIP() << "poppler-utils not installed";
    // There are 40 questions in the bank, with codes 12, 7 and 30 printed in that order.
    frmMain* frame = AllaFine(40, {12, 7, 30});
    ASSERT_NE(frame, nullptr);
    const QString stampato = m_cartella.Path(QStringLiteral("stampante.pdf"));
    int dialoghi = 0;
    // The hook stands in for the system dialog. Returning true counts as the user accepting, so
    // printing goes on into the PDF file set here.
    PrinterWriter::SetDialogo([&](QPrinter& printer, QWidget*) {
        ++dialoghi;
        // The printer must already be set to A4 when the dialog opens.
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        // The print-to-file printer stands in for a real one.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(stampato);
        return true;
    });
    Clicca(frame, "cmdStampa");
    EXPECT_EQ(dialoghi, 1);
    // A successful print shows no message box.
    EXPECT_TRUE(m_dialoghi->Messages().empty());
    const QString testo = WizardFixtures::PdfText(stampato, 0, 0, true).simplified();
    EXPECT_TRUE(testo.contains(QStringLiteral("N. Domanda A B C"))) << testo.toStdString();
    // The output keeps the order of the chosen codes, not numeric order: Domanda 12 must come
    // before Domanda 7.
    const qsizetype primo = testo.indexOf(QStringLiteral("Domanda 12"));
    EXPECT_GE(primo, 0);
    EXPECT_GT(testo.indexOf(QStringLiteral("Domanda 7")), primo);
    EXPECT_EQ(WizardFixtures::PdfPages(stampato), 2);
    EXPECT_TRUE(WizardFixtures::PdfInfo(stampato).contains(QStringLiteral("(A4)")));
}

TEST_F(FogliatoreFine, TheSystemPrintDialogCanBeCancelled) {
    frmMain* frame = AllaFine(10, {1, 2});
    ASSERT_NE(frame, nullptr);
    bool visto = false;
    // Clicking Stampa blocks inside the modal system dialog. This timer polls every 20 ms from the
    // event loop and rejects whatever modal QDialog is active.
    QTimer chiudi;
    QObject::connect(&chiudi, &QTimer::timeout, [&] {
        if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            visto = true;
            dialogo->reject();
        }
    });
    chiudi.start(20);
    Clicca(frame, "cmdStampa");
    EXPECT_TRUE(visto);
    EXPECT_TRUE(m_dialoghi->Messages().empty());
    // Cancelling leaves the wizard on the final page with no message.
    EXPECT_EQ(frame->CurrentStep(), 7);
}

TEST_F(FogliatoreFine, SalvaPdfAsksWhereAndWritesThePdf) {
    if (!WizardFixtures::PopplerInstalled())
        GTEST_SKIP() << "poppler-utils not installed";
    frmMain* frame = AllaFine(10, {3, 1});
    ASSERT_NE(frame, nullptr);
    const QString scelto = m_cartella.Path(QStringLiteral("prova"));
    // The queued name has no extension; the check below expects ".pdf" to be appended, giving
    // prova.pdf.
    m_dialoghi->QueueFileName(scelto);
    Clicca(frame, "cmdSalvaPdf");

    ASSERT_EQ(m_dialoghi->SaveRequests().size(), 1u);
    const FileRequest& richiesta = m_dialoghi->SaveRequests()[0];
    // The save dialog starts in the created document's folder and proposes its base name with a
    // .pdf extension.
    EXPECT_EQ(richiesta.startFolder, QFileInfo(gDocumentoCreato.path).absolutePath());
    EXPECT_EQ(richiesta.fileName,
              QFileInfo(gDocumentoCreato.path).completeBaseName() + QStringLiteral(".pdf"));
    EXPECT_TRUE(richiesta.filter.contains(QStringLiteral("*.pdf")));
    const QString pdf = scelto + QStringLiteral(".pdf");
    EXPECT_TRUE(WizardFixtures::PdfText(pdf).contains(QStringLiteral("Domanda 3")));
    // Exactly one message confirms the save and names the full PDF path.
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_TRUE(m_dialoghi->Messages()[0].text.contains(pdf));

    // A folder that does not exist: the message names it.
    m_dialoghi->ClearRecords();
    // Saving into the missing subfolder "manca" must fail with an error message that names that
    // folder.
    m_dialoghi->QueueFileName(m_cartella.Path(QStringLiteral("manca/quiz.pdf")));
    Clicca(frame, "cmdSalvaPdf");
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_TRUE(m_dialoghi->Messages()[0].text.contains(m_cartella.Path(QStringLiteral("manca"))));
    EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Error);
}

TEST_F(FogliatoreFine, EveryTextFitsItsLabelAndTheButtonsSitInTheFreeSpace) {
    // A long path forces word wrapping in the document label.
    const QString lungo = QStringLiteral("/home/candidato/Documenti/Concorsi/Preparazione/Esercitazioni/"
                                         "Quiz 2026-12-13 10.11.12.docx");
    gDocumentoCreato = DeliveryResult{true, true, false, lungo, QString()};
    // The page is built on its own, with no parent and no document builder, so both buttons are
    // expected to be disabled.
    ucsFine pagina(nullptr);
    pagina.Enter();
    const QRect area = pagina.rect();
    QRect testi;
    for (QLabel* label : pagina.findChildren<QLabel*>()) {
        const QRect rect = label->geometry();
        EXPECT_TRUE(area.contains(rect)) << label->objectName().toStdString();
        // Measures the wrapped text in the label's width with a practically unbounded height, so
        // only the height it needs is compared with the label's height.
        const QRect serve = label->fontMetrics().boundingRect(
            QRect(0, 0, rect.width(), 100000), Qt::TextWordWrap | label->alignment(), label->text());
        EXPECT_LE(serve.height(), rect.height()) << label->objectName().toStdString();
        EXPECT_LE(serve.width(), rect.width()) << label->objectName().toStdString();
        // Collects the bounding rectangle of all labels. The buttons must lie outside this whole
        // box, not just outside each label.
        testi |= rect;
    }
    EXPECT_TRUE(pagina.findChild<QLabel*>("lbDocumento")
                    ->text()
                    .contains(QStringLiteral("aprilo da quella cartella")));
    for (const char* nome : {"cmdStampa", "cmdSalvaPdf"}) {
        auto* pulsante = pagina.findChild<QPushButton*>(nome);
        ASSERT_NE(pulsante, nullptr);
        EXPECT_TRUE(area.contains(pulsante->geometry())) << nome;
        EXPECT_FALSE(testi.intersects(pulsante->geometry())) << nome;
        EXPECT_FALSE(pulsante->isEnabled()) << nome; // no builder: nothing to print
    }
}

} // namespace
