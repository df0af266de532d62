#pragma once

// Provalto_Kap44 --importa: prepares the trainer's start state, reads the edition's importer catalog
// beside the program and opens the importer's entry window. True when a window is open.
bool AvviaImportatore();

// The trainer's first window when the candidate has imported contests: loads the catalogs and opens
// the contest picker (which lists the edition's own bank too). False, opening nothing, when there is
// no imported contest. For Main().
bool ApriSceltaConcorsoAllAvvio();
