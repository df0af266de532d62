/*
 * Installs Qt's own Italian translation from Qt's translations folder or a given one; the
 * translator is parented to the application, and a failed load deletes it and returns false.
 */
#include "TraduzioneQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool TraduzioneQt::Carica(QCoreApplication& app) {
    return Carica(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool TraduzioneQt::Carica(QCoreApplication& app, const QString& cartella) {
    auto* traduzione = new QTranslator(&app);
    if (!traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"), cartella)) {
        delete traduzione;
        return false;
    }
    return QCoreApplication::installTranslator(traduzione);
}
