#pragma once

#include <QWidget>

class QPushButton;

// Asks for one of the downloaded source files and checks that every expected file lies in its
// folder; then the conversion window opens.
class frmImpSelezionaCartella : public QWidget {
    Q_OBJECT
public:
    explicit frmImpSelezionaCartella(QWidget* parent = nullptr);

    // True when the folder of sNomeFile holds every file of gFileQuiz (gCartellaImport becomes
    // that folder); otherwise tells which are missing.
    bool Verifica(const QString& sNomeFile);

private:
    void cmdAvanti_Click();

    QPushButton* m_cmdAvanti = nullptr;
    QPushButton* m_cmdEsci = nullptr;
};
