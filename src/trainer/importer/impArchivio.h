#pragma once

#include "bank/cArgomento.h"
#include "bank/cQuesito.h"

#include <QString>
#include <array>

class cDocumento;
class impFileTesto;
class impGriglia;

// Reads the questions of one archive into a bank document. Questions start after the line
// "competente."; "0001. text" opens question 1, "A) ", "B) ", ... its answers, and any other line
// continues the text being read. Any break of that order is a malformed archive (impErrore).
class impArchivio {
public:
    impArchivio(cDocumento& documento, ArgomentoPtr argomento, const impGriglia& griglia);

    // Reads every remaining line of `file`.
    void Leggi(impFileTesto& file);
    int QuesitiLetti() const { return m_numeroQuesito - 1; }
    // Characters of the texts that Windows-1252 lacks, stored as "?", and the line of the first.
    int Sostituiti() const { return m_sostituiti; }
    int RigaPrimoSostituito() const { return m_rigaPrimoSostituito; }

private:
    static constexpr int StatoNessuno = 0;
    static constexpr int StatoDomanda = 101;

    void Riga(const QString& riga);
    bool RigaDaSaltare(const QString& riga) const;
    // True when `riga` opens an answer; checks and moves the state.
    bool ApriRisposta(const QString& riga, QString& testo);
    bool ApriQuesito(const QString& riga, QString& testo);
    void Accoda(const QString& testo);
    void ChiudiQuesito();
    [[noreturn]] void Malformato(const QString& motivo) const;

    cDocumento& m_documento;
    ArgomentoPtr m_argomento;
    const impGriglia& m_griglia;
    const impFileTesto* m_file = nullptr;

    int m_stato = StatoNessuno;
    int m_numeroAtteso = 1;  // the number that opens the next question
    int m_numeroQuesito = 1; // official number of the next question within this archive
    bool m_iniziato = false;
    QuesitoPtr m_quesito;
    QString m_domanda;
    std::array<QString, 5> m_risposte;
    int m_sostituiti = 0;
    int m_rigaPrimoSostituito = 0;
};
