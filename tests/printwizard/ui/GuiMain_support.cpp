#include "bank/BankVariant.h"

#include <QApplication>
#include <gtest/gtest.h>

// Shared main of this folder's test executables: the windows need an application object; tests run
// headless unless a platform is named, and the bank model runs in the print wizard's variant.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetBankVariant(BankVariant::PrintWizard);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
