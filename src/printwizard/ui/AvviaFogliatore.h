#pragma once

#include <QString>

// The print wizard's start from its command line (an optional "*" and the hand-off file): nothing
// at all for a blank line; otherwise the frame on its first page. True when the frame is open.
bool AvviaFogliatore(const QString& commandLine);

// AvviaFogliatore, then the event loop until the wizard ends. Returns the program's exit status.
int EseguiFogliatore(const QString& commandLine);
