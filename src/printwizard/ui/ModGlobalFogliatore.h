#pragma once

#include "IWizardFrame.h"
#include "printwizard/CFogliatore.h"
#include "printwizard/DocumentDelivery.h"

#include <QString>
#include <functional>
#include <memory>

// The print wizard's process-wide state: the pages read and write it, the frame fills it at start.
// UI thread only.
inline const QString NomeFogliatore = QStringLiteral("Fogliatore.Kap44");

// The frame on screen; it clears this when it unloads.
inline IWizardFrame* gWizard = nullptr;
inline std::unique_ptr<CFogliatore> gFogliatore;
inline QString gFileSessione;
inline bool gMescolaRisposte = false;
inline qint32 gFormato = 0; // 0 none chosen, CFogliatore::FormatoRighe or CFogliatore::FormatoColonne
inline bool gMostraArgomenti = true;
inline bool gMostraCodici = true;
inline bool gMostraDifficolta = true;
// What became of the last built document, for the final page.
inline DeliveryResult gDocumentoCreato;

// The wizard's command line: an optional "*" (shuffle the answers) and the hand-off file name.
struct RigaDiComando {
    QString fileSessione;
    bool mescolaRisposte = false;
};
bool RigaDiComandoVuota(const QString& commandLine);
RigaDiComando LeggiRigaDiComando(const QString& commandLine);

// Back to the start-of-process values (tests run several wizards in one process).
void ReimpostaStatoFogliatore();

// Enables or disables Back, Next and Exit of the frame in gWizard.
void EnableButtons(bool back, bool next, bool exit);
// What pressing Next does on the current page, Validate included.
void GoNext();
// Ends the wizard at once, without a question: closes the frame and leaves the event loop with
// `status`. Tests replace the leaving part (empty = QCoreApplication::exit).
void TerminaProgramma(int status);
void SetUscitaProgramma(std::function<void(int)> exit);
