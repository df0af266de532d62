/*
 * Runs the converter as a child process for one source file. The conversion is judged only by
 * whether the destination file exists afterwards. Motivo turns the outcome into the tail of the
 * caller's error message, and gives an empty tail for Ok.
 */
#include "impConvertitore.h"

#include "bank/AppPaths.h"
#include "bank/ProgramFolder.h"

#include <QFile>
#include <QProcess>

impConvertitore::Esito impConvertitore::Converti(const QString& sorgente, const QString& destinazione,
                                                 QString* errore) const {
    // Without this removal, a file left by an earlier run would make a failed conversion pass the
    // final exists check as Esito::Ok.
    QFile::remove(destinazione);
    const QStringList argomenti{QStringLiteral("-nopgbrk"), sorgente, destinazione};
    if (!RunAndWait(m_programma, argomenti, errore)) {
        return Esito::AvvioFallito;
    }
    return QFile::exists(destinazione) ? Esito::Ok : Esito::DestinazioneMancante;
}

bool impConvertitore::RunAndWait(const QString& programma, const QStringList& argomenti, QString* errore) {
    QProcess processo;
    processo.setProgram(programma);
    processo.setArguments(argomenti);
    // All three standard streams go to the null device, so the converter gets no input and its
    // output is discarded rather than piped back.
    processo.setStandardInputFile(QProcess::nullDevice());
    processo.setStandardOutputFile(QProcess::nullDevice());
    processo.setStandardErrorFile(QProcess::nullDevice());
    processo.start();
    if (!processo.waitForStarted(-1)) {
        if (errore) {
            *errore = processo.errorString();
        }
        return false;
    }
    processo.waitForFinished(-1);
    return true;
}

QString impConvertitore::Motivo(Esito esito) {
    switch (esito) {
    case Esito::AvvioFallito:
        return QStringLiteral(" (Shell failed)");
    case Esito::DestinazioneMancante:
        return QStringLiteral(" (file dest. non trovato)");
    case Esito::Ok:
        break;
    }
    return {};
}

QString impConvertitore::PercorsoPredefinito() {
    return AppPaths::ReadOnlyFile(QLatin1String(NomeConvertitore));
}
