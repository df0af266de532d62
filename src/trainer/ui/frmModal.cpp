/*
 * Runs an IModalProcess while a small modal dialog shows its caption and text.
 * EseguiProcessoModale creates the window, hands it the process and calls exec. The first show
 * runs Form_Load, which sets the texts, centres the window and sets a wait pointer when no abort
 * is allowed. The first activation runs Form_Activate, which paints, executes the process on the
 * GUI thread, ends the dialog and releases the process. An exception from Execute is stored as a
 * failure description instead of propagating, and while the process runs, reject and closeEvent
 * refuse to close the dialog.
 */
#include "frmModal.h"

#include "ui/FirstActivation.h"
#include "ui/WindowMetrics.h"
#include "ui/cMousePointer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <exception>

frmModal::frmModal(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmModal"));
    setModal(true);
    SetClientSizeTwips(this, 7110, 450);

    m_lbText = new QLabel(this);
    m_lbText->setObjectName(QStringLiteral("lbText"));
    PlaceTwips(m_lbText, 90, 90, 5565, 255);
    m_lbText->setFont(MakeFont(QStringLiteral("Arial"), 11.25, true));

    m_cmdAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    m_cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    PlaceTwips(m_cmdAnnulla, 5790, 30, 1305, 405);
    m_cmdAnnulla->setAutoDefault(false);
    // Annulla stays hidden and disabled until Form_Activate knows whether the process allows an
    // abort.
    m_cmdAnnulla->hide();
    m_cmdAnnulla->setEnabled(false);
    connect(m_cmdAnnulla, &QPushButton::clicked, this, &frmModal::cmdAnnulla_Click);

    m_cmdChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    m_cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    PlaceTwips(m_cmdChiudi, 3900, 0, 1305, 405);
    m_cmdChiudi->setDefault(true);
    connect(m_cmdChiudi, &QPushButton::clicked, this, &QDialog::accept);

    OnFirstActivation(this, [this] { Form_Activate(); });
}

frmModal::~frmModal() = default;

void frmModal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

void frmModal::Form_Load() {
    const QString caption = m_process ? m_process->WindowCaption() : QString();
    const QString text = m_process ? m_process->WindowText() : QString();
    // An empty caption or text, or the absence of a process, falls back to the default strings.
    setWindowTitle(caption.isEmpty() ? DefaultCaption : caption);
    m_lbText->setText(text.isEmpty() ? DefaultText : text);
    CentreOnScreen(this);
    m_cmdChiudi->hide();
    m_cmdChiudi->setEnabled(false);
    if (!m_process || !m_process->AbortAllowed()) {
        // The wait pointer lives in the unique_ptr until Form_Unload resets it.
        m_pointer = std::make_unique<cMousePointer>();
        m_pointer->SetWait();
    }
}

void frmModal::Form_Activate() {
    const bool abortAllowed = m_process && m_process->AbortAllowed();
    m_cmdAnnulla->setVisible(abortAllowed);
    m_cmdAnnulla->setEnabled(abortAllowed);
    // The texts must be on screen before the operation holds the thread.
    m_lbText->repaint();
    // Pending paint events are handled here, because no event is processed while Execute holds the
    // thread.
    QCoreApplication::processEvents();
    RunProcess();
    // This runs inside exec's event loop, so done ends exec; a failure maps to Rejected.
    done(m_failed ? QDialog::Rejected : QDialog::Accepted);
    Form_Unload();
}

void frmModal::RunProcess() {
    if (!m_process)
        return;
    m_running = true;
    try {
        m_process->Execute();
    } catch (const std::exception& e) {
        m_failed = true;
        m_failure = QString::fromUtf8(e.what());
    } catch (...) {
        m_failed = true;
        m_failure = QStringLiteral("Errore sconosciuto");
    }
    m_running = false;
}

void frmModal::Form_Unload() {
    m_pointer.reset();
    // With the process cleared, a late Annulla click does nothing, because cmdAnnulla_Click checks
    // for null.
    m_process = nullptr;
}

void frmModal::cmdAnnulla_Click() {
    if (!m_process)
        return;
    try {
        m_process->Abort();
    } catch (...) {
        // A failing cancel request changes nothing: the window closes when Execute returns.
    }
}

void frmModal::reject() {
    // Esc and any other reject are ignored while Execute runs.
    if (!m_running)
        QDialog::reject();
}

void frmModal::closeEvent(QCloseEvent* event) {
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
    Form_Unload();
}

EsitoProcessoModale EseguiProcessoModale(IModalProcess& process, QWidget* parent) {
    frmModal window(parent);
    window.SetProcess(&process);
    window.exec();
    // The result is read from the window after exec returns, before the window is destroyed at the
    // end of this scope.
    return {!window.Failed(), window.FailureDescription()};
}
