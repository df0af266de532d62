/*
 * Manages one temporary work folder per conversion run. Inizializza creates the folder and copies
 * the converter into it, Converti writes "temp<N>.bin" with that copy, and Consegna copies the
 * results out under the parser's names. Elimina, or the destructor, removes the folder. The other
 * calls build their paths from m_cartellaLavoro, so Inizializza must succeed first.
 */
#include "impElaborazione.h"

#include "bank/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QUuid>

impElaborazione::impElaborazione(const QString& convertitore) : m_convertitore(convertitore) {}

impElaborazione::~impElaborazione() {
    Elimina();
}

QString impElaborazione::NuovoGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

impElaborazione::Esito impElaborazione::Inizializza(QString* errore) {
    // A repeated call first removes the folder made by the previous one.
    Elimina();
    const QString cartella = BuildPath(QDir::tempPath(), NuovoGuid());
    if (!QDir().mkpath(cartella)) {
        if (errore) {
            *errore = QStringLiteral("impossibile creare la cartella %1").arg(cartella);
        }
        return Esito::ErroreInatteso;
    }
    // This is stored before the converter checks, so the folder is still removed by Elimina even
    // when ConvertitoreMancante or a copy failure follows.
    m_cartellaLavoro = cartella;
    if (!QFile::exists(m_convertitore)) {
        return Esito::ConvertitoreMancante;
    }
    const QString copia = BuildPath(m_cartellaLavoro, QLatin1String(NomeCopiaConvertitore));
    // QFile::copy does not overwrite an existing file, so an old copy is removed first.
    QFile::remove(copia);
    QFile sorgente(m_convertitore);
    if (!sorgente.copy(copia)) {
        if (errore) {
            *errore = sorgente.errorString();
        }
        return Esito::ErroreInatteso;
    }
    return Esito::Pronto;
}

QString impElaborazione::Destinazione(int indice) const {
    return BuildPath(m_cartellaLavoro, QStringLiteral("temp%1.bin").arg(indice));
}

impConvertitore::Esito impElaborazione::Converti(int indice, const QString& sorgente, QString* errore) {
    // Runs the private copy in the work folder, not the original path given to the constructor.
    const impConvertitore convertitore(BuildPath(m_cartellaLavoro, QLatin1String(NomeCopiaConvertitore)));
    return convertitore.Converti(sorgente, Destinazione(indice), errore);
}

bool impElaborazione::Leggibile(int indice) const {
    QFile file(Destinazione(indice));
    return file.open(QIODevice::ReadOnly | QIODevice::Text);
}

bool impElaborazione::Consegna(const QStringList& nomiFile, const QString& cartellaParser,
                               QString* errore) const {
    if (!QDir().mkpath(cartellaParser)) {
        if (errore) {
            *errore = QStringLiteral("impossibile creare la cartella %1").arg(cartellaParser);
        }
        return false;
    }
    for (int i = 0; i < nomiFile.size(); ++i) {
        const QString destinazione = BuildPath(cartellaParser, nomiFile.at(i) + QStringLiteral(".txt"));
        QFile::remove(destinazione);
        // Converted files are numbered from 1: nomiFile[0] comes from "temp1.bin" and nomiFile[1]
        // from "temp2.bin". The loop stops at the first failed copy, and files already copied stay
        // where they are.
        QFile sorgente(Destinazione(i + 1));
        if (!sorgente.copy(destinazione)) {
            if (errore) {
                *errore = QStringLiteral("%1: %2").arg(destinazione, sorgente.errorString());
            }
            return false;
        }
    }
    return true;
}

void impElaborazione::Elimina() {
    if (!m_cartellaLavoro.isEmpty()) {
        QDir(m_cartellaLavoro).removeRecursively();
        m_cartellaLavoro.clear();
    }
}
