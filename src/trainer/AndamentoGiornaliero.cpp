/*
 * Builds per-day tallies of right and total answers from the log, over at most the last `giorni`
 * distinct days. The constructor picks the days with UltimiGiorni and creates one Giorno per day,
 * with column 0 for all answers and one column per topic. It then walks the log once, adding each
 * answer to column 0 and, when argomentoDi maps its question to a valid topic, to that topic's
 * column. Percentuale turns one cell into a percentage.
 */
#include "AndamentoGiornaliero.h"

#include <algorithm>

namespace {

// The last `giorni` distinct days with answers, oldest first. The log is appended in time order,
// but a clock put back must not lose days, so the days are sorted.
std::vector<qint32> UltimiGiorni(const std::vector<RispostaLog>& risposte, int giorni) {
    // Skipping repeats of the previous day keeps the list short before the sort, since consecutive
    // answers usually share a day.
    std::vector<qint32> visti;
    for (const RispostaLog& r : risposte)
        if (visti.empty() || visti.back() != r.giorno)
            visti.push_back(r.giorno);
    std::sort(visti.begin(), visti.end());
    visti.erase(std::unique(visti.begin(), visti.end()), visti.end());
    // For example, days {10,11,12,13} with giorni 2 keep {12,13}; with giorni 0 every day is
    // erased.
    if (static_cast<int>(visti.size()) > giorni)
        visti.erase(visti.begin(), visti.end() - giorni);
    return visti;
}

} // namespace

AndamentoGiornaliero::AndamentoGiornaliero(const std::vector<RispostaLog>& risposte,
                                           const std::vector<qint32>& argomentoDi, int numeroArgomenti,
                                           int giorni) {
    const std::vector<qint32> scelti = UltimiGiorni(risposte, std::max(giorni, 0));
    // One column per topic plus column 0: 3 topics give 4 columns, and a negative count gives
    // column 0 only.
    const auto colonne = static_cast<size_t>(std::max(numeroArgomenti, 0) + 1);
    for (const qint32 giorno : scelti)
        m_giorni.push_back(
            {QDate::fromJulianDay(giorno), std::vector<qint32>(colonne, 0), std::vector<qint32>(colonne, 0)});
    if (scelti.empty())
        return;
    const qint32 primo = scelti.front();
    size_t indice = 0;
    qint32 ultimoGiorno = -1;
    for (const RispostaLog& r : risposte) {
        // Older answers are skipped. Every later day is among the chosen ones, because those are
        // the latest distinct days, so lower_bound below finds an exact match.
        if (r.giorno < primo)
            continue;
        // The search runs only when the day changes; being by value, it still finds the right day
        // when the clock was put back.
        if (r.giorno != ultimoGiorno) {
            indice = static_cast<size_t>(std::lower_bound(scelti.begin(), scelti.end(), r.giorno) -
                                         scelti.begin());
            ultimoGiorno = r.giorno;
        }
        Giorno& g = m_giorni[indice];
        ++g.totali[0];
        g.esatte[0] += r.esatta ? 1 : 0;
        const auto codice = static_cast<size_t>(r.codice);
        // A negative codice turns into a huge size_t and, like any code past the table, falls to
        // topic 0.
        const qint32 argomento = codice < argomentoDi.size() ? argomentoDi[codice] : 0;
        // Topic 0, or one at or beyond the column count, adds to column 0 only.
        if (argomento > 0 && static_cast<size_t>(argomento) < colonne) {
            ++g.totali[static_cast<size_t>(argomento)];
            g.esatte[static_cast<size_t>(argomento)] += r.esatta ? 1 : 0;
        }
    }
}

std::optional<double> AndamentoGiornaliero::Percentuale(int indiceGiorno, int argomento) const {
    if (indiceGiorno < 0 || indiceGiorno >= static_cast<int>(m_giorni.size()))
        return std::nullopt;
    const Giorno& g = m_giorni[static_cast<size_t>(indiceGiorno)];
    if (argomento < 0 || argomento >= static_cast<int>(g.totali.size()) ||
        g.totali[static_cast<size_t>(argomento)] == 0)
        return std::nullopt;
    const auto a = static_cast<size_t>(argomento);
    // For example, 7 right answers out of 10 give 70.0.
    return 100.0 * g.esatte[a] / g.totali[a];
}
