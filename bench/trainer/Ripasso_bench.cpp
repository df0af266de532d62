// Spaced review: the due counts of 100,000 scheduled questions (the file read and checked, then
// counted per topic) and one answer's update written through to the file.
#include "trainer/PianoRipasso.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int Quesiti = 100000;
constexpr int Argomenti = 6;
// A fixed instant used as "now" everywhere, so the generated schedule and the due counts do not
// depend on when the benchmark runs.
const qint64 Adesso = QDateTime(QDate(2026, 3, 10), QTime(10, 0)).toSecsSinceEpoch();

// A schedule where every question was answered a few times over the last two months.
QString FileProgrammato(QTemporaryDir& cartella) {
    const QString percorso = cartella.filePath("kap44b.dat.rip");
    // A fixed seed, so every run builds the same schedule file.
    std::mt19937 generatore(7);
    std::uniform_int_distribution<int> voti(1, 3);
    std::uniform_int_distribution<qint64> giorni(0, 60);
    // One slot more than the question count: questions are addressed by code 1 to Quesiti, and
    // slot 0 stays at its default.
    std::vector<SchedaRipasso> schede(Quesiti + 1);
    for (int codice = 1; codice <= Quesiti; ++codice) {
        qint64 quando = Adesso - giorni(generatore) * SchedaRipasso::SecondiGiorno;
        // Question `codice` is answered 1 + codice % 4 times: code 4 once, code 6 three times,
        // code 7 four times.
        for (int i = 0; i < 1 + codice % 4; ++i) {
            auto& s = schede[static_cast<size_t>(codice)];
            s = s.DopoRisposta(static_cast<ModelloFSRS::Voto>(voti(generatore)), quando, 0.9);
            // The next answer falls on the new due date but never after Adesso, so no answer in
            // the history lies beyond the moment the counts use.
            quando = std::min(s.scadenza, Adesso);
        }
    }
    FileRipasso::ScriviTutto(percorso, schede);
    return percorso;
}

std::vector<int> Gruppi() {
    std::vector<int> gruppi(Quesiti + 1);
    for (int codice = 1; codice <= Quesiti; ++codice)
        gruppi[static_cast<size_t>(codice)] = codice % Argomenti;
    return gruppi;
}

void BM_ConteggiCentomilaDalFile(benchmark::State& state) {
    QTemporaryDir cartella;
    const QString percorso = FileProgrammato(cartella);
    const std::vector<int> gruppi = Gruppi();
    const MomentiRipasso momenti = MomentiRipasso::Da(QDateTime::fromSecsSinceEpoch(Adesso));
    // A new plan is opened on each iteration, so the time covers reading and checking the file as
    // well as counting.
    for (auto _ : state) {
        PianoRipasso piano;
        if (!piano.Apri(percorso, QString(), Quesiti, 0.9))
            state.SkipWithError("file");
        const auto conteggi = piano.Conta(gruppi, Argomenti, momenti);
        benchmark::DoNotOptimize(conteggi.data());
        // An iteration is flagged as an error whenever Ricostruiti reports a nonzero count, so
        // only runs where it stays zero give a clean time.
        if (piano.Ricostruiti() != 0)
            state.SkipWithError("rebuilt");
    }
}
BENCHMARK(BM_ConteggiCentomilaDalFile)->Unit(benchmark::kMillisecond);

// Opened once, outside the loop: only Conta is timed, on the schedule already held in memory.
void BM_ConteggiCentomilaInMemoria(benchmark::State& state) {
    QTemporaryDir cartella;
    PianoRipasso piano;
    piano.Apri(FileProgrammato(cartella), QString(), Quesiti, 0.9);
    const std::vector<int> gruppi = Gruppi();
    const MomentiRipasso momenti = MomentiRipasso::Da(QDateTime::fromSecsSinceEpoch(Adesso));
    for (auto _ : state) {
        const auto conteggi = piano.Conta(gruppi, Argomenti, momenti);
        benchmark::DoNotOptimize(conteggi.data());
    }
}
BENCHMARK(BM_ConteggiCentomilaInMemoria)->Unit(benchmark::kMillisecond);

void BM_UnaRispostaScritta(benchmark::State& state) {
    QTemporaryDir cartella;
    PianoRipasso piano;
    piano.Apri(FileProgrammato(cartella), QString(), Quesiti, 0.9);
    qint64 quando = Adesso;
    int codice = 1;
    for (auto _ : state) {
        // Each answer goes through Registra, which writes it to the file; a false return flags the
        // run.
        if (!piano.Registra(codice, ModelloFSRS::Voto::Bene, quando))
            state.SkipWithError("write");
        // Adding 7918 modulo Quesiti, plus one, keeps codes in 1..100000 and jumps across the
        // file: 1, then 7920, then 15839.
        codice = (codice + 7918) % Quesiti + 1; // spread over the file
        // Each answer comes 60 seconds after the previous one, so answer times keep increasing.
        quando += 60;
    }
}
BENCHMARK(BM_UnaRispostaScritta)->Unit(benchmark::kMicrosecond);

} // namespace
