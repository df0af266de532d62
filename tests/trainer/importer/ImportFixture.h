#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Builds the converted question files of a contest as the examining body lays them out.
namespace ImportFixture {

struct Quesito {
    QString domanda;
    QStringList risposte; // A, B, C
    QChar corretta;       // 'A'..'C'
};

// `quanti` questions "Domanda <tipo>-<i>" with answers "Risposta <lettera> <tipo>-<i>".
std::vector<Quesito> Quesiti(int quanti, const QString& tipo);

// An archive: three lines of heading, the two title lines, "BANCA-DATI ...", the preamble ending
// with the line "competente.", then each question; a page heading every 7 questions.
QStringList RigheArchivio(const std::vector<Quesito>& quesiti, const QString& titolo1,
                          const QString& titolo2);
// A grid: heading lines, then "0001 B" ... one line per question.
QStringList RigheGriglia(const std::vector<Quesito>& quesiti);

// Writes lines with LF ends, as UTF-8.
void Scrivi(const QString& path, const QStringList& righe);
void ScriviBytes(const QString& path, const QByteArray& bytes);

// The six files of contest `numero` in `cartella`, `perTipo` questions of each kind.
void ScriviConcorso(const QString& cartella, int numero, int perTipo);

// Suffixes of the archive and grid of kind 0..2.
QString SuffissoArchivio(int tipo);
QString SuffissoGriglia(int tipo);

} // namespace ImportFixture
