#pragma once

#include <QString>

// A message for the user, described by the logic and shown by a window through the dialog service
// (OK button only).
struct Avviso {
    enum class Icona { Nessuna, Informazione, Avviso, Errore, Domanda };

    QString testo;
    QString titolo;
    Icona icona = Icona::Nessuna;
};

// Titles of the trainer's messages: expected problems, and unexpected failures inside a command.
inline const QString TitoloAttenzione = QStringLiteral("Attenzione!");
inline const QString TitoloProgramma = QStringLiteral("Provalto");
