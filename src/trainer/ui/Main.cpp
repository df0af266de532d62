#include "Main.h"

#include "ApriSetup.h"
#include "bank/Edizione.h"
#include "frmStart.h"
#include "trainer/Avviso.h"
#include "trainer/ModGlobal.h"
#include "ui/DialogService.h"
#include "util/CVGlobal.h"

bool Main(const std::function<bool()>& primaFinestra) {
    gCVGlobal = std::make_shared<CVGlobal>();
    gCVGlobal->InitCorvalis();
    gFileDatiBase = QString::fromUtf8(Edizione::FileDati);
    if (!EsisteFileDati()) {
        ShowMessage(
            QStringLiteral("Errore in lettura del file di dati. Effettuare nuovamente l'installazione."),
            TitoloAttenzione, MsgIcon::Error);
        return false;
    }
    SetApriSetup(&frmStart::Apri);
    if (primaFinestra && primaFinestra())
        return true;
    ApriSetup();
    return true;
}
