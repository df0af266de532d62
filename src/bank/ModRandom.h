#pragma once

#include <QtGlobal>

// The program-wide random generator used by the answer shuffle and the drawing.
namespace ModRandom {

double Rnd();                    // uniform in [0, 1)
void RandomizeFromClock();       // reseed from the time of day; ignored while a fixed seed is set
void SetFixedSeed(quint64 seed); // tests: reproducible draws; RandomizeFromClock then does nothing
void ClearFixedSeed();

} // namespace ModRandom
