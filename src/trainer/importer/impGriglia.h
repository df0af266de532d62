#pragma once

#include <QString>
#include <array>

// The answer grid of one kind of questions: lines "0001 B", "0002 a", ... give the correct letter
// of each question in order; every other line is ignored. A numbered line whose letter is not one of
// the contest's answers stops the import: a wrong letter would become a wrong correct answer.
class impGriglia {
public:
    static constexpr int MaxQuesiti = 5000;

    // Reads the whole grid; throws impErrore when the file is missing, numbers run past MaxQuesiti
    // or a numbered line's letter is not A to the `numRisposte`-th letter (either case).
    void Leggi(const QString& path, int numRisposte);
    QString Path() const { return m_path; }

    // The correct answer of question `numero` (1 = A); 0 when the grid did not give one.
    qint16 Risposta(int numero) const;
    // The next question number the grid expected when it ended: 1 + the answers read.
    int Prossimo() const { return m_prossimo; }
    // A complete grid holds 1000 or 1500 answers.
    bool Completa() const { return m_prossimo == 1001 || m_prossimo == 1501; }

private:
    std::array<qint16, MaxQuesiti + 1> m_risposte{}; // index 0 unused
    int m_prossimo = 1;
    QString m_path;
};
