#pragma once

#include <QString>
#include <cmath>
#include <optional>

// The competition notice's scoring rules: points for a right, a wrong and a blank answer, and an
// optional pass mark. Kept in the settings store (section "KAP44"); the defaults score a test as
// its count of right answers.
struct RegolePunteggio {
    double PuntiEsatta = 1.0;
    double PuntiErrata = 0.0;
    double PuntiNonData = 0.0;
    std::optional<double> SogliaSuperamento;

    double Punteggio(int esatte, int errate, int nonDate) const;
    // Compared in hundredths, as the score is shown: 0,1 x 3 reaches a pass mark of 0,3.
    bool Superato(double punteggio) const {
        return SogliaSuperamento &&
               std::llround(punteggio * 100.0) >= std::llround(*SogliaSuperamento * 100.0);
    }

    // Reads the rules; a stored value that does not read as a number keeps its default.
    static RegolePunteggio Carica();
    void Salva() const;

    // A number typed with a decimal comma or point; nullopt when it is not a number.
    static std::optional<double> LeggiNumero(const QString& testo);
    // Italian form: decimal comma, at most two decimals, no trailing zeros ("23,67", "21", "-0,33").
    static QString FormaItaliana(double valore);
    // The same with a decimal point, as the test log keeps it ("21.02", "23").
    static QString FormaPunto(double valore);

    // The rule fields as the candidate types them.
    enum class Campo { PuntiEsatta, PuntiErrata, PuntiNonData, SogliaSuperamento };
    // Why `testo` cannot be the value of `campo` for a test of `numeroQuesiti` questions (the pass
    // mark may be empty = none, and reach at most the test's highest score); empty when it can.
    QString Errore(Campo campo, const QString& testo, int numeroQuesiti) const;
    // Takes `testo` for `campo` when Errore finds nothing wrong; false (rules unchanged) otherwise.
    bool Imposta(Campo campo, const QString& testo, int numeroQuesiti);
    // The highest score of a test of `numeroQuesiti` questions.
    double Massimo(int numeroQuesiti) const { return numeroQuesiti * PuntiEsatta; }
};
