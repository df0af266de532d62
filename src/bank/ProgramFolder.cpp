/*
 * Resolves the program folder in order: a set override wins, then the running application's
 * folder, then the folder of the executable behind /proc/self/exe.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// An empty value means no override is set.
QString& Override() {
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder() {
    if (!Override().isEmpty())
        return Override();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Code that runs before the application object exists (a tool's argument check) still needs it.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

void SetProgramFolder(const QString& folder) {
    Override() = folder;
}

bool ProgramFolderOverridden() {
    return !Override().isEmpty();
}

QString BuildPath(const QString& folder, const QString& name) {
    // An empty folder yields the bare name, and a trailing '/' is not doubled: "a/" and "a" both
    // give "a/name".
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
