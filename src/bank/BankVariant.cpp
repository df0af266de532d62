/*
 * Holds the program-wide bank variant, which is Trainer until SetBankVariant changes it.
 */
#include "BankVariant.h"

namespace {
BankVariant g_variant = BankVariant::Trainer;
}

BankVariant CurrentBankVariant() {
    return g_variant;
}

void SetBankVariant(BankVariant variant) {
    g_variant = variant;
}
