#pragma once

#include "cConcorso.h"
#include "cFileQuiz.h"

#include <QString>
#include <vector>

// The importer's process-wide lists, filled from the edition's catalog (impCatalogo). UI thread only.
inline std::vector<cFileQuiz> gFileQuiz; // the expected source files, in order
inline QString gCartellaImport;          // the folder that holds them once found or downloaded
inline std::vector<cConcorso> gConcorsi; // the contests of the contest picker
