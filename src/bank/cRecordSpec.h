#pragma once

#include <QtGlobal>

// One 20-byte statistics record: five little-endian 32-bit integers in this order.
class cRecordSpec {
public:
    qint32 nVisualizzate = 0;
    qint32 nTralasciate = 0;
    qint32 nEsatte = 0;
    qint32 nSbagliate = 0;
    qint32 bnUltimoEsito = 0; // 2 = marked wrong, 1 = mark removed, 0 = never marked
};
