#include "bank/BankVariant.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// Shared main of this folder's test executables: an application object on the headless platform (the
// PDF writer needs the system's fonts), and the
// bank model in the print wizard's variant, as the wizard runs it.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetBankVariant(BankVariant::PrintWizard);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
