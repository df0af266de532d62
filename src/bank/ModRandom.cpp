#include "ModRandom.h"

#include <QTime>
#include <random>

namespace {

struct Generator {
    std::mt19937_64 engine;
    bool fixed = false;
};

Generator& Gen() {
    static Generator gen;
    return gen;
}

} // namespace

namespace ModRandom {

double Rnd() {
    // 53 random bits give every double of [0, 1) on a uniform grid; 1.0 itself never comes out.
    return static_cast<double>(Gen().engine() >> 11) * 0x1.0p-53;
}

void RandomizeFromClock() {
    if (Gen().fixed)
        return;
    // Seconds since midnight with their fraction, at millisecond resolution.
    Gen().engine.seed(static_cast<quint64>(QTime::currentTime().msecsSinceStartOfDay()));
}

void SetFixedSeed(quint64 seed) {
    Gen().engine.seed(seed);
    Gen().fixed = true;
}

void ClearFixedSeed() {
    Gen().fixed = false;
}

} // namespace ModRandom
