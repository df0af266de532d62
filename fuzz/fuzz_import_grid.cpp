// The quiz importer's answer grid parser.
#include "FuzzSupport.h"
#include "trainer/importer/impErrore.h"
#include "trainer/importer/impGriglia.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Inizializza();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::ScriviFile(QStringLiteral("griglia.txt"), data, size);
    auto griglia = std::make_unique<impGriglia>();
    try {
        // Any impErrore counts as rejected input and ends the run, so only a grid that Leggi
        // accepted is probed further.
        griglia->Leggi(path, 5);
    } catch (const impErrore&) {
        return 0;
    }
    // Numbers run from 0 to MaxQuesiti + 1, so 0 and MaxQuesiti + 1 are asked for as well as every
    // number between them.
    for (int numero = 0; numero <= impGriglia::MaxQuesiti + 1; ++numero)
        griglia->Risposta(numero);
    griglia->Completa();
    return 0;
}
