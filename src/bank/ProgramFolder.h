#pragma once

#include <QString>

// The folder of the running executable. Tests point it at a temporary folder, which then holds
// every file the programs read and write (see AppPaths).
QString ProgramFolder();
void SetProgramFolder(const QString& folder); // empty = back to the executable's folder
bool ProgramFolderOverridden();

// Joins a folder and a file name with "/".
QString BuildPath(const QString& folder, const QString& name);
