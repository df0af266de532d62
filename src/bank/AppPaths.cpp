/*
 * Resolves where each file of the programs lives. ReadOnlyFile and BankFile look for files that
 * exist: beside the executable, then in the installed share and lib folders, or in the contest
 * folder for an imported bank. UserFolder, WritableFile and ContestFolder build paths under the
 * user folder. The user folder is chosen in this order: a folder set through SetUserFolder, then
 * the program folder in portable mode, then the platform's generic data location with a fixed
 * subfolder. The only state kept between calls is the static folder string behind
 * CartellaUtenteDeiTest.
 */
#include "AppPaths.h"

#include "Edizione.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Shared by both programs and every tool, whatever each one's application name.
constexpr const char* NomeCartellaUtente = "Provalto";

bool CartellaImpostataDaiTest() {
    return ProgramFolderOverridden();
}

QString& CartellaUtenteDeiTest() {
    static QString cartella;
    return cartella;
}

} // namespace

QString AppPaths::InstalledDataFolder() {
    return QDir::cleanPath(BuildPath(ProgramFolder(), QStringLiteral("../share/provalto")));
}

QString AppPaths::InstalledLibFolder() {
    return QDir::cleanPath(BuildPath(ProgramFolder(), QStringLiteral("../lib/provalto")));
}

QString AppPaths::ReadOnlyFile(const QString& name) {
    const QString accanto = BuildPath(ProgramFolder(), name);
    // When the program folder is overridden, the path beside it is returned even if the file is
    // absent, so the installed folders are not consulted.
    if (CartellaImpostataDaiTest() || QFileInfo::exists(accanto))
        return accanto;
    for (const QString& cartella : {InstalledDataFolder(), InstalledLibFolder()}) {
        const QString installato = BuildPath(cartella, name);
        if (QFileInfo::exists(installato))
            return installato;
    }
    return accanto;
}

bool AppPaths::Portable() {
    return CartellaImpostataDaiTest() ||
           QFileInfo::exists(BuildPath(ProgramFolder(), QLatin1String(MarkerPortable)));
}

QString AppPaths::UserFolder() {
    if (!CartellaUtenteDeiTest().isEmpty())
        return CartellaUtenteDeiTest();
    if (Portable())
        return ProgramFolder();
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty writable location falls back to ~/.local/share under the home folder.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return BuildPath(base, QLatin1String(NomeCartellaUtente));
}

bool AppPaths::PrepareUserFolder(QString* error) {
    const QString cartella = UserFolder();
    const QFileInfo info(cartella);
    if (info.isDir())
        return true;
    // A path that exists but is not a folder is never created over; like a failed mkpath, it falls
    // through to the error.
    if (!info.exists() && QDir().mkpath(cartella))
        return true;
    if (error)
        *error = QStringLiteral("Impossibile creare la cartella dei dati dell'utente \"%1\".").arg(cartella);
    return false;
}

QString AppPaths::WritableFile(const QString& name) {
    PrepareUserFolder();
    return BuildPath(UserFolder(), name);
}

QString AppPaths::ContestFolder() {
    return BuildPath(UserFolder(), QStringLiteral("concorsi"));
}

bool AppPaths::IsContestBank(const QString& name) {
    const QString file = QFileInfo(name).fileName();
    // The edition's own data file is never taken as a contest bank, even when a copy sits in the
    // contest folder.
    if (file.isEmpty() || file == QLatin1String(Edizione::FileDati))
        return false;
    return QFileInfo(BuildPath(ContestFolder(), file)).isFile();
}

QString AppPaths::BankFile(const QString& name) {
    const QString file = QFileInfo(name).fileName();
    if (IsContestBank(file))
        return BuildPath(ContestFolder(), file);
    return ReadOnlyFile(file);
}

void AppPaths::SetUserFolder(const QString& folder) {
    CartellaUtenteDeiTest() = folder;
}
