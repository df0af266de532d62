/*
 * Holds the command-line parsing, the reset of the globals and the calls forwarded to the frame in
 * gWizard. Each forwarded call does nothing while no frame is registered.
 */
#include "ModGlobalFogliatore.h"

#include <QCoreApplication>

namespace {

// A function-local static, created on first use; an empty value means the real
// QCoreApplication::exit.
std::function<void(int)>& UscitaProgramma() {
    static std::function<void(int)> uscita;
    return uscita;
}

} // namespace

bool RigaDiComandoVuota(const QString& commandLine) {
    return commandLine.trimmed().isEmpty();
}

RigaDiComando LeggiRigaDiComando(const QString& commandLine) {
    RigaDiComando riga;
    riga.mescolaRisposte = commandLine.startsWith(QLatin1Char('*'));
    // "*" counts only as the very first character, e.g. "* quiz.dat " gives shuffle on and
    // "quiz.dat", while " *x" gives shuffle off and the file "*x".
    riga.fileSessione = (riga.mescolaRisposte ? commandLine.mid(1) : commandLine).trimmed();
    return riga;
}

void ReimpostaStatoFogliatore() {
    gWizard = nullptr;
    gFogliatore.reset();
    gFileSessione.clear();
    gMescolaRisposte = false;
    gFormato = 0;
    gMostraArgomenti = true;
    gMostraCodici = true;
    gMostraDifficolta = true;
    gDocumentoCreato = DeliveryResult();
}

void EnableButtons(bool back, bool next, bool exit) {
    if (gWizard)
        gWizard->EnableButtons(back, next, exit);
}

void GoNext() {
    if (gWizard)
        gWizard->GoForward();
}

void TerminaProgramma(int status) {
    if (gWizard)
        gWizard->QuitWizard();
    if (UscitaProgramma())
        UscitaProgramma()(status);
    else
        QCoreApplication::exit(status);
}

void SetUscitaProgramma(std::function<void(int)> exit) {
    UscitaProgramma() = std::move(exit);
}
