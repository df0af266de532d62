#pragma once

#include "bank/cQuesiti.h"
#include "bank/cRecordBase.h"

// The statistics window's two resets, over the questions it lists. Both throw the record file's
// BadFile when a record cannot be read or written; the records done before it keep their change.
namespace ModStatistiche {

// Every counter and the wrong mark of each question back to zero.
void AzzeraStatistiche(cRecordBase& recordBase, const cQuesiti& quesiti);
// Questions marked wrong lose the mark (1 = mark removed); the counters stay.
void AzzeraRisposteErrate(cRecordBase& recordBase, const cQuesiti& quesiti);

} // namespace ModStatistiche
