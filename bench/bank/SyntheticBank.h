#pragma once

#include <QString>
#include <QStringList>

// A bank of the usual shape for benchmarks: six topics, three answers, question texts of about 150
// characters with accented letters and the odd entity, answers of about 40, a note every tenth
// question. Deterministic for a given size.
namespace SyntheticBank {

QStringList PlainLines(int questions);
// Writes the encoded data file into `path`; returns its size in bytes (0 on failure).
qint64 WriteDataFile(const QString& path, int questions);

} // namespace SyntheticBank
