#pragma once

// Provalto_Kap44 --importa: prepares the trainer's start state, reads the edition's importer catalog
// beside the program and opens the importer's entry window. True when a window is open.
bool AvviaImportatore();
