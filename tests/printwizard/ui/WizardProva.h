#pragma once

#include "WizardFixtures.h"
#include "ui/ScriptedDialogService.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

class frmMain;
class QPushButton;
class QWidget;

// Readable texts in failure reports.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A program folder with a bank of the edition's topics and a hand-off file, a home of its own (so
// documents land in a temporary documents folder), a scripted dialog service, a recorder in place of
// the desktop's document opener and of the program's end.
class WizardProva : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the bank with `domande` questions and a hand-off file listing `codici`; returns its path.
    QString Prepara(int domande, const QList<int>& codici);
    // Starts the wizard as its program does; the frame, or nullptr when nothing was opened.
    frmMain* Avvia(const QString& commandLine);
    // Starts on a prepared hand-off file and waits until the loading page has moved on.
    frmMain* AvviaFinoAllIntroduzione(const QString& commandLine);

    // Lets events run until the condition holds (false after the time-out).
    static bool Attendi(const std::function<bool()>& condizione, int ms = 5000);
    static QPushButton* Pulsante(frmMain* frame, const char* nome);
    static QWidget* Pagina(frmMain* frame, int step);
    // Clicks a button as the candidate does (only enabled buttons react).
    static void Clicca(frmMain* frame, const char* nome);
    // Enabled states of Back, Next and Exit.
    static std::array<bool, 3> Pulsanti(frmMain* frame);

    QString DocumentiPath() const;
    QList<QUrl> DocumentiAperti() const;

    WizardFixtures::ProgramFolder m_cartella;
    QTemporaryDir m_home;
    QByteArray m_homePrecedente;
    std::shared_ptr<ScriptedDialogService> m_dialoghi;
    std::shared_ptr<IDialogService> m_dialoghiPrecedenti;
    std::optional<int> m_uscita; // the status the program ended with
};
