#include "ModStatistiche.h"

namespace ModStatistiche {

void AzzeraStatistiche(cRecordBase& recordBase, const cQuesiti& quesiti) {
    for (const QuesitoPtr& quesito : quesiti)
        recordBase.ClearRecord(quesito->Codice);
}

void AzzeraRisposteErrate(cRecordBase& recordBase, const cQuesiti& quesiti) {
    for (const QuesitoPtr& quesito : quesiti) {
        const auto record = recordBase.ReadRecord(quesito->Codice);
        if (record && record->bnUltimoEsito == 2) {
            record->bnUltimoEsito = 1;
            recordBase.WriteRecord(quesito->Codice, *record);
        }
    }
}

} // namespace ModStatistiche
