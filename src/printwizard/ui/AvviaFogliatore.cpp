/*
 * Starts the print wizard from its command line. A blank line does nothing. Otherwise the bank
 * variant is set and a frame that deletes itself on close runs Form_Load. EseguiFogliatore adds
 * the event loop.
 */
#include "AvviaFogliatore.h"

#include "ModGlobalFogliatore.h"
#include "bank/BankVariant.h"
#include "frmMain.h"

#include <QApplication>

bool AvviaFogliatore(const QString& commandLine) {
    if (RigaDiComandoVuota(commandLine))
        return false;
    SetBankVariant(BankVariant::PrintWizard);
    auto* frame = new frmMain;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame->Form_Load(commandLine);
}

int EseguiFogliatore(const QString& commandLine) {
    if (RigaDiComandoVuota(commandLine))
        return 0;
    if (!AvviaFogliatore(commandLine))
        return 1;
    const int status = QApplication::exec();
    // Runs after the loop ends, so a later wizard in the same process starts from the defaults.
    ReimpostaStatoFogliatore();
    return status;
}
