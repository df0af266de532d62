// The print hand-off: the file for the print wizard and the wizard's start.
#include "ModGlobal.h"
#include "ModSessione.h"
#include "bank/AppPaths.h"
#include "bank/CopiaStampa.h"
#include "bank/ProgramFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString PercorsoFileStampa() {
    return BuildPath(QDir::tempPath(), NomeFileStampa);
}

QString MessaggioLimiteStampa() {
    return QStringLiteral("E' possibile stampare solo fino a ") + QString::number(LimiteQuesitiStampa) +
           QStringLiteral(" quesiti per volta.");
}

EsitoStampa PreparaStampa(const QString& percorso) {
    EsitoStampa esito;
    if (!gQuesiti || gQuesiti->Count() == 0) {
        esito.azione = EsitoStampa::Azione::NessunQuesito;
        return esito;
    }
    if (gQuesiti->Count() > LimiteQuesitiStampa) {
        esito.azione = EsitoStampa::Azione::TroppiQuesiti;
        esito.avviso = Avviso{MessaggioLimiteStampa(), TitoloAttenzione, Avviso::Icona::Avviso};
        return esito;
    }
    esito.azione = EsitoStampa::Azione::Scritto;
    QString errore;
    const QString nome = CopiaStampa::NomeLibero(QDateTime::currentDateTime());
    const QStringList titolo{CopiaStampa::Titolo(nome)};
    // The wizard is started only for a file written now: after a failed write the file on disk is an
    // earlier test, which it must not print as this one.
    if (!SalvaSessione(percorso.isEmpty() ? PercorsoFileStampa() : percorso, 0, &errore, titolo)) {
        esito.avviso = AvvisoErroreSessione(errore);
        return esito;
    }
    gStampaInSospeso = true;
    // Without a user data folder (said once at start) there is nowhere to keep the copy.
    if (!AppPaths::PrepareUserFolder())
        return esito;
    if (!SalvaSessione(CopiaStampa::Percorso(nome), 0, &errore, titolo))
        esito.avviso =
            Avviso{QStringLiteral("Il test verrà stampato, ma non sarà possibile correggerlo: ") + errore,
                   TitoloAttenzione, Avviso::Icona::Avviso};
    return esito;
}

ComandoStampa ComandoLanciaStampa(const QString& percorsoFile) {
    const QString asterisco = gNonMescolare ? QString() : QStringLiteral("*");
    return ComandoStampa{BuildPath(ProgramFolder(), NomeProgrammaStampa), {asterisco + percorsoFile}};
}

bool LanciaStampa(const QString& percorsoFile, Avviso* avviso) {
    QCoreApplication::processEvents();
    const ComandoStampa comando = ComandoLanciaStampa(percorsoFile);
    const QFileInfo programma(comando.programma);
    if (programma.isFile() && programma.isExecutable() &&
        QProcess::startDetached(comando.programma, comando.argomenti))
        return true;
    if (avviso != nullptr)
        *avviso = Avviso{QStringLiteral("Impossibile avviare il programma di stampa:\r\n") +
                             QDir::toNativeSeparators(comando.programma),
                         TitoloAttenzione, Avviso::Icona::Errore};
    return false;
}
