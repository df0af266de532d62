/*
 * Loads the bank, the statistics and the log in turn, each step tolerating failure. It then builds
 * the topic coverage and the daily trend from whatever was read.
 */
#include "DatiProgressi.h"

#include "ModAssemblaggio.h"

#include "ModGlobal.h"
#include "bank/AppPaths.h"

namespace {

// The topic of each question by Codice, for the per-topic curves of the log.
std::vector<qint32> ArgomentoDiCodice(const cDocumento& documento) {
    // Slot 0 is a placeholder and the vector grows to the highest Codice. Codes that are absent
    // keep topic 0, and a negative Codice is clamped onto slot 0.
    std::vector<qint32> argomenti(1, 0);
    for (const QuesitoPtr& q : *documento.Quesiti()) {
        const auto codice = static_cast<size_t>(std::max(q->Codice, 0));
        if (codice >= argomenti.size())
            argomenti.resize(codice + 1, 0);
        argomenti[codice] = q->Argomento() ? q->Argomento()->Codice : 0;
    }
    return argomenti;
}

} // namespace

DatiProgressi DatiProgressi::Carica() {
    return Carica(AppPaths::BankFile(gFileDati), PercorsoStatistiche(),
                  AppPaths::WritableFile(NomeFileLog()));
}

DatiProgressi DatiProgressi::Carica(const QString& fileDati, const QString& fileStatistiche,
                                    const QString& fileLog) {
    DatiProgressi dati;
    // The document exists before loading, so Documento() and the counts below work even when
    // LoadFromText throws.
    dati.m_documento = std::make_shared<cDocumento>();
    try {
        dati.m_documento->LoadFromText(fileDati);
    } catch (const std::exception&) {
        // what was read stays; an unreadable bank shows no topics
    }
    cRecordBase file;
    try {
        // A failed open leaves the file not initialized, and LeggiStatistiche then gives default
        // records.
        file.OpenExisting(fileStatistiche);
    } catch (const std::exception&) {
    }
    dati.m_statistiche = CoperturaArgomenti::LeggiStatistiche(file, dati.m_documento->Quesiti()->Count());
    // The file is closed once its records have been copied into m_statistiche.
    file.CloseRecordBase();
    dati.m_storia = StoriaLog::Carica(fileLog);
    dati.m_copertura = std::make_shared<CoperturaArgomenti>(*dati.m_documento, dati.m_statistiche);
    dati.m_andamento = std::make_shared<AndamentoGiornaliero>(
        dati.m_storia.risposte, ArgomentoDiCodice(*dati.m_documento), dati.m_documento->Argomenti().Count());
    return dati;
}

QStringList DatiProgressi::NomiArgomenti() const {
    QStringList nomi;
    for (const ArgomentoPtr& a : m_documento->Argomenti())
        nomi << a->Descrizione;
    return nomi;
}
