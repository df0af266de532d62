#pragma once

#include <QtGlobal>
#include <memory>

// One set of an exam simulation: which topic (0 = any) and difficulty (0 = any) it draws from and
// how many questions it contributes.
class cSetEsame {
public:
    qint32 IDArgomento = 0;
    qint32 Difficolta = 0;
    qint32 NumeroDomande = 0;
};

using SetEsamePtr = std::shared_ptr<cSetEsame>;
