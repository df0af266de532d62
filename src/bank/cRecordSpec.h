#pragma once

#include <QtGlobal>
#include <limits>

// One 20-byte statistics record: five little-endian 32-bit integers in this order.
class cRecordSpec {
public:
    qint32 nVisualizzate = 0;
    qint32 nTralasciate = 0;
    qint32 nEsatte = 0;
    qint32 nSbagliate = 0;
    qint32 bnUltimoEsito = 0; // 2 = marked wrong, 1 = mark removed, 0 = never marked

    // Counts one more. A counter that has reached the largest value stays there: wrapping would
    // write a negative count back into the user's file.
    static void Aumenta(qint32& contatore) {
        if (contatore < std::numeric_limits<qint32>::max())
            ++contatore;
    }
};
