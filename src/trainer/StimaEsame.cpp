/*
 * Estimates exam readiness by Monte Carlo. Each question becomes a Candidato carrying a smoothed
 * chance of a right answer. Simulatore then draws many tests set by set with a seeded generator.
 * Calcola scores each test with the scoring rules and summarises the scores as a mean, a 5%–95%
 * range and the share reaching the pass mark. Descrizione turns that summary into Italian
 * sentences.
 */
#include "StimaEsame.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <random>

namespace {

// One question as the simulation sees it: its chance of a right answer and the topic and
// difficulty the sets filter on.
struct Candidato {
    double probabilita = 0.0;
    qint32 argomento = 0;
    qint32 difficolta = 0;
    bool annullato = false;
};

// The questions each set may choose, as indexes into the candidates (cancelled ones included: the
// drawing drops them only after the choice).
std::vector<std::vector<int>> AmmessiPerSet(const std::vector<Candidato>& candidati,
                                            const std::vector<SetEsamePtr>& sets) {
    std::vector<std::vector<int>> ammessi;
    for (const SetEsamePtr& set : sets) {
        // Skipped sets must also be skipped in the constructor, so that m_quanti[s] stays paired
        // with m_ammessi[s].
        if (!set || set->NumeroDomande <= 0)
            continue;
        std::vector<int> indici;
        for (int i = 0; i < static_cast<int>(candidati.size()); ++i) {
            const Candidato& c = candidati[static_cast<size_t>(i)];
            // A zero topic or difficulty in a set matches any question.
            if ((set->IDArgomento == 0 || set->IDArgomento == c.argomento) &&
                (set->Difficolta == 0 || set->Difficolta == c.difficolta))
                indici.push_back(i);
        }
        ammessi.push_back(std::move(indici));
    }
    return ammessi;
}

class Simulatore {
public:
    Simulatore(std::vector<Candidato> candidati, const std::vector<SetEsamePtr>& sets, quint64 seme)
        : m_candidati(std::move(candidati)), m_ammessi(AmmessiPerSet(m_candidati, sets)),
          m_scelto(m_candidati.size(), -1), m_generatore(seme) {
        // The same filter as AmmessiPerSet, so that each count lines up with its set's index list.
        for (const SetEsamePtr& set : sets)
            if (set && set->NumeroDomande > 0)
                m_quanti.push_back(set->NumeroDomande);
    }

    // One simulated test: right and wrong answers.
    std::pair<int, int> Test(int numero) {
        int esatte = 0, errate = 0;
        for (size_t s = 0; s < m_ammessi.size(); ++s) {
            std::vector<int>& ammessi = m_ammessi[s];
            const auto n = ammessi.size();
            // A set asking for more questions than it admits takes all of them.
            const size_t quanti = std::min(static_cast<size_t>(m_quanti[s]), n);
            // A partial shuffle: the first `quanti` become a uniform random choice.
            for (size_t i = 0; i < quanti; ++i) {
                // Indice(n - i) lies in [0, n - i), so the swap partner is in [i, n): one
                // Fisher–Yates step. The list stays permuted between tests, and each test keeps
                // shuffling from there.
                std::swap(ammessi[i], ammessi[i + Indice(n - i)]);
                const auto indice = static_cast<size_t>(ammessi[i]);
                const Candidato& c = m_candidati[indice];
                // m_scelto starts at -1 and test numbers start at 0, so a candidate counts as
                // taken only within the current test.
                if (m_scelto[indice] == numero || c.annullato)
                    continue; // chosen by an earlier set, or dropped by the final drawing
                m_scelto[indice] = numero;
                (Uniforme() < c.probabilita ? esatte : errate) += 1;
            }
        }
        return {esatte, errate};
    }

private:
    size_t Indice(size_t n) {
        // Multiply-shift range reduction: the top 64 bits of a 64-bit random value times n fall in
        // [0, n) without a modulo.
        return static_cast<size_t>((static_cast<unsigned __int128>(m_generatore()) * n) >> 64);
    }
    // The top 53 bits scaled by 2^-53 give a double uniform in [0, 1).
    double Uniforme() { return static_cast<double>(m_generatore() >> 11) * 0x1.0p-53; }

    std::vector<Candidato> m_candidati;
    std::vector<std::vector<int>> m_ammessi;
    std::vector<int> m_quanti;
    // Stores a test number, so no clearing is needed between tests.
    std::vector<int> m_scelto; // the last test that chose each candidate
    std::mt19937_64 m_generatore;
};

double Quantile(const std::vector<double>& ordinati, double quota) {
    // Nearest-rank with rounding: for 10000 sorted scores and quota 0.05, floor(0.05 * 9999 + 0.5)
    // = 500. Expects a non-empty vector.
    const auto i = static_cast<size_t>(std::floor(quota * static_cast<double>(ordinati.size() - 1) + 0.5));
    return ordinati[std::min(i, ordinati.size() - 1)];
}

} // namespace

double StimaEsame::Probabilita(const cRecordSpec& record, int numeroRisposte) {
    // With four answers, priore = 0.5. An unseen question gets 0.5 / 2 = 0.25. After 3 right and 1
    // wrong it gets 3.5 / 6 ≈ 0.58. A zero or negative numeroRisposte is treated as 1.
    const double priore = PesoPriore / std::max(numeroRisposte, 1);
    const double esatte = std::max(record.nEsatte, 0);
    const double errate = std::max(record.nSbagliate, 0);
    return (esatte + priore) / (esatte + errate + PesoPriore);
}

StimaEsame::Risultato StimaEsame::Calcola(const cDocumento& documento,
                                          const std::vector<cRecordSpec>& statistiche,
                                          const std::vector<SetEsamePtr>& sets, const RegolePunteggio& regole,
                                          quint64 seme, int simulazioni) {
    std::vector<Candidato> candidati;
    const cRecordSpec vuoto;
    for (const QuesitoPtr& q : *documento.Quesiti()) {
        const auto codice = static_cast<size_t>(q->Codice);
        // Questions whose code lies beyond the statistics vector count as never answered.
        const cRecordSpec& record = codice < statistiche.size() ? statistiche[codice] : vuoto;
        // A difficulty of 9 marks the candidate as cancelled, so it is still drawn but never
        // scored.
        candidati.push_back({Probabilita(record, documento.NumRisposte()),
                             q->Argomento() ? q->Argomento()->Codice : 0, q->Difficolta, q->Difficolta == 9});
    }
    Simulatore simulatore(std::move(candidati), sets, seme);
    Risultato risultato;
    // At least one simulation, so the divisions below and Quantile never see an empty count.
    risultato.simulazioni = std::max(simulazioni, 1);
    std::vector<double> punteggi;
    punteggi.reserve(static_cast<size_t>(risultato.simulazioni));
    double somma = 0.0, quesiti = 0.0;
    int superati = 0;
    for (int t = 0; t < risultato.simulazioni; ++t) {
        const auto [esatte, errate] = simulatore.Test(t);
        // Every drawn question is answered, so the unanswered count passed is always 0.
        const double punteggio = regole.Punteggio(esatte, errate, 0);
        punteggi.push_back(punteggio);
        somma += punteggio;
        quesiti += esatte + errate;
        superati += regole.Superato(punteggio) ? 1 : 0;
    }
    std::sort(punteggi.begin(), punteggi.end());
    risultato.media = somma / risultato.simulazioni;
    risultato.quesitiMedi = quesiti / risultato.simulazioni;
    risultato.minimo = Quantile(punteggi, 0.05);
    risultato.massimo = Quantile(punteggi, 0.95);
    // Without a pass mark the probability stays empty, and Descrizione says it is not computed.
    if (regole.SogliaSuperamento)
        risultato.probabilita = static_cast<double>(superati) / risultato.simulazioni;
    return risultato;
}

QStringList StimaEsame::Descrizione(const Risultato& risultato, const RegolePunteggio& regole) {
    const auto numero = [](double valore) { return RegolePunteggio::FormaItaliana(valore); };
    QStringList righe;
    // Zero average questions means no set admitted any question, so every score is meaningless.
    if (risultato.quesitiMedi <= 0.0)
        return {
            QStringLiteral("Nessun quesito della banca entra in una simulazione d'esame: nessuna stima.")};
    righe << QStringLiteral("Stima su %1 simulazioni d'esame di circa %2 quesiti (esatta %3, errata %4).")
                 .arg(QLocale(QLocale::Italian).toString(risultato.simulazioni))
                 .arg(numero(std::round(risultato.quesitiMedi)), numero(regole.PuntiEsatta),
                      numero(regole.PuntiErrata));
    righe << QStringLiteral("Punteggio atteso: %1").arg(numero(risultato.media));
    righe << QStringLiteral("Nel 90% delle simulazioni: da %1 a %2")
                 .arg(numero(risultato.minimo), numero(risultato.massimo));
    if (risultato.probabilita && regole.SogliaSuperamento)
        righe << QStringLiteral("Probabilità di raggiungere la soglia di %1: %2%")
                     .arg(numero(*regole.SogliaSuperamento),
                          numero(std::round(*risultato.probabilita * 1000) / 10));
    else
        righe << QStringLiteral(
            "Soglia di superamento non impostata: la probabilità di superarla non si calcola.");
    return righe;
}
