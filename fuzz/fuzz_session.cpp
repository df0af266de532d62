// The session resume reader over the bundled bank: both layouts, with the test reassembled from
// what the file says, as the set-up window's "Carica un test in sospeso" does.
#include "FuzzSupport.h"
#include "bank/ModRandom.h"
#include "bank/cDocumento.h"
#include "trainer/ModGlobal.h"
#include "trainer/ModSessione.h"

#include <QFile>

namespace {

QStringList gRigheArgomenti;

void StatoIniziale() {
    AzzeraStatoGlobale();
    gFileDatiBase = QStringLiteral("kap44b.dat");
    gFileDati = gFileDatiBase;
    gIDIniziale = 1;
    gRegistraErrate = true;
    gQuesitoIniziale = -1;
    AzzeraSetEsame();
    ImpostaSimulazioneEsame();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Inizializza();
    FuzzSupport::PreparaBancaEdizione();
    ModRandom::SetFixedSeed(42);
    cDocumento banca;
    banca.LoadArgomentiFromText(QStringLiteral("kap44b.dat"));
    gRigheArgomenti << QStringLiteral("TUTTI GLI ARGOMENTI");
    for (const ArgomentoPtr& argomento : banca.Argomenti())
        gRigheArgomenti << argomento->Descrizione;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StatoIniziale();
    const QString path = FuzzSupport::ScriviFile(QStringLiteral("sessione.test"), data, size);
    RiprendiSessione(path, gRigheArgomenti);
    StatoIniziale(); // closes the statistics file
    QFile::remove(FuzzSupport::Percorso(NomeFileLog()));
    return 0;
}
