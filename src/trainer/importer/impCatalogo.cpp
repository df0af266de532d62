/*
 * Reads the importer catalog into a list of source files, a list of contests and a list of
 * problems. CaricaGlobali copies the two lists into the process-wide ones and adds the contests
 * registered by earlier imports. Carica clears earlier results first, so an instance can be loaded
 * again.
 */
#include "impCatalogo.h"

#include "ModImporter.h"
#include "bank/AnsiText.h"
#include "bank/AppPaths.h"
#include "bank/Edizione.h"
#include "bank/ProgramFolder.h"
#include "trainer/RegistroConcorsi.h"

#include <QFile>

bool impCatalogo::Carica(const QString& path) {
    m_fileQuiz.clear();
    m_concorsi.clear();
    m_problemi.clear();
    // A missing catalog is a success with empty lists.
    if (!QFile::exists(path)) {
        return true;
    }
    QStringList righe;
    if (!AnsiText::ReadLines(path, righe)) {
        m_problemi << QStringLiteral("%1: impossibile leggere il file").arg(path);
        return false;
    }
    for (int i = 0; i < righe.size(); ++i) {
        // Lines are numbered from 1 and trimmed before parsing.
        Riga(i + 1, righe.at(i).trimmed());
    }
    return true;
}

void impCatalogo::Riga(int numero, const QString& riga) {
    if (riga.isEmpty() || riga.startsWith(QLatin1Char('#'))) {
        return;
    }
    // The value follows the three-character tag. Tags are matched with their case.
    const QString valore = riga.mid(3).trimmed();
    if (riga.startsWith(QLatin1String("FQ:"))) {
        if (!NomeSemplice(valore)) {
            return Problema(numero, QStringLiteral("nome di file non valido"));
        }
        m_fileQuiz.push_back(cFileQuiz{valore});
    } else if (riga.startsWith(QLatin1String("CC:"))) {
        // There must be exactly three fields, so a description holding ';' is rejected. The
        // description may be empty; the code may not.
        const QStringList campi = valore.split(QLatin1Char(';'));
        if (campi.size() != 3 || campi.at(0).trimmed().isEmpty() || !NomeSemplice(campi.at(2).trimmed())) {
            return Problema(numero, QStringLiteral("concorso non valido (codice;descrizione;file)"));
        }
        m_concorsi.push_back(cConcorso{campi.at(0).trimmed(), campi.at(1).trimmed(), campi.at(2).trimmed()});
    } else {
        Problema(numero, QStringLiteral("riga non riconosciuta"));
    }
}

void impCatalogo::Problema(int numero, const QString& motivo) {
    m_problemi << QStringLiteral("riga %1: %2").arg(numero).arg(motivo);
}

// Rejects folder separators, a drive colon and control characters below 0x20. Names such as
// "a.pdf" pass.
bool impCatalogo::NomeSemplice(const QString& nome) {
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) {
        return false;
    }
    for (const QChar c : nome) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20) {
            return false;
        }
    }
    return true;
}

QString impCatalogo::PercorsoPredefinito() {
    return AppPaths::ReadOnlyFile(QLatin1String(Edizione::CatalogoImportatore));
}

bool impCatalogo::CaricaGlobali() {
    impCatalogo catalogo;
    const bool ok = catalogo.Carica(PercorsoPredefinito());
    gFileQuiz = catalogo.FileQuiz();
    gConcorsi = catalogo.Concorsi();
    // An imported contest whose code the catalog already lists is that catalog entry: one row each.
    for (const cConcorso& concorso : RegistroConcorsi::Offerti()) {
        // Trova searches gConcorsi as it grows, so two registered contests with one code also give
        // a single row.
        if (!RegistroConcorsi::Trova(gConcorsi, concorso.Codice))
            gConcorsi.push_back(concorso);
    }
    // Registered contests are added even when the catalog file could not be read.
    return ok;
}
