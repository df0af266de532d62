#pragma once

#include <QString>
#include <QtGlobal>

// The set-up window's time limit as the candidate typed it: hours and minutes fields, blank = 0,
// a decimal comma or point, minutes over 59 carried into the hours, halves rounded to even. The
// count-down runs in seconds, so the whole limit must fit 32 bits of them.
struct TempoLimite {
    enum class Esito { Valido, OreErrate, MinutiErrati };

    Esito esito = Esito::Valido;
    qint32 ore = 0;
    qint32 minuti = 0;

    static TempoLimite Leggi(const QString& testoOre, const QString& testoMinuti);
};
