// Test assembly and drawing over synthetic banks: the whole PreparaTest (load, statistics file,
// shuffle, filter, drawing, first N) and the statistics drawing alone.
#include "bank/SyntheticBank.h"

#include "bank/ProgramFolder.h"
#include "bank/cMISorter.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// One program folder per bank size, with the data file and a statistics file in which every
// seventh question is marked wrong; made on first use and kept for the whole run.
void PreparaCartella(int quesiti) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> cartelle;
    auto& cartella = cartelle[quesiti];
    if (!cartella) {
        cartella = std::make_unique<QTemporaryDir>();
        SyntheticBank::WriteDataFile(cartella->filePath("kap44b.dat"), quesiti);
        cRecordBase statistiche;
        statistiche.CreateNew(cartella->filePath("kap44b.dat.rec"));
        for (int c = 1; c <= quesiti; ++c) {
            cRecordSpec record;
            record.nVisualizzate = c % 11;
            record.nSbagliate = c % 7 == 0 ? c % 5 : 0;
            record.bnUltimoEsito = c % 7 == 0 ? 2 : 0;
            statistiche.WriteRecord(c, record);
        }
    }
    SetProgramFolder(cartella->path());
    AzzeraStatoGlobale();
    gFileDatiBase = gFileDati = QStringLiteral("kap44b.dat");
    gIDIniziale = 1;
    AzzeraSetEsame();
    ImpostaSimulazioneEsame();
}

void BM_PreparaTest(benchmark::State& state) {
    const int quesiti = static_cast<int>(state.range(0));
    PreparaCartella(quesiti);
    gOrdine = static_cast<qint32>(state.range(1));
    gNumeroQuesiti = gOrdine == 5 ? 100 : 0;
    QString messaggio;
    for (auto _ : state) {
        PreparaTest(&messaggio);
        benchmark::DoNotOptimize(gQuesiti->Count());
    }
    if (!messaggio.isEmpty())
        state.SkipWithError("the drawing failed");
    state.counters["quesiti_test"] = gQuesiti->Count();
    state.SetItemsProcessed(state.iterations() * quesiti);
}
BENCHMARK(BM_PreparaTest)
    ->ArgNames({"quesiti", "ordine"})
    ->Args({600, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 5})
    ->Unit(benchmark::kMillisecond);

// The drawing with the statistics strategy alone: one positioned 20-byte read per question, one sort.
void BM_GetRandomizedMISorter(benchmark::State& state) {
    const int quesiti = static_cast<int>(state.range(0));
    PreparaCartella(quesiti);
    gNonMescolare = true;
    PreparaTest();
    const QuesitiPtr banca = gDocumento->Quesiti();
    cMISorter sorter;
    sorter.RecordBase = gRecordBase.get();
    sorter.PrimaErrate = true;
    for (auto _ : state) {
        const QuesitiPtr estratti = banca->GetRandomized(&sorter);
        benchmark::DoNotOptimize(estratti->Count());
    }
    state.SetItemsProcessed(state.iterations() * quesiti);
}
BENCHMARK(BM_GetRandomizedMISorter)->Arg(600)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
