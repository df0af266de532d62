/*
 * Builds the loading page. Initialize disables all three buttons, and Enter starts a timer whose
 * tick loads the questions into a new global builder. The hand-off path comes from
 * CFogliatore::ResolveSessionPath applied to gFileSessione, and the load also takes
 * gMescolaRisposte. Any failure ends the program with code 1. Only a LoadFailure of kind
 * NotAHandOff is shown in a message box; other standard exceptions go to stderr, and other
 * exceptions leave no trace.
 */
#include "ucsStartup.h"

#include "ModGlobalFogliatore.h"
#include "ui/DialogService.h"

#include <QTimer>
#include <cstdio>
#include <exception>

ucsStartup::ucsStartup(QWidget* parent) : PaginaWizard(parent) {
    Titolo("lbTitolo", QStringLiteral("Attendere prego..."), 780, 630);
    Corpo("lbTesto", QStringLiteral("E' in corso la lettura dei quesiti da stampare..."), 780, 1170, 5925,
          315);
    m_timStarter = TimerAvvio(IntervalloAvvio);
    connect(m_timStarter, &QTimer::timeout, this, &ucsStartup::timStarter_Timer);
}

QString ucsStartup::AHeader() const {
    return QStringLiteral("Attendere!");
}

QString ucsStartup::ADescription() const {
    return QStringLiteral("E' in corso l'avvio di ") + NomeFogliatore + QStringLiteral("...");
}

void ucsStartup::Initialize() {
    EnableButtons(false, false, false);
}

void ucsStartup::Enter() {
    m_timStarter->start();
}

void ucsStartup::timStarter_Timer() {
    // Stopping first means the load is attempted once per Enter.
    m_timStarter->stop();
    try {
        ResolveSessionPath();
    } catch (const LoadFailure& e) {
        // A file that is no test at all would otherwise end the wizard with no word of why.
        if (e.What() == LoadFailure::Kind::NotAHandOff)
            ShowMessage(e.Description(), QStringLiteral("Attenzione!"), MsgIcon::Warning);
        else
            std::fprintf(stderr, "%s: %s\n", qPrintable(NomeFogliatore), e.what());
        TerminaProgramma(1);
        return;
    } catch (const std::exception& e) {
        // Nothing is shown to the candidate; a line on the error stream tells a maintainer why.
        std::fprintf(stderr, "%s: %s\n", qPrintable(NomeFogliatore), e.what());
        TerminaProgramma(1);
        return;
    } catch (...) {
        TerminaProgramma(1);
        return;
    }
    // Reached only after a successful load; every failure path has already ended the program and
    // returned.
    GoNext();
}

void ucsStartup::ResolveSessionPath() {
    // The new builder replaces any earlier one in gFogliatore before the load, so gFogliatore is
    // set even when the load throws.
    gFogliatore = std::make_unique<CFogliatore>();
    gFogliatore->CaricaQuesitiDaSessione(CFogliatore::ResolveSessionPath(gFileSessione), gMescolaRisposte);
}
