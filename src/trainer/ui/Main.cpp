/*
 * Creates the global state, checks the bank's data file, registers frmStart::Apri as the set-up
 * opener and then picks the first window: a resumed session, the caller's window, or the set-up
 * window.
 */
#include "Main.h"

#include "ApriSetup.h"
#include "bank/Edizione.h"
#include "frmStart.h"
#include "trainer/Avviso.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"
#include "ui/DialogService.h"
#include "util/CVGlobal.h"

bool Main(const QString& sessione, const std::function<bool()>& primaFinestra) {
    gCVGlobal = std::make_shared<CVGlobal>();
    gCVGlobal->InitCorvalis();
    gFileDatiBase = QString::fromUtf8(Edizione::FileDati);
    if (!EsisteFileDati()) {
        ShowMessage(
            QStringLiteral("Errore in lettura del file di dati. Effettuare nuovamente l'installazione."),
            TitoloAttenzione, MsgIcon::Error);
        return false;
    }
    // Registered before any window opens, since every later ApriSetup call, including the test
    // window's on close, relies on it.
    SetApriSetup(&frmStart::Apri);
    // Said once; the test then runs without statistics.
    if (const QString problema = ProblemaCartellaUtente(); !problema.isEmpty())
        ShowMessage(problema, TitoloAttenzione, MsgIcon::Warning);
    if (!sessione.isEmpty()) {
        auto* start = new frmStart;
        start->RiprendiAllaPrimaAttivazione(sessione);
        start->show();
        return true;
    }
    if (primaFinestra && primaFinestra())
        return true;
    ApriSetup();
    return true;
}
