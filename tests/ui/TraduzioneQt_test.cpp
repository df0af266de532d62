/*
 * Checks that TraduzioneQt::Carica puts Qt's own standard texts into Italian. When the translation
 * file is found, standard buttons and file dialog labels read in Italian. When Carica is pointed
 * at an empty folder, it returns false and the texts stay English. Each dialog is opened through
 * QtDialogService, read by a zero-delay timer that runs inside its modal loop, and then closed.
 */
#include "ui/QtDialogService.h"
#include "util/TraduzioneQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString SenzaAcceleratore(QString testo) {
    // Drops the mnemonic marker, so "&Yes" compares as "Yes".
    return testo.remove(QLatin1Char('&'));
}

// A real Yes/No box through the dialog service: what its two buttons read.
QStringList TestiSiNo() {
    QStringList testi;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no box there is nothing to read; the list stays empty and the caller's comparison
        // fails instead of crashing.
        if (!box)
            return;
        testi << SenzaAcceleratore(box->button(QMessageBox::Yes)->text())
              << SenzaAcceleratore(box->button(QMessageBox::No)->text());
        // Closing with No also lets the expectation below confirm that the pressed button is
        // reported.
        box->button(QMessageBox::No)->click();
    });
    QtDialogService service;
    EXPECT_EQ(
        service.Message({"Salvare?", "Attenzione!", MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::Yes}),
        MsgAnswer::No);
    return testi;
}

TEST(TraduzioneQt, StandardButtonsAndFileDialogsSpeakItalian) {
    ASSERT_TRUE(TraduzioneQt::Carica(*qApp)) << "qtbase_it.qm (qt6-translations-l10n) is missing";
    EXPECT_EQ(TestiSiNo(), QStringList({QString::fromUtf8("Sì"), "No"}));

    QString cercaIn;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        // If the dialog has no child with this name, cercaIn stays empty and the last check fails.
        if (auto* etichetta = dialogo->findChild<QLabel*>(QStringLiteral("lookInLabel")))
            cercaIn = etichetta->text();
        dialogo->reject();
    });
    QtDialogService service;
    EXPECT_EQ(service.AskOpenFileName({"Selezionare la sessione da caricare",
                                       "Test in sospeso (*.test)|*.test|", QString(), QString()}),
              QString());
    EXPECT_EQ(cercaIn, "Cerca in:");
}

TEST(TraduzioneQt, WithoutTheFileQtStaysEnglishAndNothingBreaks) {
    QTemporaryDir vuota;
    EXPECT_FALSE(TraduzioneQt::Carica(*qApp, vuota.path()));
    EXPECT_EQ(TestiSiNo(), QStringList({"Yes", "No"}));
}

} // namespace
