#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

// Fixtures of the print wizard's tests and benchmarks: a program folder with a bank and hand-off
// files in it, written byte for byte as the trainer writes them (Windows-1252, CR LF).
namespace WizardFixtures {

struct Domanda {
    qint32 idGazzetta = 0;
    int argomento = 1; // position in the topic list
    int difficolta = 1;
    int corretta = 1;
    QString testo;
    QStringList risposte; // A, B, C
};

inline const QString kIntestazione = QStringLiteral("provalto K44B SaveFile");

// A temporary folder that stands in for the program folder while the object lives.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString Path(const QString& name) const;
    QString WriteLines(const QString& name, const QStringList& lines) const;

private:
    QTemporaryDir m_dir;
};

// Topic names of a bank of `count` topics.
QStringList Argomenti(int count);
// `count` questions: question i has official number 1000 + i, topic ((i - 1) % 6) + 1, difficulty
// i % 4, correct answer ((i - 1) % 3) + 1, text "Domanda i" and answers "Risposta i.A" ... "i.C".
std::vector<Domanda> Domande(int count);
// The data-file lines of a bank: topics, "NR:3", and the questions with encoded texts.
QStringList RigheArchivio(const QStringList& argomenti, const std::vector<Domanda>& domande);
// The lines of a print hand-off file naming `fileDati` and listing `codici`, each followed by ";".
QStringList RighePassaggio(const QString& fileDati, const QList<int>& codici);

// Every entry of a zip archive held in memory, by name (and their names in archive order when
// `order` is given); empty when it is not a zip.
QMap<QString, QByteArray> ZipEntries(const QByteArray& zip, QStringList* order = nullptr);

// Reading PDFs back as a reader does, with poppler-utils.
bool PopplerInstalled();
// The text of pages [first, last] (all when 0), in reading order or as laid out; empty on failure.
QString PdfText(const QString& pdf, int first = 0, int last = 0, bool layout = false);
// The output of pdfinfo and pdffonts.
QString PdfInfo(const QString& pdf);
QString PdfFonts(const QString& pdf);
int PdfPages(const QString& pdf);

} // namespace WizardFixtures
