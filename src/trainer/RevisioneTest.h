#pragma once

#include "trainer/RegolePunteggio.h"

#include <QString>
#include <optional>
#include <vector>

class cQuesiti;
class cQuesito;

// One question of a finished (or stopped) test as the review shows it: texts as the test window
// displays them, the answer given and the right one as letter and text, and the note.
struct RigaRevisione {
    enum class Esito { Esatta, Errata, NonData };

    int numero = 0; // position in the test, from 1
    qint32 idGazzetta = 0;
    QString argomento;
    QString domanda;
    QString letteraData; // empty when not answered
    QString rispostaData;
    QString letteraCorretta;
    QString rispostaCorretta;
    QString nota; // empty when the question has none
    Esito esito = Esito::NonData;

    QString TestoEsito() const; // "Esatta", "Errata", "Non data"
};

// The review of a test: its rows in test order, the counts, the score under the notice's rules and
// the result line of the test log. Built from the questions while the test is still loaded; holds
// plain texts afterwards, so the test can be released.
// The question after the end (or the early close) of a test.
inline const QString DomandaRevisione = QStringLiteral("Vuoi rivedere le risposte?");

class RevisioneTest {
public:
    // Every question of the test.
    static RevisioneTest DiTutto(const cQuesiti& quesiti);
    // Only the questions answered so far: a test stopped before its end.
    static RevisioneTest DelleRisposte(const cQuesiti& quesiti);
    // The review a test offers when its window closes: of every question when it was completed, of
    // the answered ones when it was stopped; none for a test without questions or without answers.
    static std::optional<RevisioneTest> DaOffrire(const cQuesiti& quesiti, bool completato);

    const std::vector<RigaRevisione>& Righe() const { return m_righe; }
    int Count() const { return static_cast<int>(m_righe.size()); }
    int Esatte() const { return m_esatte; }
    int Errate() const { return m_errate; }
    int NonDate() const { return m_nonDate; }
    bool CiSonoErrori() const { return m_errate + m_nonDate > 0; }
    // Indices into Righe(): all of them, or only the wrong and unanswered ones.
    std::vector<int> Visibili(bool soloErrori) const;

    double Punteggio(const RegolePunteggio& regole) const;
    // "Punteggio: 23,67 su 30 - soglia 21: superato" (no pass mark: "Punteggio: 23,67 su 30").
    QString TestoPunteggio(const RegolePunteggio& regole) const;
    // "RIS:" + dataOra + "|" + right + "|" + wrong + "|" + not answered + "|" + score with a point.
    QString RigaLog(const RegolePunteggio& regole, const QString& dataOra) const;
    // Appends the finished test's "RIS:" line to the test log, scored by the stored rules.
    static void ScriviRisultato(const cQuesiti& quesiti);

private:
    void Aggiungi(int numero, const cQuesito& quesito);

    std::vector<RigaRevisione> m_righe;
    int m_esatte = 0;
    int m_errate = 0;
    int m_nonDate = 0;
};
