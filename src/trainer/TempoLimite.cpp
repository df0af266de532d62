/*
 * Reads the typed hours and minutes of a time limit. Each field goes through NumeroDigitato, with
 * blank meaning 0, and is range-checked. Excess minutes are carried into the hours, both values
 * are rounded, and the total in seconds is checked against qint32.
 */
#include "TempoLimite.h"

#include "NumeroDigitato.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Integer division: 2147483647 / 3600 = 596523 hours.
constexpr double MassimoOre = std::numeric_limits<qint32>::max() / 3600;

// Blank is 0: a field left empty adds nothing to the limit.
std::optional<double> Numero(const QString& text) {
    return text.trimmed().isEmpty() ? std::optional<double>(0) : NumeroDigitato(text);
}

TempoLimite Errore(TempoLimite::Esito esito) {
    TempoLimite t;
    t.esito = esito;
    return t;
}

} // namespace

TempoLimite TempoLimite::Leggi(const QString& testoOre, const QString& testoMinuti) {
    const auto ore = Numero(testoOre);
    if (!ore || *ore < 0 || *ore > MassimoOre)
        return Errore(Esito::OreErrate);
    const auto minuti = Numero(testoMinuti);
    if (!minuti || *minuti < 0 || *minuti > MassimoOre * 60)
        return Errore(Esito::MinutiErrati);
    double h = *ore;
    double m = *minuti;
    // 130 minutes gives ceil(71 / 60) = 2 extra hours and leaves 10 minutes. 59.6 minutes gives 1
    // hour and -0.4, which rounds to 0.
    if (m > 59) {
        const double oreInPiu = std::ceil((m - 59) / 60);
        m -= oreInPiu * 60;
        h += oreInPiu;
    }
    // In the default rounding mode nearbyint rounds halves to even: 2.5 becomes 2.
    h = std::nearbyint(h);
    m = std::nearbyint(m);
    if (h * 3600 + m * 60 > std::numeric_limits<qint32>::max())
        return Errore(Esito::MinutiErrati);
    TempoLimite t;
    t.ore = static_cast<qint32>(h);
    t.minuti = static_cast<qint32>(m);
    return t;
}
