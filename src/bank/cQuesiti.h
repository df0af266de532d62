#pragma once

#include "cArgomento.h"
#include "cQuesito.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class IQuesitoSorter;
class cDocumento;
class CFogliatore;

// Ordered collection of questions keyed by "cod" + Codice. Every selection is a new collection that
// shares the same question objects.
class cQuesiti {
public:
    // By position from 1, or by key ("cod12"); MissingItem when absent.
    QuesitoPtr Item(int Index) const;
    QuesitoPtr Item(const QString& Key) const;
    QuesitoPtr ItemByCodice(qint32 Codice) const; // nullptr when absent, never throws
    int Count() const { return static_cast<int>(m_items.size()); }

    QuesitoPtr Add(qint32 Codice);                  // new empty question; DuplicateKey if present
    QuesitoPtr AddObject(const QuesitoPtr& Object); // DuplicateKey if present
    void Clear();

    std::shared_ptr<cQuesiti> GetFirstN(int Quanti) const;
    std::shared_ptr<cQuesiti> EliminaQuesitiAnnullati() const;
    std::shared_ptr<cQuesiti> GetRangeGazzetta(qint32 PrimoID, qint32 UltimoID) const;
    std::shared_ptr<cQuesiti> FilterByArgomento(const ArgomentoPtr& oArgomento) const;

    // The drawing (random keys, optional order strategy, "_SKIP_" exclusion). When the drawing
    // fails, the result is empty and *errorMessage receives the text the window must show.
    std::shared_ptr<cQuesiti> GetRandomized(IQuesitoSorter* Sorter, QString* errorMessage = nullptr) const;
    // By the first 127 characters of the stored text, lower case; cancelled questions included.
    std::shared_ptr<cQuesiti> GetSorted() const;

    // One digit per question in order. The setters throw ConversionError at the first character that
    // is not a digit or missing; questions before it keep their new values.
    QString RisposteDate() const;
    void SetRisposteDate(const QString& NewValue);
    QString RisposteCorrette() const;
    void SetRisposteCorrette(const QString& NewValue);
    void SetRisposteCorretteFix(const QString& NewValue);

    int NumRisposteEsatte() const;
    int NumberOfCorrectAnswers(int Lettera) const;

    // Seeds from the clock, then shuffles every question with the collection's answer count.
    void ShuffleAnswers();

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    friend class cDocumento;
    friend class CFogliatore;
    friend class cQuesitiTestAccess;
    // Answers per question for ShuffleAnswers; set by the bank document and the wizard's loader.
    void SetRispostePerQuesito(int n) { m_rispostePerQuesito = n; }
    int RispostePerQuesito() const { return m_rispostePerQuesito; }

    std::vector<QuesitoPtr> m_items;
    QHash<qint32, QuesitoPtr> m_byCodice;
    int m_rispostePerQuesito = 0;
};

using QuesitiPtr = std::shared_ptr<cQuesiti>;
