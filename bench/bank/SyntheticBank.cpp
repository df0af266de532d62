/*
 * Builds a deterministic bank for benchmarks: six topic lines and NR:3, then per question a QI
 * line, a QD text, a note on every tenth question and three answers. The texts are drawn from a
 * fixed word list with a fixed seed. WriteDataFile encodes each line and writes the file
 * atomically.
 */
#include "SyntheticBank.h"

#include "bank/AnsiText.h"
#include "bank/ModEncoding.h"

#include <QFileInfo>
#include <random>

namespace {

const char* const kWords[] = {"legge",     "articolo", "comma",      "ente",         "pubblico", "regione",
                              "città",     "è",        "perché",     "Costituzione", "Stato",    "&deg;",
                              "procedura", "termine",  "<u>non</u>", "giorni",       "numero",   "così"};

// Words are appended until the text reaches length characters, so it can overshoot by one word.
// The trailing space is trimmed and a question mark added.
QString Sentence(std::mt19937& rng, int length) {
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kWords)) - 1);
    QString text;
    while (text.size() < length)
        text += QString::fromUtf8(kWords[pick(rng)]) + QLatin1Char(' ');
    return text.trimmed() + QLatin1Char('?');
}

} // namespace

namespace SyntheticBank {

QStringList PlainLines(int questions) {
    std::mt19937 rng(44);
    QStringList lines = {"AM:Diritto costituzionale",
                         "AM:Diritto amministrativo",
                         "AM:Storia",
                         "AM:Geografia",
                         "AM:Logica e matematica",
                         "AM:Informatica",
                         "NR:3"};
    for (int i = 1; i <= questions; ++i) {
        // Spreads the questions evenly over six topics: with 600 questions, i = 1 gives topic 1
        // and i = 600 gives 1 + 3594 / 600 = 6.
        const int topic = 1 + (i - 1) * 6 / questions;
        // The last two fields both take 1 + i % 3, which gives 2, 3 and 1 for i = 1, 2 and 3.
        lines << QStringLiteral("QI:%1,%2,%3,%4").arg(i).arg(topic).arg(1 + i % 3).arg(1 + i % 3);
        lines << "QD:" + Sentence(rng, 150);
        if (i % 10 == 0)
            lines << "NO:" + Sentence(rng, 80);
        for (int r = 1; r <= 3; ++r)
            lines << QStringLiteral("R%1:").arg(r) + Sentence(rng, 40);
    }
    return lines;
}

qint64 WriteDataFile(const QString& path, int questions) {
    QStringList lines = PlainLines(questions);
    for (QString& line : lines)
        line = ModEncoding::EncodeBankLine(line);
    if (!AnsiText::WriteLinesAtomic(path, lines))
        return 0;
    return QFileInfo(path).size();
}

} // namespace SyntheticBank
