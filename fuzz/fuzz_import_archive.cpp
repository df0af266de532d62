// The quiz importer's archive parser: the questions of one converted question file read into a
// bank document against an answer grid, and the bank saved and loaded again as the importer does.
#include "FuzzSupport.h"
#include "bank/cDocumento.h"
#include "trainer/importer/impArchivio.h"
#include "trainer/importer/impErrore.h"
#include "trainer/importer/impFileTesto.h"
#include "trainer/importer/impGriglia.h"

#include <cstdlib>

namespace {

// A grid of 60 answers, A to C in turn, with one number left without an answer.
std::unique_ptr<impGriglia> gGriglia;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Inizializza();
    QByteArray righe;
    for (int numero = 1; numero <= 60; ++numero)
        if (numero != 17)
            righe +=
                QByteArray::number(numero).rightJustified(4, '0') + ' ' + char('A' + numero % 3) + "\r\n";
    gGriglia = std::make_unique<impGriglia>();
    gGriglia->Leggi(FuzzSupport::ScriviFile(QStringLiteral("griglia.txt"), righe), 3);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::ScriviFile(QStringLiteral("archivio.txt"), data, size);
    cDocumento documento;
    documento.SetNumRisposte(3);
    const ArgomentoPtr argomento = documento.Argomenti().Add(QStringLiteral("Argomento"));
    try {
        impFileTesto file(path);
        impArchivio archivio(documento, argomento, *gGriglia);
        archivio.Leggi(file);
    } catch (const impErrore&) {
    }
    const QString salvata = FuzzSupport::Percorso(QStringLiteral("importata.txt"));
    if (documento.SaveToFile(salvata)) {
        cDocumento riletta;
        riletta.LoadFromText(salvata);
        if (riletta.Quesiti()->Count() != documento.Quesiti()->Count())
            std::abort();
    }
    return 0;
}
