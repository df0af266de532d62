#pragma once

#include <QString>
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
    bool Superato(double punteggio) const { return SogliaSuperamento && punteggio >= *SogliaSuperamento; }

    // Reads the rules; a stored value that does not read as a number keeps its default.
    static RegolePunteggio Carica();
    void Salva() const;

    // A number typed with a decimal comma or point; nullopt when it is not a number.
    static std::optional<double> LeggiNumero(const QString& testo);
    // Italian form: decimal comma, at most two decimals, no trailing zeros ("23,67", "21", "-0,33").
    static QString FormaItaliana(double valore);
};
