/*
 * Reads one statistics record per question into a vector indexed by Codice. Each record is then
 * sorted into never seen, right or wrong, and the constructor tallies those states per topic.
 * Viste, Totale and Percentuale add up the tallies again on each call.
 */
#include "CoperturaArgomenti.h"

std::vector<cRecordSpec> CoperturaArgomenti::LeggiStatistiche(cRecordBase& file, qint32 numeroQuesiti) {
    // The vector has one slot more than the questions, so Codice indexes it directly. A negative
    // count still yields the single unused slot 0.
    std::vector<cRecordSpec> statistiche(static_cast<size_t>(std::max(numeroQuesiti, 0) + 1));
    if (!file.Initialized())
        return statistiche;
    for (qint32 codice = 1; codice <= numeroQuesiti; ++codice) {
        try {
            if (const auto record = file.ReadRecord(codice))
                statistiche[static_cast<size_t>(codice)] = *record;
        } catch (const std::exception&) {
            // an unreadable record counts as never used
        }
    }
    return statistiche;
}

CoperturaArgomenti::Stato CoperturaArgomenti::StatoDi(const cRecordSpec& record) {
    // A value of 2 in bnUltimoEsito decides Errato before the counts are looked at. Otherwise a
    // single right answer is enough for Esatto.
    if (record.bnUltimoEsito == 2)
        return Stato::Errato;
    if (record.nEsatte > 0)
        return Stato::Esatto;
    return record.nSbagliate > 0 ? Stato::Errato : Stato::MaiVisto;
}

CoperturaArgomenti::CoperturaArgomenti(const cDocumento& documento,
                                       const std::vector<cRecordSpec>& statistiche) {
    for (const ArgomentoPtr& argomento : documento.Argomenti())
        m_argomenti.push_back({argomento->Descrizione});
    const cRecordSpec vuoto;
    for (const QuesitoPtr& quesito : *documento.Quesiti()) {
        const ArgomentoPtr argomento = quesito->Argomento();
        // A question is counted nowhere if it has Difficolta 9, has no topic, or has a topic
        // Codice outside 1 to the number of topics.
        if (quesito->Difficolta == 9 || !argomento || argomento->Codice < 1 ||
            argomento->Codice > static_cast<qint32>(m_argomenti.size()))
            continue;
        const auto codice = static_cast<size_t>(quesito->Codice);
        // A Codice past the end of statistiche is classified from a default-constructed record.
        const cRecordSpec& record = codice < statistiche.size() ? statistiche[codice] : vuoto;
        // Topic Codice k is tallied in slot k - 1 of the list built above in the bank's topic
        // order.
        Argomento& voce = m_argomenti[static_cast<size_t>(argomento->Codice - 1)];
        switch (StatoDi(record)) {
        case Stato::MaiVisto:
            ++voce.maiViste;
            break;
        case Stato::Esatto:
            ++voce.esatte;
            break;
        case Stato::Errato:
            ++voce.errate;
            break;
        }
    }
}

qint32 CoperturaArgomenti::Viste() const {
    qint32 viste = 0;
    for (const Argomento& a : m_argomenti)
        viste += a.esatte + a.errate;
    return viste;
}

qint32 CoperturaArgomenti::Totale() const {
    qint32 totale = 0;
    for (const Argomento& a : m_argomenti)
        totale += a.Totale();
    return totale;
}

double CoperturaArgomenti::Percentuale() const {
    const qint32 totale = Totale();
    // Example: 30 answered out of 120 counted questions gives 25.0.
    return totale == 0 ? 0.0 : 100.0 * Viste() / totale;
}
