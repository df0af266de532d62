#pragma once

#include "IWizardFrame.h"

#include <QWidget>
#include <array>
#include <vector>

class IStep;
class PaginaWizard;
class QLabel;
class QPushButton;

// The print wizard's frame: a fixed window with a header band, a page area showing one of the seven
// pages at a time and the Back, Next and Exit buttons that walk them. The frame drives the pages
// only through IStep.
//   frmMain.cpp           start, navigation, buttons, exit question, close request
//   frmMainControlli.cpp  the controls with their design values
class frmMain : public QWidget, public IWizardFrame {
    Q_OBJECT
public:
    static constexpr int MaxSteps = 100;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The start sequence for a command line that is not blank: global state, pages, first page,
    // window on screen. False when it failed: the failure was shown and the frame closed.
    bool Form_Load(const QString& commandLine);

    IStep* CurrentInterface() const;
    int CurrentStep() const { return m_currentStep; }
    int StepCount() const { return static_cast<int>(m_steps.size()); }

    void ShowStep(int n);
    void GoForward() override;
    void GoBack();
    void EnableButtons(bool back, bool next, bool exit) override;
    // Closes the frame without a question, also while Exit is disabled.
    void QuitWizard() override;
    void Activate() override { activateWindow(); }
    bool Exiting() const { return m_exiting; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // frmMainControlli.cpp
    void CreaControlli();
    void CreaIntestazione();
    void CreaPulsanti();
    void CreaPagine();

    // frmMain.cpp
    void ReadCommandLine(const QString& commandLine);
    void SetDefaultOptions();
    void BuildStepList();
    void UpdateButtons();
    void cmdWalk_Click(int index);
    void cmdEsci_Click();
    void Form_Unload();

    QWidget* m_picHeader = nullptr;
    QLabel* m_lbHeader = nullptr;
    QLabel* m_lbDesc = nullptr;
    QWidget* m_picContainer = nullptr;
    std::array<QPushButton*, 2> m_cmdWalk{};
    QPushButton* m_cmdEsci = nullptr;
    std::vector<PaginaWizard*> m_pagine; // the page controls, ucStep0 to ucStep6
    std::vector<PaginaWizard*> m_steps;  // the step list
    std::array<bool, MaxSteps + 1> m_initialised{};
    int m_currentStep = 0;
    bool m_exiting = false;
    bool m_unloaded = false;
};
