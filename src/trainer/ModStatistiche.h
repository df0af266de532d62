#pragma once

#include "bank/cQuesiti.h"
#include "bank/cRecordBase.h"

// The statistics window's own handle on the statistics file and its two resets, over the questions
// it lists. A file that cannot be opened, read or written throws StatisticheNonAccessibili naming it
// (a closed handle: BadFile); the records done before a failing one keep their change.
namespace ModStatistiche {

// The file at `percorso`, opened when it is there; nothing is created when it is missing (the
// handle then stays closed and the list shows zeros).
RecordBasePtr ApriEsistente(const QString& percorso);

// Every counter and the wrong mark of each question back to zero.
void AzzeraStatistiche(cRecordBase& recordBase, const cQuesiti& quesiti);
// Questions marked wrong lose the mark (1 = mark removed); the counters stay.
void AzzeraRisposteErrate(cRecordBase& recordBase, const cQuesiti& quesiti);

} // namespace ModStatistiche
