#pragma once

#include "FileRipasso.h"
#include "LogRisposte.h"
#include "SchedaRipasso.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

// How many questions fall due: before tonight's midnight, during tomorrow, within 7 days from now
// (today's and tomorrow's included), and how many were never answered.
struct ConteggiRipasso {
    int oggi = 0;
    int domani = 0;
    int settimana = 0;
    int nuove = 0;
    bool operator==(const ConteggiRipasso&) const = default;
};

// The moments the counts are measured against (seconds since 1970 UTC).
struct MomentiRipasso {
    qint64 adesso = 0;
    qint64 inizioOggi = 0; // last local midnight
    qint64 mezzanotte = 0; // next local midnight
    qint64 dopodomani = 0; // the local midnight after it
    static MomentiRipasso Da(const QDateTime& adesso);
};

// The spaced-review schedule of one bank: every question's state in memory, kept in its file and
// written through on every answer.
class PianoRipasso {
public:
    // Opens the file. When it is missing (or not a spaced-review file) it is rebuilt from the
    // answers of the test log; damaged records are rebuilt from the log and the others kept; a
    // rebuilt file replaces the old one whole. Codes above `numeroQuesiti` in the log are ignored.
    // False (with a description in *errore) when the file can be neither read nor written.
    bool Apri(const QString& percorsoFile, const QString& percorsoLog, int numeroQuesiti, double ritenzione,
              QString* errore = nullptr);
    void Chiudi() { m_file.Chiudi(); }
    bool Aperto() const { return m_file.Aperto(); }

    // Records one answer of question `codice` and writes its record through.
    bool Registra(qint32 codice, ModelloFSRS::Voto voto, qint64 istante, QString* errore = nullptr);

    // The state of a question (a new one for a code the schedule does not hold).
    const SchedaRipasso& Scheda(qint32 codice) const;
    const std::vector<SchedaRipasso>& Schede() const { return m_schede; }
    int Ricostruiti() const { return m_ricostruiti; } // records rebuilt from the log at opening

    double Ritenzione() const { return m_ritenzione; }
    // Another target retention: every due date follows it; the file is rewritten whole.
    bool ImpostaRitenzione(double ritenzione, QString* errore = nullptr);

    // The counts of groups 0..numeroGruppi-1 in one pass; gruppoDi[codice] is a question's group,
    // -1 (or a code beyond the vector) leaves it out.
    std::vector<ConteggiRipasso> Conta(const std::vector<int>& gruppoDi, int numeroGruppi,
                                       const MomentiRipasso& momenti) const;
    // Questions answered for the first time since last midnight (against the daily limit).
    int NuoveDiOggi(const MomentiRipasso& momenti) const;

private:
    void Ricostruisci(const std::vector<RispostaRegistrata>& risposte, const std::vector<qint32>& codici);

    QString m_percorso;
    FileRipasso m_file;
    std::vector<SchedaRipasso> m_schede; // by code; index 0 unused
    double m_ritenzione = 0.9;
    int m_ricostruiti = 0;
};
