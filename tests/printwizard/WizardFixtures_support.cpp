/*
 * Builds the test fixtures: a temporary program folder against which bank code resolves bare file
 * names, bank and hand-off lines generated from simple numbering rules, and readers for what the
 * wizard produces. Lines are converted with AnsiText::ToAnsi and ended with CR LF before writing.
 * The .docx is unpacked in memory with libzip. PDFs are inspected by running pdftotext, pdfinfo
 * and pdffonts, and their failures all come back as empty text.
 */
#include "WizardFixtures.h"

#include "bank/AnsiText.h"
#include "bank/ModEncoding.h"
#include "bank/ProgramFolder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <stdexcept>
#include <zip.h>

namespace WizardFixtures {

// Throws when no temporary folder can be made. Otherwise it points the program folder at the new
// folder until destruction.
ProgramFolder::ProgramFolder() {
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    SetProgramFolder(m_dir.path());
}

// Clears the program folder instead of restoring an earlier one, so overlapping instances leave
// none set once either ends. QTemporaryDir removes the folder after this body runs.
ProgramFolder::~ProgramFolder() {
    SetProgramFolder(QString());
}

QString ProgramFolder::Path(const QString& name) const {
    return m_dir.filePath(name);
}

// Every line, the last included, ends with CR LF, and an existing file is overwritten. A failed
// open or a short write throws; otherwise the full path is returned.
QString ProgramFolder::WriteLines(const QString& name, const QStringList& lines) const {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += AnsiText::ToAnsi(line) + "\r\n";
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture");
    return file.fileName();
}

// Beyond the six real names, topics are numbered: count 8 adds "Argomento 7" and "Argomento 8".
QStringList Argomenti(int count) {
    const QStringList nomi{QStringLiteral("Diritto costituzionale"),
                           QStringLiteral("Diritto amministrativo"),
                           QStringLiteral("Storia"),
                           QStringLiteral("Geografia"),
                           QStringLiteral("Logica e matematica"),
                           QStringLiteral("Informatica")};
    QStringList argomenti;
    for (int i = 0; i < count; ++i)
        argomenti << (i < nomi.size() ? nomi[i] : QStringLiteral("Argomento %1").arg(i + 1));
    return argomenti;
}

// Question 7, for example, gets number 1007, topic 1, difficulty 3 and correct answer 1; every
// fourth question has difficulty 0.
std::vector<Domanda> Domande(int count) {
    std::vector<Domanda> domande;
    for (int i = 1; i <= count; ++i) {
        Domanda d;
        d.idGazzetta = 1000 + i;
        d.argomento = (i - 1) % 6 + 1;
        d.difficolta = i % 4;
        d.corretta = (i - 1) % 3 + 1;
        d.testo = QStringLiteral("Domanda %1").arg(i);
        for (const char* lettera : {"A", "B", "C"})
            d.risposte << QStringLiteral("Risposta %1.%2").arg(i).arg(QLatin1String(lettera));
        domande.push_back(d);
    }
    return domande;
}

// The output is topic lines AM:, then NR:3, then for each question a QI: line (number, topic,
// difficulty, correct answer), a QD: line with the text, and lines R1: to R3:. Texts are encoded
// by ModEncoding::EncodeText and taken as Latin-1, so each byte maps to one character.
QStringList RigheArchivio(const QStringList& argomenti, const std::vector<Domanda>& domande) {
    QStringList righe;
    for (const QString& argomento : argomenti)
        righe << QStringLiteral("AM:") + argomento;
    righe << QStringLiteral("NR:3");
    for (const Domanda& d : domande) {
        righe << QStringLiteral("QI:%1,%2,%3,%4")
                     .arg(d.idGazzetta)
                     .arg(d.argomento)
                     .arg(d.difficolta)
                     .arg(d.corretta);
        righe << QStringLiteral("QD:") + QString::fromLatin1(ModEncoding::EncodeText(d.testo, false));
        for (int k = 0; k < d.risposte.size(); ++k)
            righe << QStringLiteral("R%1:").arg(k + 1) +
                         QString::fromLatin1(ModEncoding::EncodeText(d.risposte[k], false));
    }
    return righe;
}

// Codes {12, 7, 30} give the fourth line "12;7;30;" and fifth and sixth lines "000" and "111", one
// character per code. The second line names the data file.
QStringList RighePassaggio(const QString& fileDati, const QList<int>& codici) {
    QString codiciRiga;
    for (int codice : codici)
        codiciRiga += QString::number(codice) + QLatin1Char(';');
    return {kIntestazione,
            QStringLiteral("01/02/2026 10:00:00|0|%1|0|0|False|True|0|0|0").arg(fileDati),
            QStringLiteral("0"),
            codiciRiga,
            QString(codici.size(), QLatin1Char('0')),
            QString(codici.size(), QLatin1Char('1'))};
}

namespace {

// Gives up after 120 seconds. A failed start, a timeout, a crash or a non-zero exit all return an
// empty string, which callers treat as failure.
QString Esegui(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

bool PopplerInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty();
}

// Zero for first or last leaves that bound off, so 0, 0 reads the whole file; "-" sends the text
// to standard output.
QString PdfText(const QString& pdf, int first, int last, bool layout) {
    QStringList arguments;
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    if (layout)
        arguments << QStringLiteral("-layout");
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
    return Esegui(QStringLiteral("pdftotext"), arguments);
}

QString PdfInfo(const QString& pdf) {
    return Esegui(QStringLiteral("pdfinfo"), {pdf});
}

QString PdfFonts(const QString& pdf) {
    return Esegui(QStringLiteral("pdffonts"), {pdf});
}

// Reads the number after "Pages:" in pdfinfo's output; returns 0 when pdfinfo fails or prints no
// such line.
int PdfPages(const QString& pdf) {
    for (const QString& line : PdfInfo(pdf).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The buffer source is created with freep 0, so libzip reads the bytes of zip without taking them
// over. When opening fails, the source still belongs to this code and is freed here; after a
// successful open, zip_close releases it.
QMap<QString, QByteArray> ZipEntries(const QByteArray& zip, QStringList* order) {
    QMap<QString, QByteArray> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(zip.constData(), zip.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (archive == nullptr) {
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        // Entries that cannot be stat'ed or opened are left out rather than failing the whole
        // read.
        if (zip_stat_index(archive, i, 0, &stat) < 0)
            continue;
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        if (file == nullptr)
            continue;
        // Sized from the entry's uncompressed size as reported by zip_stat_index.
        QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        // A repeated name keeps only the later entry in the map, while order lists both.
        entries.insert(QString::fromUtf8(stat.name), data);
        if (order)
            order->append(QString::fromUtf8(stat.name));
    }
    zip_close(archive);
    zip_error_fini(&error);
    return entries;
}

} // namespace WizardFixtures
