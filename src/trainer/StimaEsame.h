#pragma once

#include "RegolePunteggio.h"
#include "bank/cDocumento.h"
#include "bank/cRecordSpec.h"
#include "bank/cSetEsame.h"

#include <QStringList>
#include <optional>
#include <vector>

// "Pronto per l'esame?": simulated exam tests drawn as the exam simulation draws them (for each set
// a random choice of its questions, cancelled ones dropped afterwards), each question answered
// right with the candidate's own chance, every question answered, scored by the notice's rules.
class StimaEsame {
public:
    static constexpr int SimulazioniPredefinite = 10000;
    // Weight of the prior, in answers: an unseen question is a coin toss between its answers, and a
    // few answers of the candidate already move it most of the way.
    static constexpr double PesoPriore = 2.0;

    struct Risultato {
        int simulazioni = 0;
        double quesitiMedi = 0.0; // questions per simulated test
        double media = 0.0;       // expected score
        double minimo = 0.0;      // 90% of the simulated tests score from minimo to massimo
        double massimo = 0.0;
        std::optional<double> probabilita; // of reaching the pass mark, 0 to 1; none without one
    };

    // The chance of answering the question right: the share of right answers, smoothed towards
    // 1 / numeroRisposte (a Beta prior of that mean).
    static double Probabilita(const cRecordSpec& record, int numeroRisposte);

    // statistiche[codice] as CoperturaArgomenti::LeggiStatistiche gives them. The same seed gives
    // the same figures.
    static Risultato Calcola(const cDocumento& documento, const std::vector<cRecordSpec>& statistiche,
                             const std::vector<SetEsamePtr>& sets, const RegolePunteggio& regole,
                             quint64 seme, int simulazioni = SimulazioniPredefinite);

    // The estimate as the candidate reads it, one sentence a line, numbers in Italian form.
    static QStringList Descrizione(const Risultato& risultato, const RegolePunteggio& regole);
};
