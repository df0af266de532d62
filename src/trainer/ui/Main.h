#pragma once

#include <QString>
#include <functional>

// The trainer's start: checks that the bank's data file can be found and opens the set-up window;
// otherwise says so and opens nothing. A user data folder that cannot be made is reported once and
// the program goes on without statistics. With `sessione` (a saved session given on the command
// line) the set-up window resumes it as "Carica un test in sospeso" would. Otherwise `primaFinestra`,
// when given, may open another first window instead of the set-up window (returning true when it
// did). True when a window is open, so the caller runs the event loop until the last window closes.
bool Main(const QString& sessione = QString(), const std::function<bool()>& primaFinestra = {});
