#pragma once

#include "IQuesitoSorter.h"

class cRecordBase;

// Orders questions by their statistics: marked-wrong ones first (more wrong answers first), then by
// fewer displays; SoloErrate keeps only the marked-wrong ones. Cancelled questions are left out.
class cMISorter : public IQuesitoSorter {
public:
    cRecordBase* RecordBase = nullptr; // not owned; a missing or closed file makes GetOrder throw
    bool PrimaErrate = false;
    bool SoloErrate = false; // takes precedence over PrimaErrate

    QString GetOrder(const cQuesito& oQuesito) override;
};
