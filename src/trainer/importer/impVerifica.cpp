/*
 * Finds expected source files in a folder even when letter case differs. FileNellaCartella tries
 * the exact path first, then scans the folder's files, hidden ones included, for a
 * case-insensitive match. FileMancanti collects every name it cannot find.
 */
#include "impVerifica.h"

#include "bank/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

QString FileNellaCartella(const QString& cartella, const QString& nome) {
    const QString esatto = BuildPath(cartella, nome);
    if (QFileInfo(esatto).isFile()) {
        return esatto;
    }
    // Sorting by name means that when two files differ only by case, the same one is always
    // picked.
    const QStringList presenti = QDir(cartella).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& presente : presenti) {
        if (presente.compare(nome, Qt::CaseInsensitive) == 0) {
            return BuildPath(cartella, presente);
        }
    }
    return {};
}

QStringList FileMancanti(const QString& cartella, const std::vector<cFileQuiz>& attesi) {
    QStringList mancanti;
    for (const cFileQuiz& file : attesi) {
        if (FileNellaCartella(cartella, file.NomeFile).isEmpty()) {
            mancanti << file.NomeFile;
        }
    }
    return mancanti;
}
