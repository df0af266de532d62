/*
 * An exception for import faults whose what() text joins the file, the line and the reason, while
 * the three parts can still be read one by one.
 */
#pragma once

#include <QString>
#include <stdexcept>

// A problem that ends an import: it names the file and, when known, the line (from 1).
class impErrore : public std::runtime_error {
public:
    impErrore(const QString& file, int riga, const QString& motivo)
        : std::runtime_error(Componi(file, riga, motivo).toStdString()), m_file(file), m_riga(riga),
          m_motivo(motivo) {}

    QString Descrizione() const { return QString::fromStdString(what()); }
    QString File() const { return m_file; }
    int Riga() const { return m_riga; }
    QString Motivo() const { return m_motivo; }

private:
    static QString Componi(const QString& file, int riga, const QString& motivo) {
        if (riga > 0) {
            return QStringLiteral("file \"%1\", riga %2: %3").arg(file).arg(riga).arg(motivo);
        }
        return QStringLiteral("file \"%1\": %2").arg(file, motivo);
    }

    QString m_file;
    int m_riga = 0;
    QString m_motivo;
};
