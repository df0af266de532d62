#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

// One answered question of the test log.
struct RispostaLog {
    qint32 giorno = 0; // Julian day of the answer
    qint32 codice = 0;
    bool esatta = false;
};

// One finished test of the test log, with the score under the rules in force when it ended.
struct RisultatoLog {
    QDateTime quando;
    qint32 esatte = 0;
    qint32 errate = 0;
    qint32 nonDate = 0;
    double punteggio = 0.0;
};

// What the progress charts need from the test log: the answers and the results of finished tests,
// in file order. Lines of any other kind (a started test's settings, lines written by later
// versions, damaged lines) are skipped and counted.
struct StoriaLog {
    std::vector<RispostaLog> risposte;
    std::vector<RisultatoLog> risultati;
    qsizetype righeIgnorate = 0;

    // The log's bytes as they are on disk (CR LF or LF).
    static StoriaLog Leggi(const QByteArray& contenuto);
    // A missing or unreadable log is an empty history.
    static StoriaLog Carica(const QString& percorso);
};
