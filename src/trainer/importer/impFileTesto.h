#pragma once

#include <QString>
#include <QStringList>

// A converted question file read line by line. The converter writes UTF-8 while older conversions
// are single-byte text, so the bytes are taken as UTF-8 when they are valid UTF-8 (or carry a byte
// order mark) and as Windows-1252 otherwise. Line numbers count every line from 1.
class impFileTesto {
public:
    // Throws impErrore when the file is missing or cannot be read.
    explicit impFileTesto(const QString& path);

    QString Path() const { return m_path; }
    // The next raw line into `riga`; false at the end of the file.
    bool LeggiRiga(QString& riga);
    // The next line; at the end of the file throws impErrore with `motivo`.
    QString RigaObbligatoria(const QString& motivo);
    // Number of the line read last (0 before the first).
    int NumeroRiga() const { return m_indice; }

    static QString Decodifica(const QByteArray& bytes);

private:
    QString m_path;
    QStringList m_righe;
    int m_indice = 0;
};
