#include "bank/BankVariant.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Shared main of this folder's test executables: an application object without a display, and the
// bank model in the print wizard's variant, as the wizard runs it.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SetBankVariant(BankVariant::PrintWizard);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
