#pragma once

#include "ImportFixture.h"
#include "ui/ScriptedDialogService.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A temporary program folder (without converter unless copied in), a temporary folder as the
// system's one, a settings store of its own, a scripted dialog service, and guards around the
// set-up window that the importer opens at its end.
class ImportFinestre : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString Programma(const QString& nome = QString()) const;
    // Puts the built converter.bin into the program folder.
    void CopiaConvertitore() const;
    // The names of the six PDF files of contest 7, also set as gFileQuiz.
    static QStringList FileConcorso7();
    // Entries of the temporary folder (work folders left behind).
    QStringList ContenutoTemp() const;
    QStringList Messaggi() const { return m_dialoghi->MessageTexts(); }

    // The one visible top-level window of that object name, or nullptr.
    static QWidget* Finestra(const char* nome);
    static bool Attendi(const std::function<bool()>& condizione, int ms = 20000);
    static void ChiudiTutto();

    QTemporaryDir m_programma;
    QTemporaryDir m_temp;
    QTemporaryDir m_impostazioni;
    QByteArray m_tmpdirPrecedente;
    std::shared_ptr<ScriptedDialogService> m_dialoghi;
    std::shared_ptr<IDialogService> m_dialoghiPrecedenti;
    int m_terminazioni = 0;
};

template <typename T> T* Controllo(QWidget* finestra, const char* nome) {
    T* controllo = finestra ? finestra->findChild<T*>(QString::fromLatin1(nome)) : nullptr;
    EXPECT_NE(controllo, nullptr) << nome;
    return controllo;
}
