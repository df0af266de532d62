#pragma once

#include <QString>

class cQuesito;

// Ordering strategy of the drawing: returns the order key of a question, or exactly "_SKIP_" to
// leave it out. May throw (for example a statistics file that is not open); the drawing then fails.
class IQuesitoSorter {
public:
    virtual ~IQuesitoSorter() = default;
    virtual QString GetOrder(const cQuesito& oQuesito) = 0;
};
