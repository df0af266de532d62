#pragma once

#include "trainer/Avviso.h"
#include "trainer/RevisioneTest.h"

#include <QString>
#include <optional>
#include <vector>

class TestStampato;

// The correction of a test done on paper: the letters the candidate ticked, typed as on an answer
// sheet, checked against the printed test, reviewed, and recorded as the test window records
// answers (statistics, wrong marks, "DOM:" lines through TestRunner, then a "RIS:" line), once per
// printed test unless the candidate asks again.
class CorrezioneStampa {
public:
    // "ABCA-BC...": one letter per question ("-" = not answered), spaces ignored, any letter case.
    // The given answers (0 = none, 1 = A), or nullopt with the reason in *errore.
    static std::optional<std::vector<int>> LeggiRisposte(const QString& testo, int quesiti, int risposte,
                                                         QString* errore);
    // How many answers the text holds (letters and "-"), for a running count.
    static int Digitate(const QString& testo);

    // The review of the printed test with these answers.
    static RevisioneTest Rivedi(const TestStampato& test, const std::vector<int>& risposte);
    // Records the answers; the first failure of the statistics file, if any, to show.
    static std::optional<Avviso> Registra(const TestStampato& test, const std::vector<int>& risposte);

    // When the printed test of that name was recorded before ("dd/MM/yyyy HH:mm:ss"), if it was.
    static std::optional<QString> CorrettoIl(const QString& nome);
    static QString DomandaGiaCorretto(const QString& nome, const QString& data);
    // "Esatte: n, Errate: m, Non date: k, Punteggio: x"
    static QString Riepilogo(const RevisioneTest& revisione, const RegolePunteggio& regole);

private:
    static void Compila(const TestStampato& test, const std::vector<int>& risposte);
};
