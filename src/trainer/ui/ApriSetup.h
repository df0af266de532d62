#pragma once

// Opens a new set-up window, as the program's start does; the test window calls it when it closes.
void ApriSetup();
