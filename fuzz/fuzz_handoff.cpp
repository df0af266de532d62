// The print wizard's reading of a hand-off file over the bundled bank, and the document built from
// the questions it picked.
#include "FuzzSupport.h"
#include "bank/BankVariant.h"
#include "bank/ModRandom.h"
#include "printwizard/CFogliatore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Inizializza();
    FuzzSupport::PreparaBancaEdizione();
    SetBankVariant(BankVariant::PrintWizard);
    ModRandom::SetFixedSeed(42);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::ScriviFile(QStringLiteral("pvprint.tmp"), data, size);
    CFogliatore fogliatore;
    try {
        fogliatore.CaricaQuesitiDaSessione(path, size % 2 == 1);
    } catch (const LoadFailure&) {
        return 0;
    }
    // Both layouts; the answer key grid follows either.
    for (const qint32 formato : {CFogliatore::FormatoRighe, CFogliatore::FormatoColonne}) {
        fogliatore.SetFormato(formato);
        fogliatore.BuildDocument();
    }
    return 0;
}
