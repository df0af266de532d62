#pragma once

// The bank model is compiled into both programs; the print wizard runs a reduced variant (no notes,
// a shorter entity table, no lower-case display, loader resolving names against the program folder).
enum class BankVariant { Trainer, PrintWizard };

BankVariant CurrentBankVariant();
void SetBankVariant(BankVariant variant); // the print wizard sets it once at start
