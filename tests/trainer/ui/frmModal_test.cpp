/*
 * Runs a scripted IModalProcess through EseguiProcessoModale and checks what the modal progress
 * window shows while the process runs, then what is left once the call returns. ProcessoProva
 * counts runs and cancellations and calls an optional action from Execute. That action calls
 * Guarda, which reads the active modal widget, so Guarda means something only while the window is
 * up. The tests cover default texts with a wait pointer, the process's own texts with a cancel
 * button, and a thrown BankError turned into a failed result with the window and pointer restored.
 */
#include "FinestreProva.h"

#include "bank/BankErrors.h"
#include "trainer/ui/frmModal.h"
#include "ui/cMousePointer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Test process whose answers to the window come from its public fields; Execute counts the run and
// then calls azione if set, while Abort only counts.
class ProcessoProva : public IModalProcess {
public:
    bool AbortAllowed() const override { return abortAllowed; }
    QString WindowCaption() const override { return caption; }
    QString WindowText() const override { return text; }
    void Execute() override {
        ++esecuzioni;
        if (azione)
            azione();
    }
    void Abort() override { ++annullamenti; }

    bool abortAllowed = false;
    QString caption, text;
    std::function<void()> azione;
    int esecuzioni = 0;
    int annullamenti = 0;
};

// What the progress window showed while the operation ran.
struct Visto {
    QString titolo, testo;
    // These defaults are the opposite of what the first test expects, so a Guarda that never found
    // the window fails those checks instead of passing by accident.
    bool annullaVisibile = true, chiudiVisibile = true, chiudiAbilitato = true;
    Qt::CursorShape puntatore = Qt::ArrowCursor;
};

Visto Guarda() {
    Visto visto;
    // Inside Execute the progress window is the active modal widget; a failed cast records a
    // failure and returns the defaults.
    auto* finestra = qobject_cast<frmModal*>(QApplication::activeModalWidget());
    EXPECT_NE(finestra, nullptr);
    if (!finestra)
        return visto;
    visto.titolo = finestra->windowTitle();
    visto.testo = finestra->findChild<QLabel*>("lbText")->text();
    visto.annullaVisibile = finestra->findChild<QPushButton*>("cmdAnnulla")->isVisible();
    visto.chiudiVisibile = finestra->findChild<QPushButton*>("cmdChiudi")->isVisible();
    visto.chiudiAbilitato = finestra->findChild<QPushButton*>("cmdChiudi")->isEnabled();
    // The pointer is read through cMousePointer rather than from the widget's cursor.
    visto.puntatore = cMousePointer::Pointer();
    return visto;
}

TEST(frmModal, DefaultTextsWaitPointerAndASingleRun) {
    ProcessoProva processo;
    Visto visto;
    processo.azione = [&] {
        visto = Guarda();
        // Another activation while the operation runs must not run it again, and Esc must not
        // close the window under it.
        QWidget* finestra = QApplication::activeModalWidget();
        // A second WindowActivate is sent by hand; esecuzioni staying at 1 shows the window starts
        // the process once, not on each activation.
        QEvent attivazione(QEvent::WindowActivate);
        QApplication::sendEvent(finestra, &attivazione);
        QTest::keyClick(finestra, Qt::Key_Escape);
        // Pending events are flushed so that a close caused by Escape would already have hidden
        // the window before the check.
        QCoreApplication::processEvents();
        EXPECT_TRUE(finestra->isVisible());
    };
    const EsitoProcessoModale esito = EseguiProcessoModale(processo);
    EXPECT_TRUE(esito.riuscito);
    EXPECT_EQ(processo.esecuzioni, 1);
    EXPECT_EQ(visto.titolo, "Attendere prego.");
    EXPECT_EQ(visto.testo, "Elaborazione in corso...");
    EXPECT_FALSE(visto.annullaVisibile);
    EXPECT_FALSE(visto.chiudiVisibile);
    EXPECT_FALSE(visto.chiudiAbilitato);
    EXPECT_EQ(visto.puntatore, Qt::WaitCursor);
    // Afterwards: window gone, pointer back.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // With no override cursor left, the wait cursor set for the run has been taken back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(frmModal, OwnTextsAndCancelButton) {
    ProcessoProva processo;
    processo.abortAllowed = true;
    processo.caption = "Importazione";
    processo.text = "Lettura dei file...";
    Visto visto;
    processo.azione = [&] {
        visto = Guarda();
        QWidget* finestra = QApplication::activeModalWidget();
        auto* annulla = finestra->findChild<QPushButton*>("cmdAnnulla");
        EXPECT_TRUE(annulla->isEnabled());
        // The click calls Abort on the process, so annullamenti becomes 1, but the window stays
        // open; the run still ends when Execute returns, which is why riuscito is true.
        QTest::mouseClick(annulla, Qt::LeftButton);
        // The operation looks at its own stop request; the window waits for it to return.
        EXPECT_TRUE(finestra->isVisible());
    };
    EXPECT_TRUE(EseguiProcessoModale(processo).riuscito);
    EXPECT_EQ(visto.titolo, "Importazione");
    EXPECT_EQ(visto.testo, "Lettura dei file...");
    EXPECT_TRUE(visto.annullaVisibile);
    EXPECT_NE(visto.puntatore, Qt::WaitCursor); // a cancellable operation keeps the pointer
    EXPECT_EQ(processo.annullamenti, 1);
    EXPECT_EQ(processo.esecuzioni, 1);
}

TEST(frmModal, FailureClosesTheWindowAndReturnsControl) {
    ProcessoProva processo;
    // The error is thrown out of Execute, and its message is expected back as descrizione.
    processo.azione = [] { throw BankError("Impossibile aprire il file"); };
    const EsitoProcessoModale esito = EseguiProcessoModale(processo);
    EXPECT_FALSE(esito.riuscito);
    EXPECT_EQ(esito.descrizione, "Impossibile aprire il file");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The next run works as usual.
    processo.azione = nullptr;
    // A second call after a failure must show the window and run again, making two runs in all.
    EXPECT_TRUE(EseguiProcessoModale(processo).riuscito);
    EXPECT_EQ(processo.esecuzioni, 2);
}

} // namespace
