#pragma once

#include "cConcorso.h"
#include "cFileQuiz.h"

#include <QString>
#include <QStringList>
#include <vector>

// The edition's catalog of the importer, a small text file beside the trainer (Windows-1252, CR LF
// or LF). Empty lines and lines beginning with "#" are skipped; the others carry a tag:
//
//   FQ:7-Archivio_CulturaGenerale.pdf      a source file of the examining body, in download order
//   CC:7;Concorso 7 - Assistente;crc7.dat  a contest: code;description;bank file in the program folder
//
// File names must be bare names (no folder, no ".."), since they are joined to local folders and to
// the body's web address. A missing catalog is an empty one: nothing to import, no contest to pick.
class impCatalogo {
public:
    // False only when the file exists but cannot be read. Lines that break the rules are skipped
    // and described in Problemi().
    bool Carica(const QString& path);

    const std::vector<cFileQuiz>& FileQuiz() const { return m_fileQuiz; }
    const std::vector<cConcorso>& Concorsi() const { return m_concorsi; }
    const QStringList& Problemi() const { return m_problemi; }

    // Fills gFileQuiz and gConcorsi from the catalog beside the program, then adds to gConcorsi the
    // contests the candidate imported (with the edition's own bank); returns as Carica.
    static bool CaricaGlobali();
    static QString PercorsoPredefinito();

    static bool NomeSemplice(const QString& nome);

private:
    void Riga(int numero, const QString& riga);
    void Problema(int numero, const QString& motivo);

    std::vector<cFileQuiz> m_fileQuiz;
    std::vector<cConcorso> m_concorsi;
    QStringList m_problemi;
};
