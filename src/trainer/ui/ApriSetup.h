#pragma once

#include <functional>

// Opens a new set-up window; the test window calls it when it closes. The program's start says how
// (SetApriSetup), so the test window does not depend on the set-up window that opens it; nothing
// set = nothing opens.
void ApriSetup();
void SetApriSetup(std::function<void()> opener);
