#pragma once

#include <QDateTime>
#include <QString>

// The current date and time in the general form the trainer's files use ("dd/MM/yyyy HH:mm:ss").
inline QString DataOraCorrente() {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}
