#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <vector>

// One answer as the test log keeps it: "DOM:" + "dd/MM/yyyy HH:mm:ss" + "|" + Codice + "|" + "1"
// (right) or "0" (wrong). The time is local; `istante` is seconds since 1970 UTC.
struct RispostaRegistrata {
    qint32 codice = 0;
    qint64 istante = 0;
    bool esatta = false;
};

namespace LogRisposte {

// The answer lines of a test log in the order written. Every other line (a started test, lines
// of other kinds, damaged ones) is skipped. Empty when the log is missing.
std::vector<RispostaRegistrata> Leggi(const QString& percorso);

// One line; false when it is not an answer line.
bool Analizza(QByteArrayView riga, RispostaRegistrata& risposta);

} // namespace LogRisposte
