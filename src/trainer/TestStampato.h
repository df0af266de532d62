#pragma once

#include "bank/cDocumento.h"
#include "bank/cQuesiti.h"
#include "trainer/Avviso.h"

#include <QString>

// A printed test read back from the copy the trainer kept of it (CopiaStampa): its questions from
// the bank, in print order, with their answers in the order the paper shows them (RispostaData 0).
// Reads gFileDati / gFileDatiBase for the bank.
class TestStampato {
public:
    // False with the message to show in *avviso: the messages of a session that cannot be resumed.
    bool Carica(const QString& percorso, Avviso* avviso);

    // "2026-12-13 10.15.03"; for a copy without a name line, the file's base name.
    const QString& Nome() const { return m_nome; }
    const QuesitiPtr& Quesiti() const { return m_quesiti; }
    const DocumentoPtr& Documento() const { return m_documento; }
    int Count() const { return m_quesiti ? m_quesiti->Count() : 0; }
    // Answers printed per question (letters A, B, C... on paper).
    int Risposte() const { return m_risposte; }

private:
    void Leggi(const QString& percorso);

    QString m_nome;
    QuesitiPtr m_quesiti;
    DocumentoPtr m_documento;
    int m_risposte = 0;
};
