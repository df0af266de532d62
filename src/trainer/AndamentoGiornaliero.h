#pragma once

#include "StoriaLog.h"

#include <QDate>
#include <optional>
#include <vector>

// Right answers per day over the last days of activity, for the whole bank (topic 0) and for each
// topic (1 to NumeroArgomenti), from the answer lines of the test log.
class AndamentoGiornaliero {
public:
    static constexpr int GiorniPredefiniti = 30;

    struct Giorno {
        QDate data;
        std::vector<qint32> esatte; // by topic, 0 = all
        std::vector<qint32> totali;
    };

    // argomentoDi[codice] is the topic of each question (0 or out of range: counted in the whole
    // bank only, as answers to questions of a bank that has since changed).
    AndamentoGiornaliero(const std::vector<RispostaLog>& risposte, const std::vector<qint32>& argomentoDi,
                         int numeroArgomenti, int giorni = GiorniPredefiniti);

    // The days with at least one answer, oldest first; at most the requested number, the latest ones.
    const std::vector<Giorno>& Giorni() const { return m_giorni; }
    // Right answers of that day and topic in per cent; nothing when the topic had no answer that day.
    std::optional<double> Percentuale(int indiceGiorno, int argomento) const;

private:
    std::vector<Giorno> m_giorni;
};
