#pragma once

#include <QString>
#include <memory>

// One topic of the bank. Codice equals its position in the topic collection.
class cArgomento {
public:
    qint32 Codice = 0;
    QString Descrizione; // plain, never encoded
};

using ArgomentoPtr = std::shared_ptr<cArgomento>;
