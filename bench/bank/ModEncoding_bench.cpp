/*
 * Benchmarks ModEncoding in both directions and cQuesito's display text over one Italian sentence
 * with accented letters. Decoding works on an encoding made beforehand, so only the decode is
 * timed.
 */
#include "bank/ModEncoding.h"
#include "bank/cQuesito.h"

#include <benchmark/benchmark.h>

namespace {

// Held as a QString so the UTF-8 is decoded once, outside the timed loops.
const QString kText = QString::fromUtf8(
    "Ai sensi dell'art. 97 della Costituzione, i pubblici uffici sono organizzati secondo disposizioni "
    "di legge, in modo che siano assicurati il buon andamento e l'imparzialità dell'amministrazione?");

void BM_DecodeText(benchmark::State& state) {
    const QByteArray encoded = ModEncoding::EncodeText(kText, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(ModEncoding::DecodeText(encoded));
    // Decoding counts encoded bytes, while encoding below counts the QString's UTF-16 code units.
    state.SetBytesProcessed(state.iterations() * encoded.size());
}
BENCHMARK(BM_DecodeText);

void BM_EncodeText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ModEncoding::EncodeText(kText, false));
    state.SetBytesProcessed(state.iterations() * kText.size());
}
BENCHMARK(BM_EncodeText);

void BM_VisualDescrizione(benchmark::State& state) {
    cQuesito q;
    q.SetDescrizione(ModEncoding::EncodeText(kText + " &deg; <u>non</u>", false));
    for (auto _ : state)
        benchmark::DoNotOptimize(q.VisualDescrizione());
}
BENCHMARK(BM_VisualDescrizione);

} // namespace
