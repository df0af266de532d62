/*
 * Implements the bank test fixtures: a temporary folder whose files are written and read as raw
 * bytes, the encoded form of a text, and a ready-made question.
 */
#include "BankFixtures.h"

#include "bank/AnsiText.h"
#include "bank/ModEncoding.h"

#include <QFile>
#include <stdexcept>

namespace BankFixtures {

TempFolder::TempFolder() {
    // Without a usable folder every later path would be wrong, so construction fails at once.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
}

QString TempFolder::Path(const QString& name) const {
    return m_dir.filePath(name);
}

QString TempFolder::WriteLines(const QString& name, const QStringList& lines) const {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += AnsiText::ToAnsi(line) + "\r\n";
    return WriteBytes(name, bytes);
}

QString TempFolder::WriteBytes(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    // A short write counts as failure, so a fixture never holds only part of its bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture");
    return file.fileName();
}

QByteArray TempFolder::ReadBytes(const QString& name) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QByteArray Enc(const QString& text) {
    return ModEncoding::EncodeText(text, false);
}

QuesitoPtr MakeQuesito(qint32 codice, qint32 corretta, qint32 data) {
    auto q = std::make_shared<cQuesito>();
    q->Codice = codice;
    q->IDGazzetta = codice;
    q->RispostaCorretta = corretta;
    q->RispostaData = data;
    for (int r = 1; r <= 5; ++r)
        q->SetRisposta(r, Enc(QString(QChar('A' + r - 1))));
    return q;
}

} // namespace BankFixtures
