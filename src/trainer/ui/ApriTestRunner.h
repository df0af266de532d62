#pragma once

// Opens the test window on the test held by the global test state (gQuesiti, gQuesitoIniziale,
// gEsatteIniziali, time limit, ...), without waiting. The window releases the test and opens a new
// set-up window when it closes.
void ApriTestRunner();
