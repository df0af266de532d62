#pragma once

#include <QString>

// Where each file of the programs lives. Read-only files (the edition's data file, the converter,
// the import catalog) are looked for beside the executable, then in the installed data folder
// (<prefix>/share/provalto, found relative to the executable), then in <prefix>/lib/provalto where
// the package keeps the converter. Writable files (statistics, test
// log, imported contests, downloads, printed tests) live in the user data folder, or beside the
// executable in portable mode: a file named "portable" there, or a program folder set by a test.
// Nothing else builds these paths.
class AppPaths {
public:
    // Name of the marker file that turns portable mode on.
    static constexpr const char* MarkerPortable = "portable";

    // A read-only file: beside the executable when it is there, else in the installed data folder;
    // when it is in neither, the path beside the executable (so that messages name a place).
    static QString ReadOnlyFile(const QString& name);
    // The installed data folder (<exe>/../share/provalto), whether or not it exists.
    static QString InstalledDataFolder();
    // The installed folder of helper programs (<exe>/../lib/provalto), whether or not it exists.
    static QString InstalledLibFolder();

    static bool Portable();
    // The folder of the user's writable files; not created here.
    static QString UserFolder();
    // Creates the user folder when missing; on failure fills error with an Italian sentence naming
    // the folder and returns false.
    static bool PrepareUserFolder(QString* error = nullptr);
    // A writable file or folder name inside the user folder (the folder is prepared, failures are
    // left to the caller's own open).
    static QString WritableFile(const QString& name);

    // The folder of the imported contests' banks and their catalog, in the user folder; not created.
    static QString ContestFolder();
    // Where the bank named `name` (a setting, a session, a hand-off) lives. Only the file-name part
    // counts, so outside input cannot point at another file: an imported contest's bank in
    // ContestFolder(), else the read-only file. The edition's own bank is always the read-only one.
    static QString BankFile(const QString& name);
    // True when `name` (file-name part) is the bank of an imported contest.
    static bool IsContestBank(const QString& name);
    // Tests: the user folder is `folder` whatever the mode (empty = back to normal).
    static void SetUserFolder(const QString& folder);
};
