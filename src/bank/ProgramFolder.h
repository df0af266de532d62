#pragma once

#include <QString>

// The folder of the running executable, where the data file, the statistics file and the test log
// live. Tests point it at a temporary folder.
QString ProgramFolder();
void SetProgramFolder(const QString& folder); // empty = back to the executable's folder

// Joins a folder and a file name with "/".
QString BuildPath(const QString& folder, const QString& name);
