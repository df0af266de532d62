#pragma once

#include <QString>

// One contest the contest picker offers; NomeFile is its bank file in the program folder.
class cConcorso {
public:
    QString Codice;
    QString Descrizione;
    QString NomeFile;
};
