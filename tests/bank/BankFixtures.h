#pragma once

#include "bank/cQuesito.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace BankFixtures {

// Helpers shared by the bank tests: files in a temporary folder, written as raw bytes so that line
// ends and code page are exactly what the test says.
class TempFolder {
public:
    TempFolder();
    QString Path(const QString& name) const;
    // Writes the lines joined by CR LF (with a final CR LF), Windows-1252.
    QString WriteLines(const QString& name, const QStringList& lines) const;
    QString WriteBytes(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadBytes(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// Encoded form of a display text, as the data file holds it.
QByteArray Enc(const QString& text);

// A question with plain-text answers "A".."E" encoded, correct answer `corretta`.
QuesitoPtr MakeQuesito(qint32 codice, qint32 corretta = 1, qint32 data = 0);

} // namespace BankFixtures
