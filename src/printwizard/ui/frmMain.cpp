/*
 * Runs the wizard's frame. Form_Load registers the frame in gWizard, reads the command line,
 * resets the options, builds the step list and shows step 1. Navigation then goes through
 * ShowStep, GoForward and GoBack, which call the pages only through IStep. The exit question, the
 * close request and Form_Unload decide when the window may close and clear gWizard.
 */
#include "frmMain.h"

#include "ModGlobalFogliatore.h"
#include "PaginaWizard.h"
#include "ui/DialogService.h"
#include "ui/WindowMetrics.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <exception>

namespace {

const QString kIndietro = QStringLiteral("<  &Indietro");
const QString kAvanti = QStringLiteral("&Avanti  >");
const QString kFine = QStringLiteral("&Fine");

} // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmMain"));
    CreaControlli();
}

frmMain::~frmMain() {
    Form_Unload();
}

// The order matters: gWizard is set before any page runs, and the step list exists before
// ShowStep(1).
bool frmMain::Form_Load(const QString& commandLine) {
    try {
        m_exiting = false;
        setWindowTitle(NomeFogliatore);
        ReadCommandLine(commandLine);
        SetDefaultOptions();
        BuildStepList();
        ShowStep(1);
        CentreOnScreen(this);
        show();
        return true;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Errore in avvio di ") + NomeFogliatore + QStringLiteral(": ") +
                        QString::fromUtf8(e.what()),
                    QStringLiteral("Attenzione!"), MsgIcon::Error);
    } catch (...) {
        ShowMessage(QStringLiteral("Errore in avvio di ") + NomeFogliatore +
                        QStringLiteral(": errore sconosciuto"),
                    QStringLiteral("Attenzione!"), MsgIcon::Error);
    }
    // QuitWizard marks the frame as exiting, so closeEvent accepts the close even though no page
    // is shown.
    QuitWizard();
    return false;
}

void frmMain::ReadCommandLine(const QString& commandLine) {
    gWizard = this;
    const RigaDiComando riga = LeggiRigaDiComando(commandLine);
    gFileSessione = riga.fileSessione;
    gMescolaRisposte = riga.mescolaRisposte;
}

void frmMain::SetDefaultOptions() {
    gFormato = 0;
    gMostraArgomenti = true;
    gMostraCodici = true;
    gMostraDifficolta = true;
}

void frmMain::BuildStepList() {
    // The step list holds the pages in creation order. The initialised flags are indexed by step
    // number, from 1, so a new load runs each Initialize again.
    m_steps = m_pagine;
    m_initialised.fill(false);
    m_currentStep = 0;
}

IStep* frmMain::CurrentInterface() const {
    if (m_currentStep < 1 || m_currentStep > StepCount())
        return nullptr;
    return m_steps[m_currentStep - 1];
}

void frmMain::ShowStep(int n) {
    if (n < 1 || n > StepCount())
        return;
    for (PaginaWizard* pagina : m_steps)
        pagina->hide();
    PaginaWizard* pagina = m_steps[n - 1];
    pagina->setGeometry(m_picContainer->rect());
    pagina->show();
    m_lbHeader->setText(pagina->AHeader());
    m_lbHeader->adjustSize();
    m_lbDesc->setText(pagina->ADescription());
    m_currentStep = n;
    // Buttons get their defaults before Initialize and Enter, so a page can override them through
    // EnableButtons.
    UpdateButtons();
    if (!m_initialised[n]) {
        pagina->Initialize();
        m_initialised[n] = true;
    }
    pagina->Enter();
}

void frmMain::UpdateButtons() {
    // On the last step Next reads "Fine" and Exit is disabled.
    const bool ultimo = m_currentStep == StepCount();
    const IStep* pagina = CurrentInterface();
    m_cmdWalk[0]->setEnabled(m_currentStep > 1 && pagina && !pagina->ForwardOnly());
    m_cmdWalk[1]->setEnabled(true);
    m_cmdEsci->setEnabled(!ultimo);
    m_cmdWalk[1]->setText(ultimo ? kFine : kAvanti);
}

void frmMain::GoForward() {
    IStep* pagina = CurrentInterface();
    // A page that fails Validate keeps the wizard where it is.
    if (!pagina || !pagina->Validate())
        return;
    if (m_currentStep < StepCount())
        ShowStep(m_currentStep + 1);
    else
        QuitWizard();
}

void frmMain::GoBack() {
    if (m_currentStep > 1)
        ShowStep(m_currentStep - 1);
}

void frmMain::EnableButtons(bool back, bool next, bool exit) {
    m_cmdWalk[0]->setEnabled(back);
    m_cmdWalk[1]->setEnabled(next);
    m_cmdEsci->setEnabled(exit);
}

void frmMain::QuitWizard() {
    m_exiting = true;
    close();
}

void frmMain::cmdWalk_Click(int index) {
    if (index == 0)
        GoBack();
    else
        GoForward();
}

void frmMain::cmdEsci_Click() {
    const MsgAnswer risposta =
        ShowMessage(QStringLiteral("Vuoi uscire da ") + NomeFogliatore + QStringLiteral("?"), NomeFogliatore,
                    MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No);
    // The question defaults to No; any other answer quits.
    if (risposta != MsgAnswer::No)
        QuitWizard();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A close from the title bar or the system menu is refused while Exit is disabled, unless
    // QuitWizard asked for it.
    if (!m_exiting && !m_cmdEsci->isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload();
}

void frmMain::Form_Unload() {
    // Reached from both closeEvent and the destructor; the flag makes the second call do nothing.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Clears gWizard only if it still points at this frame.
    if (gWizard == this)
        gWizard = nullptr;
    m_steps.clear();
}
