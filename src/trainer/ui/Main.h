#pragma once

#include <functional>

// The trainer's start: checks that the bank's data file lies in the program folder and opens the
// set-up window; otherwise says so and opens nothing. True when a window is open, so the caller
// runs the event loop until the last window closes. `primaFinestra`, when given, may open another
// first window instead of the set-up window (returning true when it did).
bool Main(const std::function<bool()>& primaFinestra = {});
