#pragma once

#include "AndamentoGiornaliero.h"
#include "CoperturaArgomenti.h"
#include "StoriaLog.h"
#include "bank/cDocumento.h"

#include <QStringList>
#include <memory>
#include <vector>

// Everything the progress window shows, read from the trainer's own files: its own copy of the
// bank, the statistics record file (opened, never created) and the test log.
class DatiProgressi {
public:
    // gFileDati's bank, statistics and log where AppPaths puts them. An unreadable bank gives no
    // topics, a missing statistics file zero counts, a missing log no history.
    static DatiProgressi Carica();
    // The same from explicit paths.
    static DatiProgressi Carica(const QString& fileDati, const QString& fileStatistiche,
                                const QString& fileLog);

    const cDocumento& Documento() const { return *m_documento; }
    const std::vector<cRecordSpec>& Statistiche() const { return m_statistiche; }
    const StoriaLog& Storia() const { return m_storia; }
    const CoperturaArgomenti& Copertura() const { return *m_copertura; }
    const AndamentoGiornaliero& Andamento() const { return *m_andamento; }
    // Topic names in bank order (topic k is at index k - 1).
    QStringList NomiArgomenti() const;

private:
    DocumentoPtr m_documento;
    std::vector<cRecordSpec> m_statistiche;
    StoriaLog m_storia;
    std::shared_ptr<CoperturaArgomenti> m_copertura;
    std::shared_ptr<AndamentoGiornaliero> m_andamento;
};
