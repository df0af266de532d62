#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <memory>

class cArgomento;

// One multiple-choice question. Texts (question, note, answers) are held encoded exactly as the
// data file stores them; only the Visual* getters decode them for display.
class cQuesito {
public:
    qint32 Codice = 0;
    QString Descrizione;       // encoded
    qint32 IDGazzetta = 0;
    qint32 RispostaCorretta = 0; // 1 = A ... 5 = E
    qint32 RispostaData = 0;     // 0 = not answered
    qint32 Difficolta = 0;       // 9 = cancelled
    QString Note;              // encoded; never used by the print wizard
    QVariant Tag;

    std::shared_ptr<cArgomento> Argomento() const { return m_argomento; }
    void SetArgomento(std::shared_ptr<cArgomento> argomento) { m_argomento = std::move(argomento); }

    // Stored (encoded) text of answer Lettera (1 to 5); SubscriptOutOfRange otherwise.
    QString Risposta(int Lettera) const;
    void SetRisposta(int Lettera, const QString& testo);

    // Decoded display texts: codec, markup and entities, optional lower case (question and note
    // only, trainer only), trimmed.
    QString VisualDescrizione() const;
    QString VisualNote() const;
    QString VisualRisposta(int Lettera) const;

    // Eleven NUL-separated fields: Codice, Descrizione, RispostaCorretta, RispostaData, Difficolta,
    // Risposta 1..5, IDGazzetta. The setter assigns piece by piece and skips unusable pieces.
    QString Serial() const;
    void SetSerial(const QString& NewValue);

    // A new question carrying the Serial fields only (no topic, note or tag).
    std::shared_ptr<cQuesito> GetClone() const;

    // Puts the first nNumRisposte answers in random order, moving RispostaCorretta and RispostaData.
    void ShuffleAnswers(int nNumRisposte);

    // The display conversion: markup, spaces, ellipsis, line breaks, entity table, lower case.
    static QString ToVisual(const QString& decoded, bool AllowLowerCase);

private:
    std::array<QString, 5> m_risposte;
    std::shared_ptr<cArgomento> m_argomento;
};

using QuesitoPtr = std::shared_ptr<cQuesito>;
