#pragma once

#include "IQuesitoSorter.h"

class cSetEsame;

// Restricts an exam-simulation block to its topic and difficulty (0 = any); every admitted question
// gets the same key, so the random key alone orders them.
class cEsaSorter : public IQuesitoSorter {
public:
    const cSetEsame* SetEsame = nullptr; // not owned

    QString GetOrder(const cQuesito& oQuesito) override;
};
