// Importing one contest of 3 x 1,500 questions from its six converted text files (goal: < 0.2 s).
#include "ImportFixture.h"
#include "trainer/importer/impConsCal.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_ImportaConcorso1500(benchmark::State& state) {
    QTemporaryDir dir;
    ImportFixture::ScriviConcorso(dir.path(), 7, 1500);
    impConsCal importatore;
    importatore.SetWorkFolder(dir.path());
    for (auto _ : state) {
        if (!importatore.Importa() || importatore.Concorsi().front().TotaleQuesiti() != 4500) {
            state.SkipWithError("import failed");
            break;
        }
    }
}
BENCHMARK(BM_ImportaConcorso1500)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
