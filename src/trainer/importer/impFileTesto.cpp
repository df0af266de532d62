/*
 * Loads the whole file into memory at construction, decoded and split into lines. The lines are
 * then handed out one at a time, with m_indice counting those read.
 */
#include "impFileTesto.h"

#include "bank/AnsiText.h"
#include "impErrore.h"

#include <QFile>
#include <QStringDecoder>

impFileTesto::impFileTesto(const QString& path) : m_path(path) {
    QFile file(path);
    if (!file.exists()) {
        throw impErrore(path, 0, QStringLiteral("file non trovato"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw impErrore(path, 0, QStringLiteral("impossibile leggere il file (%1)").arg(file.errorString()));
    }
    const QString testo = Decodifica(file.readAll());
    if (file.error() != QFileDevice::NoError) {
        throw impErrore(path, 0, QStringLiteral("impossibile leggere il file (%1)").arg(file.errorString()));
    }
    // Splitting on "\n" and then chopping a trailing "\r" handles both line ends. For example,
    // "a\r\nb\r\n" splits into "a\r", "b\r", "" and ends as "a", "b"; an empty file gives no
    // lines.
    m_righe = testo.split(QLatin1Char('\n'));
    if (!m_righe.isEmpty() && m_righe.last().isEmpty()) {
        m_righe.removeLast(); // the final line end opens no line
    }
    for (QString& riga : m_righe) {
        if (riga.endsWith(QLatin1Char('\r'))) {
            riga.chop(1);
        }
    }
}

bool impFileTesto::LeggiRiga(QString& riga) {
    if (m_indice >= m_righe.size()) {
        return false;
    }
    riga = m_righe.at(m_indice++);
    return true;
}

QString impFileTesto::RigaObbligatoria(const QString& motivo) {
    QString riga;
    if (!LeggiRiga(riga)) {
        throw impErrore(m_path, m_indice + 1, motivo);
    }
    return riga;
}

QString impFileTesto::Decodifica(const QByteArray& bytes) {
    // An encoding Qt recognizes from the data is used only if decoding with it raises no error.
    // Otherwise strict UTF-8 is tried next.
    if (const auto codifica = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*codifica);
        QString testo = decoder(bytes);
        if (!decoder.hasError()) {
            return testo;
        }
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString testo = utf8(bytes);
    if (!utf8.hasError()) {
        return testo;
    }
    return AnsiText::FromAnsi(bytes);
}
