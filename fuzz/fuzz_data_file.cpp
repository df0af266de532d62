// The data file as the programs use it: loaded, every text decoded by the display getters (both
// variants), the correct answer shown as a letter as the test window does, the answers shuffled with
// the file's own answer count and the serialised form taken back.
#include "FuzzSupport.h"
#include "bank/BankErrors.h"
#include "bank/BankVariant.h"
#include "bank/ModRandom.h"
#include "bank/cDocumento.h"
#include "trainer/TestRunner.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Inizializza();
    ModRandom::SetFixedSeed(7);
    return 0;
}

namespace {

void Mostra(const cQuesito& quesito, int numRisposte) {
    quesito.VisualDescrizione();
    quesito.VisualNote();
    for (int lettera = 1; lettera <= numRisposte && lettera <= 5; ++lettera)
        quesito.VisualRisposta(lettera);
    TestRunner::AvvisoRispostaCorretta(quesito);
    TestRunner::AvvisoAnnullato(quesito);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::ScriviFile(QStringLiteral("kap44b.dat"), data, size);
    for (const BankVariant variant : {BankVariant::Trainer, BankVariant::PrintWizard}) {
        SetBankVariant(variant);
        cDocumento documento;
        documento.LoadFromText(path);
        const QuesitiPtr quesiti = documento.Quesiti();
        for (const QuesitoPtr& quesito : *quesiti) {
            Mostra(*quesito, documento.NumRisposte());
            try {
                const QuesitoPtr copia = quesito->GetClone();
                copia->SetSerial(quesito->Serial());
            } catch (const BankError&) {
            }
        }
        // A correct answer beyond one digit does not convert back: an expected error of the model.
        try {
            quesiti->ShuffleAnswers();
            quesiti->SetRisposteCorrette(quesiti->RisposteCorrette());
        } catch (const BankError&) {
        }
        quesiti->NumRisposteEsatte();
    }
    SetBankVariant(BankVariant::Trainer);
    return 0;
}
