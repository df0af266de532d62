#pragma once

#include "trainer/Avviso.h"

// Shows a message described by the trainer logic through the dialog service (OK button).
void MostraAvviso(const Avviso& avviso);
