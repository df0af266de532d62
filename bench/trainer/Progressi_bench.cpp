// The progress window's figures: opening a test log of 100,000 lines (read, parsed, aggregated per
// day and topic) and the readiness estimate over the shipped bank (10,000 simulated exam tests).
#include "bank/cDocumento.h"
#include "trainer/AndamentoGiornaliero.h"
#include "trainer/StimaEsame.h"
#include "trainer/StoriaLog.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Question and topic counts that the synthetic log and the topic map both assume; codes in the log
// stay within 1..764.
constexpr int QuesitiBanca = 764;
constexpr int ArgomentiBanca = 6;

// A log as months of use write it: a started test, then its answers, then its result; a damaged
// line now and then.
QByteArray LogSintetico(int righe) {
    std::mt19937 caso(1);
    QByteArray log;
    const QDate inizio(2025, 1, 1);
    int scritte = 0;
    // Each test writes one start line, up to 30 answers and one result, 32 lines, until righe
    // lines are written, so the last test may be cut short. Three tests share each date, e.g. test
    // 7 falls on 03/01/2025.
    for (int test = 0; scritte < righe; ++test) {
        const QString data = inizio.addDays(test / 3).toString(QStringLiteral("dd/MM/yyyy"));
        log += "DOM:" + data.toLatin1() + " 10:00:00|0|kap44b.dat|0|30|False|True|0|0|1\r\n";
        ++scritte;
        for (int d = 0; d < 30 && scritte < righe; ++d, ++scritte)
            log += "DOM:" + data.toLatin1() + " 10:01:" + QByteArray::number(10 + d) + "|" +
                   QByteArray::number(1 + static_cast<int>(caso() % QuesitiBanca)) + "|" +
                   (caso() % 3 == 0 ? "0" : "1") + "\r\n";
        if (scritte < righe) {
            // Every fiftieth test, starting with test 0, writes an unparseable result line instead
            // of a real one.
            log += test % 50 == 0 ? QByteArray("RIS:damaged\r\n")
                                  : "RIS:" + data.toLatin1() + " 10:30:00|20|8|2|17.36\r\n";
            ++scritte;
        }
    }
    return log;
}

void BM_AperturaLog(benchmark::State& state) {
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("kap44b.log"));
    QFile file(percorso);
    file.open(QIODevice::WriteOnly);
    file.write(LogSintetico(static_cast<int>(state.range(0))));
    file.close();
    // Index 0 is left unused so a code indexes the vector directly. Code c gets topic 1 + c % 6,
    // e.g. code 6 gets topic 1 and code 7 gets topic 2.
    std::vector<qint32> argomentoDi(QuesitiBanca + 1);
    for (int c = 1; c <= QuesitiBanca; ++c)
        argomentoDi[static_cast<size_t>(c)] = 1 + c % ArgomentiBanca;
    for (auto _ : state) {
        // Reading, parsing and aggregating all run inside the timed loop.
        const StoriaLog storia = StoriaLog::Carica(percorso);
        const AndamentoGiornaliero andamento(storia.risposte, argomentoDi, ArgomentiBanca);
        benchmark::DoNotOptimize(andamento.Percentuale(0, 0));
        benchmark::DoNotOptimize(storia.risultati.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AperturaLog)->ArgName("righe")->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_StimaEsame(benchmark::State& state) {
    cDocumento documento;
    documento.LoadFromText(QStringLiteral(PROVALTO_BIN_DIR "/kap44b.dat"));
    // A bank that loads no questions skips the benchmark rather than timing an empty estimate.
    if (documento.Quesiti()->Count() == 0) {
        state.SkipWithError("the shipped bank was not found");
        return;
    }
    std::mt19937 caso(2);
    // One record per code plus index 0, all filled with random counts: 0 to 5 correct and 0 to 2
    // wrong.
    std::vector<cRecordSpec> statistiche(static_cast<size_t>(documento.Quesiti()->Count() + 1));
    for (cRecordSpec& r : statistiche) {
        r.nEsatte = static_cast<qint32>(caso() % 6);
        r.nSbagliate = static_cast<qint32>(caso() % 3);
    }
    auto set = std::make_shared<cSetEsame>();
    set->NumeroDomande = 100;
    const std::vector<SetEsamePtr> sets{set};
    RegolePunteggio regole;
    regole.PuntiErrata = -0.33;
    regole.SogliaSuperamento = 60;
    StimaEsame::Risultato stima;
    // The last argument is the number of simulations, 10,000 in the registration below. Only the
    // final iteration's result feeds the counters.
    for (auto _ : state) {
        stima =
            StimaEsame::Calcola(documento, statistiche, sets, regole, 1, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(stima);
    }
    state.counters["media"] = stima.media;
    state.counters["quesiti_banca"] = documento.Quesiti()->Count();
}
BENCHMARK(BM_StimaEsame)->ArgName("simulazioni")->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
