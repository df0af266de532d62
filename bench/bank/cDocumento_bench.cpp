#include "SyntheticBank.h"
#include "bank/cDocumento.h"
#include "bank/cRecordBase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// Loading the data file: throughput in bytes of file per second, and the heap the loaded bank
// holds as a multiple of the file's size (mem_ratio).
void BM_LoadDataFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bank.dat");
    const qint64 size = SyntheticBank::WriteDataFile(path, static_cast<int>(state.range(0)));
    double ratio = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        auto doc = std::make_unique<cDocumento>();
        doc->LoadFromText(path);
        ratio = double(HeapInUse() - before) / double(size);
        benchmark::DoNotOptimize(doc->Quesiti()->Count());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_bytes"] = double(size);
    state.counters["mem_ratio"] = ratio;
}
BENCHMARK(BM_LoadDataFile)->Arg(600)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every display text of a bank, as the test window and the print wizard produce them.
void BM_VisualTextsOfABank(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bank.dat");
    SyntheticBank::WriteDataFile(path, static_cast<int>(state.range(0)));
    cDocumento doc;
    doc.LoadFromText(path);
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QuesitoPtr& q : *doc.Quesiti()) {
            total += q->VisualDescrizione().size();
            for (int r = 1; r <= 3; ++r)
                total += q->VisualRisposta(r).size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * doc.Quesiti()->Count());
}
BENCHMARK(BM_VisualTextsOfABank)->Arg(600)->Unit(benchmark::kMillisecond);

// The first pass of ReadRecord over a statistics file, on a freshly opened handle.
void BM_ReadRecordPass(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bank.rec");
    const qint32 n = static_cast<qint32>(state.range(0));
    {
        cRecordBase rb;
        rb.CreateNew(path);
        rb.WriteRecord(n, cRecordSpec());
    }
    for (auto _ : state) {
        cRecordBase rb;
        rb.OpenExisting(path);
        qint64 sum = 0;
        for (qint32 i = 1; i <= n; ++i)
            sum += rb.ReadRecord(i)->nVisualizzate;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReadRecordPass)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
