#pragma once

#include "cArgomenti.h"
#include "cQuesiti.h"

#include <QString>
#include <memory>

// A loaded bank: topics, questions and the number of answers per question. Reads and writes the
// line-tagged bank text format; encoded texts are loaded as they are and stay encoded.
class cDocumento {
public:
    cDocumento();

    cArgomenti& Argomenti() { return *m_argomenti; }
    const cArgomenti& Argomenti() const { return *m_argomenti; }
    // Shared so that selections and the global test state can hold the bank's collection.
    QuesitiPtr Quesiti() const { return m_quesiti; }

    int NumRisposte() const { return m_numRisposte; }
    void SetNumRisposte(int value); // also the question collection's answer count

    bool UseIDGazzetta() const { return m_useIDGazzetta; }
    void SetUseIDGazzetta(bool value) { m_useIDGazzetta = value; }

    void Clear();
    // Trainer: NomeFile is a full path. Print wizard variant: the file of that name in the program
    // folder (any folder part of NomeFile is ignored), notes skipped.
    void LoadFromText(const QString& NomeFile);
    // Only the topic block at the head of the file; a relative NomeFile is resolved against the
    // program folder, an absolute one is used as it is.
    void LoadArgomentiFromText(const QString& NomeFile);
    // Writes the bank text layout beside the target and renames it over; false on any failure.
    bool SaveToFile(const QString& NomeFile) const;

    // Official numbers of the first and last question of the topic's first unbroken run (0, 0 if none).
    void GetRangePerArgomento(const ArgomentoPtr& Argomento, qint32& PrimoID, qint32& UltimoID) const;

    // Lays down a fresh statistics record file with one zero record per question.
    void InitializeRecordBase(const QString& NomeFile) const;

private:
    std::unique_ptr<cArgomenti> m_argomenti;
    QuesitiPtr m_quesiti;
    int m_numRisposte = 4;
    bool m_useIDGazzetta = false;
};

using DocumentoPtr = std::shared_ptr<cDocumento>;
