#pragma once

#include <QDateTime>
#include <QString>

// The clock of the trainer's records (test log, session files, spaced review). Tests may fix it; an
// invalid time is the real clock.
inline QDateTime& OrologioFisso() {
    static QDateTime fisso;
    return fisso;
}

inline QDateTime Adesso() {
    return OrologioFisso().isValid() ? OrologioFisso() : QDateTime::currentDateTime();
}

// A date and time in the general form the trainer's files use ("dd/MM/yyyy HH:mm:ss").
inline QString FormaGenerale(const QDateTime& istante) {
    return istante.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

inline QString DataOraCorrente() {
    return FormaGenerale(Adesso());
}
