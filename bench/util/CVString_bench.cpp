/*
 * Times building one CVString from 100,000 appends of a 100-character piece, 10,000,000 characters
 * in all, starting from empty on every iteration.
 */
#include "util/CVString.h"

#include <benchmark/benchmark.h>

namespace {

// Goal: 100,000 appends of 100 characters in under 50 ms.
void BM_CVStringAppend(benchmark::State& state) {
    const QString piece(100, QLatin1Char('x'));
    for (auto _ : state) {
        CVString text;
        for (int i = 0; i < 100000; ++i)
            text.Append(piece);
        benchmark::DoNotOptimize(text.Length());
    }
}
BENCHMARK(BM_CVStringAppend)->Unit(benchmark::kMillisecond);

} // namespace
