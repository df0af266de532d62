/*
 * Builds the exception and the user notice for a statistics file that cannot be read or written.
 * Both share one description that names the path with native separators. The notice adds advice to
 * check access to the file and its folder.
 */
#include "StatisticheNonAccessibili.h"

#include <QDir>

namespace {

QString Descrizione(const QString& percorso) {
    return QStringLiteral("Il file delle statistiche \"") + QDir::toNativeSeparators(percorso) +
           QStringLiteral("\" non può essere letto o scritto");
}

} // namespace

StatisticheNonAccessibili::StatisticheNonAccessibili(const QString& percorso)
    : BankError(Descrizione(percorso)), m_percorso(percorso) {}

Avviso StatisticheNonAccessibili::AvvisoPer(const QString& percorso) {
    return Avviso{Descrizione(percorso) + QStringLiteral(".\r\n\r\n") +
                      QStringLiteral("Controllare che il file e la cartella che lo contiene siano "
                                     "accessibili in lettura e in scrittura."),
                  TitoloAttenzione, Avviso::Icona::Errore};
}
