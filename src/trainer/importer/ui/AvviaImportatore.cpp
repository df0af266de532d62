/*
 * Two ways into the importer windows. One builds the global start state, reads the importer
 * catalog and opens the entry window. The other opens the contest picker, but only when the
 * registry already holds imported contests.
 */
#include "AvviaImportatore.h"

#include "bank/Edizione.h"
#include "frmImporta.h"
#include "frmSelConcorso.h"
#include "impFinestra.h"
#include "trainer/ModGlobal.h"
#include "trainer/RegistroConcorsi.h"
#include "trainer/importer/impCatalogo.h"
#include "util/CVGlobal.h"

bool AvviaImportatore() {
    gCVGlobal = std::make_shared<CVGlobal>();
    gCVGlobal->InitCorvalis();
    gFileDatiBase = QString::fromUtf8(Edizione::FileDati);
    if (!impCatalogo::CaricaGlobali()) {
        impFinestra::Errore(
            QStringLiteral("Impossibile leggere il file \"%1\".").arg(impCatalogo::PercorsoPredefinito()));
        return false;
    }
    impFinestra::Mostra(new frmImporta);
    return true;
}

bool ApriSceltaConcorsoAllAvvio() {
    if (RegistroConcorsi::Importati().empty()) {
        return false;
    }
    impCatalogo::CaricaGlobali();
    impFinestra::Mostra(new frmSelConcorso);
    return true;
}
