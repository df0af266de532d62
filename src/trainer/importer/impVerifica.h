#pragma once

#include "cFileQuiz.h"

#include <QString>
#include <QStringList>
#include <vector>

// The source files of `attesi` that the folder lacks, in order.
QStringList FileMancanti(const QString& cartella, const std::vector<cFileQuiz>& attesi);

// The path of the file of `cartella` named `nome`, letter case ignored (an exact match first), as
// the folder spells it; empty when there is none.
QString FileNellaCartella(const QString& cartella, const QString& nome);
