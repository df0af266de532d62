#include "ModStatistiche.h"

#include "StatisticheNonAccessibili.h"

#include <QFileInfo>

namespace {

// Runs `passo` over the file; a read or write the open file refuses names the file. A closed handle
// fails with BadFile as it is.
template <typename F> void SulFile(const cRecordBase& recordBase, F&& passo) {
    const QString percorso = recordBase.FileName();
    try {
        passo();
    } catch (const BadFile&) {
        if (percorso.isEmpty())
            throw;
        throw StatisticheNonAccessibili(percorso);
    }
}

} // namespace

namespace ModStatistiche {

RecordBasePtr ApriEsistente(const QString& percorso) {
    auto recordBase = std::make_shared<cRecordBase>();
    if (!recordBase->OpenExisting(percorso) && QFileInfo::exists(percorso))
        throw StatisticheNonAccessibili(percorso);
    return recordBase;
}

void AzzeraStatistiche(cRecordBase& recordBase, const cQuesiti& quesiti) {
    SulFile(recordBase, [&] {
        for (const QuesitoPtr& quesito : quesiti)
            recordBase.ClearRecord(quesito->Codice);
    });
}

void AzzeraRisposteErrate(cRecordBase& recordBase, const cQuesiti& quesiti) {
    SulFile(recordBase, [&] {
        for (const QuesitoPtr& quesito : quesiti) {
            const auto record = recordBase.ReadRecord(quesito->Codice);
            if (record && record->bnUltimoEsito == 2) {
                record->bnUltimoEsito = 1;
                recordBase.WriteRecord(quesito->Codice, *record);
            }
        }
    });
}

} // namespace ModStatistiche
