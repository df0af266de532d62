#pragma once

#include <QString>

class QCoreApplication;

// Qt's own Italian texts (standard buttons "Sì"/"No", file dialogs "Cerca in:", "Annulla"), whatever
// the system language: qtbase_it.qm from Qt's translations folder (Debian qt6-translations-l10n).
class TraduzioneQt {
public:
    // Installs the translation into `app` (which owns it). False when the file is missing or
    // unreadable: Qt's texts then stay English and nothing else changes.
    static bool Carica(QCoreApplication& app);
    // The same from another folder (tests).
    static bool Carica(QCoreApplication& app, const QString& cartella);
};
