#pragma once

#include "trainer/TestStampato.h"

#include <QDialog>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class frmRevisione;

// "Correggi test stampato": the candidate picks the copy of a printed test, types the letters ticked
// on paper, sees the review of the test with them and confirms to record the answers.
class frmCorreggiStampa : public QDialog {
    Q_OBJECT
public:
    explicit frmCorreggiStampa(QWidget* parent = nullptr);

    const TestStampato& Test() const { return m_test; }
    bool Registrato() const { return m_registrato; }

private:
    void cmdScegli_Click();
    void RisposteCambiate();
    void cmdRivedi_Click();
    void Registra(frmRevisione* revisione);

    TestStampato m_test;
    bool m_caricato = false;
    bool m_registrato = false;
    std::optional<std::vector<int>> m_risposte;

    QLabel* m_lbTest = nullptr;
    QLineEdit* m_txtRisposte = nullptr;
    QLabel* m_lbStato = nullptr;
    QPushButton* m_cmdRivedi = nullptr;
};
