#pragma once

#include "BancaProva.h"
#include "ui/ScriptedDialogService.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class frmStart;

// Readable texts in failure reports.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A bank in a temporary program folder, an empty settings store of its own, a scripted dialog
// service, and a recorder in place of the test window and of the program's end.
class FinestreProva : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new set-up window, shown and past its first activation.
    frmStart* ApriStart();
    // The one visible top-level window of that object name, or nullptr.
    static QWidget* Finestra(const char* nome);
    // Lets events run until the condition holds (false after the time-out).
    static bool Attendi(const std::function<bool()>& condizione, int ms = 5000);
    static void ChiudiTutto();

    QString Impostazione(const char* chiave) const;
    void ScriviImpostazione(const char* chiave, const QString& valore) const;

    std::unique_ptr<BancaProva> m_banca;
    QTemporaryDir m_impostazioni;
    std::shared_ptr<ScriptedDialogService> m_dialoghi;
    std::shared_ptr<IDialogService> m_dialoghiPrecedenti;
    int m_testAperti = 0;
    int m_quesitiAlTest = -1;
    int m_terminazioni = 0;
};

// The control named `nome` of `finestra`, failing the test when it is missing.
template <typename T> T* Controllo(QWidget* finestra, const char* nome) {
    T* controllo = finestra ? finestra->findChild<T*>(QString::fromLatin1(nome)) : nullptr;
    EXPECT_NE(controllo, nullptr) << nome;
    return controllo;
}
