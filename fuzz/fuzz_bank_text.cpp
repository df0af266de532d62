// The bank text loader: the whole bank, the topic block alone, the print wizard's variant, the
// official-number range of every topic and a save of what was loaded.
#include "FuzzSupport.h"
#include "bank/BankVariant.h"
#include "bank/cDocumento.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Inizializza();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::ScriviFile(QStringLiteral("banca.txt"), data, size);
    for (const BankVariant variant : {BankVariant::Trainer, BankVariant::PrintWizard}) {
        SetBankVariant(variant);
        cDocumento documento;
        documento.LoadFromText(path);
        for (const ArgomentoPtr& argomento : documento.Argomenti()) {
            qint32 primo = 0;
            qint32 ultimo = 0;
            documento.GetRangePerArgomento(argomento, primo, ultimo);
        }
        if (variant == BankVariant::Trainer)
            documento.SaveToFile(FuzzSupport::Percorso(QStringLiteral("salvata.txt")));
    }
    SetBankVariant(BankVariant::Trainer);
    cDocumento argomenti;
    argomenti.LoadArgomentiFromText(path);
    return 0;
}
