#pragma once

#include <QString>
#include <QStringList>

// Runs the PDF-to-text converter shipped beside the trainer ("converter.bin -nopgbrk SRC DEST"),
// hidden, without a shell, and waits for it to end.
class impConvertitore {
public:
    enum class Esito { Ok, AvvioFallito, DestinazioneMancante };

    explicit impConvertitore(const QString& programma) : m_programma(programma) {}

    QString Programma() const { return m_programma; }

    // Converts one file; a destination left by an earlier run is removed first, so only this run's
    // output counts. *errore gets the system's reason when the converter could not be started.
    Esito Converti(const QString& sorgente, const QString& destinazione, QString* errore = nullptr) const;

    // Starts the program with its argument list and waits for it without a time limit. False when
    // it could not be started (*errore: why). Its exit status is not examined.
    static bool RunAndWait(const QString& programma, const QStringList& argomenti, QString* errore = nullptr);

    // " (Shell failed)" or " (file dest. non trovato)": the tail of the conversion error message.
    static QString Motivo(Esito esito);

    // The converter beside the program.
    static QString PercorsoPredefinito();
    static constexpr const char* NomeConvertitore = "converter.bin";

private:
    QString m_programma;
};
