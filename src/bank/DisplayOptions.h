#pragma once

// Trainer option "Visualizza domande in lettere tutte minuscole": question texts (not answers) are
// shown with every letter after the first in lower case. Part of the trainer's global test state;
// it lives here because the question's display getters read it.
inline bool gMinuscolo = false;
