// The statistics record file: every record read, then shown and answered by the test runner,
// which must count up and stop at the largest value instead of wrapping; the drawing that reads
// the counters orders the questions in all three ways.
#include "FuzzSupport.h"
#include "bank/cMISorter.h"
#include "bank/cQuesiti.h"
#include "bank/cRecordBase.h"
#include "trainer/ModGlobal.h"
#include "trainer/TestRunner.h"

#include <QFile>
#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Inizializza();
    gFileDati = QStringLiteral("kap44b.dat");
    return 0;
}

namespace {

constexpr int kMassimoQuesiti = 64;

// One more, unless it is already the largest value.
qint32 Dopo(qint32 prima) {
    return prima == std::numeric_limits<qint32>::max() ? prima : prima + 1;
}

void Verifica(bool condizione) {
    if (!condizione)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::ScriviFile(QStringLiteral("kap44b.dat.rec"), data, size);
    auto records = std::make_shared<cRecordBase>();
    Verifica(records->OpenExisting(path));
    const int count = std::min<int>(static_cast<int>(size / cRecordBase::RecordLength) + 1, kMassimoQuesiti);
    auto quesiti = std::make_shared<cQuesiti>();
    for (int codice = 1; codice <= count; ++codice)
        quesiti->Add(codice)->RispostaCorretta = codice % 2 + 1;

    for (const bool soloErrate : {false, true}) {
        cMISorter sorter;
        sorter.RecordBase = records.get();
        sorter.SoloErrate = soloErrate;
        sorter.PrimaErrate = !soloErrate;
        for (const QuesitoPtr& quesito : *quesiti)
            sorter.GetOrder(*quesito);
    }

    TestRunner runner(quesiti, records);
    runner.Azzera();
    for (int posizione = runner.Avanza(); posizione != 0; posizione = runner.Avanza()) {
        const cRecordSpec prima = *records->ReadRecord(posizione);
        runner.MostraQuesito(posizione, false);
        const EsitoRisposta esito = runner.Rispondi(0);
        const cRecordSpec dopo = *records->ReadRecord(posizione);
        Verifica(dopo.nVisualizzate == Dopo(prima.nVisualizzate));
        Verifica(dopo.nTralasciate == prima.nTralasciate);
        Verifica(dopo.nEsatte == (esito.Esatta ? Dopo(prima.nEsatte) : prima.nEsatte));
        Verifica(dopo.nSbagliate == (esito.Esatta ? prima.nSbagliate : Dopo(prima.nSbagliate)));
        runner.CambiaContrassegno();
    }
    runner.TestoPunteggio();
    runner.AvvisoFine();
    runner.Rilascia();
    records.reset();
    QFile::remove(FuzzSupport::Percorso(NomeFileLog()));
    return 0;
}
