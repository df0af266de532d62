#pragma once

#include <QString>

// One source file the importer expects: its bare name (a PDF file of the examining body).
class cFileQuiz {
public:
    QString NomeFile;
};
