/*
 * Parses test-log answer lines into RispostaRegistrata records. Leggi reads the whole file through
 * AnsiText and passes each line to AnalizzaRiga. AnalizzaRiga checks the "DOM:" prefix, the two
 * '|' separators, the result flag and the code, and checks the timestamp last, through Istante.
 * Istante checks the fixed 19-character layout, reads the digit groups and turns local time into
 * seconds since 1970 through the InizioOra hour cache. Leggi shares one cache across all lines of
 * a file; Analizza uses a fresh cache for each call.
 */
#include "LogRisposte.h"

#include "bank/AnsiText.h"

#include <QDateTime>
#include <QHash>

namespace LogRisposte {

namespace {

// The timestamp must be exactly this long; the fixed digit and separator positions in Istante and
// Separatori depend on it.
constexpr int LunghezzaData = 19; // dd/MM/yyyy HH:mm:ss

// The digits at `da` .. `da + quante - 1` as a number; -1 when one is not a digit.
int Cifre(QByteArrayView testo, qsizetype da, qsizetype quante) {
    int valore = 0;
    // Callers keep every position inside the view and pass at most 9 digits (the code is capped at
    // 9, date fields use 2 or 4), so the value stays below 10^9 and fits an int.
    for (qsizetype i = da; i < da + quante; ++i) {
        const char c = testo.at(i);
        if (c < '0' || c > '9')
            return -1;
        valore = valore * 10 + (c - '0');
    }
    return valore;
}

bool Separatori(QByteArrayView d) {
    // In "dd/MM/yyyy HH:mm:ss", 2 and 5 are the date slashes, 10 is the space, and 13 and 16 are
    // the colons; Istante checks the length first, so each position exists.
    return d.at(2) == '/' && d.at(5) == '/' && d.at(10) == ' ' && d.at(13) == ':' && d.at(16) == ':';
}

// The start of a local hour as seconds since 1970, worked out once per hour: a log holds thousands of
// answers over few days, and the local time conversion is the slow part.
using Ore = QHash<qint64, qint64>;

qint64 InizioOra(Ore& noti, const QDate& giorno, int ora) {
    // One key per local day and hour: Julian day J at hour 14 gives J*24+14, which never collides
    // because the hour is always 0 to 23.
    const qint64 chiave = giorno.toJulianDay() * 24 + ora;
    const auto trovato = noti.constFind(chiave);
    if (trovato != noti.constEnd())
        return *trovato;
    // Only the start of the hour goes through the local time conversion; minutes and seconds are
    // added afterwards, so each hour is converted once.
    const qint64 secondi = QDateTime(giorno, QTime(ora, 0)).toSecsSinceEpoch();
    noti.insert(chiave, secondi);
    return secondi;
}

bool Istante(Ore& ore, QByteArrayView d, qint64& istante) {
    if (d.size() != LunghezzaData || !Separatori(d))
        return false;
    // The year is read from positions 6 to 9, the month from 3 to 4 and the day from 0 to 1. A
    // non-digit gives -1, which QDate and QTime reject, so the validity test catches both bad
    // digits and impossible dates such as 31/02.
    const QDate giorno(Cifre(d, 6, 4), Cifre(d, 3, 2), Cifre(d, 0, 2));
    const int ora = Cifre(d, 11, 2);
    const int minuti = Cifre(d, 14, 2);
    const int secondi = Cifre(d, 17, 2);
    if (!giorno.isValid() || !QTime::isValid(ora, minuti, secondi))
        return false;
    // For a time of 14:27:09, this is the start of local 14:00 on that day plus 27*60+9 = 1629
    // seconds.
    istante = InizioOra(ore, giorno, ora) + minuti * 60 + secondi;
    return true;
}

bool AnalizzaRiga(Ore& ore, QByteArrayView riga, RispostaRegistrata& risposta) {
    if (!riga.startsWith("DOM:"))
        return false;
    const QByteArrayView resto = riga.sliced(4);
    const qsizetype primo = resto.indexOf('|');
    if (primo < 0)
        return false;
    const qsizetype secondo = resto.sliced(primo + 1).indexOf('|');
    // secondo is the length of the code: 1 to 9 digits, so an empty code is refused and the value
    // fits Cifre's int.
    if (secondo < 1 || secondo > 9)
        return false;
    // Everything after the second '|' must be exactly "1" or "0"; a third '|' or any trailing text
    // makes the line not an answer.
    const QByteArrayView esito = resto.sliced(primo + 1 + secondo + 1);
    if (esito != "1" && esito != "0")
        return false;
    const int codice = Cifre(resto, primo + 1, secondo);
    // Code 0 is refused. Istante writes istante only when it succeeds, so on any false return
    // risposta is left untouched.
    if (codice < 1 || !Istante(ore, resto.first(primo), risposta.istante))
        return false;
    risposta.codice = codice;
    risposta.esatta = esito == "1";
    return true;
}

} // namespace

bool Analizza(QByteArrayView riga, RispostaRegistrata& risposta) {
    // A single line gains nothing from a shared cache.
    Ore ore;
    return AnalizzaRiga(ore, riga, risposta);
}

std::vector<RispostaRegistrata> Leggi(const QString& percorso) {
    std::vector<RispostaRegistrata> risposte;
    QByteArray byte;
    // An empty path or an unreadable file gives an empty list, not an error.
    if (percorso.isEmpty() || !AnsiText::ReadBytes(percorso, byte))
        return risposte;
    // One cache for the whole file, so all answers within the same local hour share a single
    // conversion.
    Ore ore;
    for (QByteArrayView riga : AnsiText::SplitLines(byte)) {
        RispostaRegistrata risposta;
        if (AnalizzaRiga(ore, riga, risposta))
            risposte.push_back(risposta);
    }
    return risposte;
}

} // namespace LogRisposte
