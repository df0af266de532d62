#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>

class cArgomento;

// One multiple-choice question. Texts (question, note, answers) are held exactly as the data file
// stores them (encoded, Windows-1252 bytes), as compact byte strings rather than UTF-16, because a
// large bank must fit in little more memory than its file; only the Visual* getters decode them.
class cQuesito {
public:
    qint32 Codice = 0;
    qint32 IDGazzetta = 0;
    qint32 RispostaCorretta = 0; // 1 = A ... 5 = E
    qint32 RispostaData = 0;     // 0 = not answered
    qint32 Difficolta = 0;       // 9 = cancelled
    QVariant Tag;

    // Stored (encoded) question text and note; the note is never loaded by the print wizard.
    QByteArray Descrizione() const;
    void SetDescrizione(const QByteArray& testo);
    QByteArray Note() const;
    void SetNote(const QByteArray& testo);

    std::shared_ptr<cArgomento> Argomento() const { return m_argomento; }
    void SetArgomento(std::shared_ptr<cArgomento> argomento) { m_argomento = std::move(argomento); }

    // Stored (encoded) text of answer Lettera (1 to 5); SubscriptOutOfRange otherwise.
    QByteArray Risposta(int Lettera) const;
    void SetRisposta(int Lettera, const QByteArray& testo);

    // All stored texts at once, in the order question, note, answers 1 to 5: one allocation, the
    // bank loader's path.
    static constexpr int NumeroTesti = 7;
    void SetTesti(const std::array<QByteArrayView, NumeroTesti>& testi);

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
    enum Testo { TestoDescrizione = 0, TestoNote = 1, TestoRisposta1 = 2 };
    QByteArray Testo(int indice) const;
    void SetTesto(int indice, QByteArrayView testo);

    // The seven texts packed one after another in one buffer; m_fine[i] is where text i ends. A
    // bank of many questions thus costs one allocation per question for its texts.
    QByteArray m_testi;
    std::array<quint32, NumeroTesti> m_fine{};
    std::shared_ptr<cArgomento> m_argomento;
};

using QuesitoPtr = std::shared_ptr<cQuesito>;
