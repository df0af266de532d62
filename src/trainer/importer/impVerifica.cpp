#include "impVerifica.h"

#include "bank/ProgramFolder.h"

#include <QFileInfo>

QStringList FileMancanti(const QString& cartella, const std::vector<cFileQuiz>& attesi) {
    QStringList mancanti;
    for (const cFileQuiz& file : attesi) {
        if (!QFileInfo::exists(BuildPath(cartella, file.NomeFile))) {
            mancanti << file.NomeFile;
        }
    }
    return mancanti;
}
