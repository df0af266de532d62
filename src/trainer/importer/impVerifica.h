#pragma once

#include "cFileQuiz.h"

#include <QStringList>
#include <vector>

// The source files of `attesi` that the folder lacks, in order.
QStringList FileMancanti(const QString& cartella, const std::vector<cFileQuiz>& attesi);
