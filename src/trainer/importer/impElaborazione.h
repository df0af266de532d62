#pragma once

#include "impConvertitore.h"

#include <QString>
#include <QStringList>

// The conversion work of the importer's last window: a temporary work folder named by a new GUID,
// a private copy of the converter in it, one "tempN.bin" text per source file, and the hand-over
// of those texts to the question file parser's work folder under the names it reads
// ("7-Archivio_CulturaGenerale.pdf" -> "7-Archivio_CulturaGenerale.pdf.txt").
class impElaborazione {
public:
    enum class Esito { Pronto, ErroreInatteso, ConvertitoreMancante };

    // convertitore: the converter beside the program.
    explicit impElaborazione(const QString& convertitore = impConvertitore::PercorsoPredefinito());
    ~impElaborazione(); // deletes the work folder

    impElaborazione(const impElaborazione&) = delete;
    impElaborazione& operator=(const impElaborazione&) = delete;

    // Creates the work folder (temporary folder + GUID) and copies the converter into it as
    // "pdf2t.exe". *errore gets the reason of an unexpected failure.
    Esito Inizializza(QString* errore);
    QString CartellaLavoro() const { return m_cartellaLavoro; }
    QString Convertitore() const { return m_convertitore; }

    // Converts source file number `indice` (from 1) into CartellaLavoro()/"temp<indice>.bin".
    impConvertitore::Esito Converti(int indice, const QString& sorgente, QString* errore);
    QString Destinazione(int indice) const;
    // True when the converted file can be opened for reading.
    bool Leggibile(int indice) const;

    // Copies the converted files, in the order of `nomiFile`, into `cartellaParser`.
    bool Consegna(const QStringList& nomiFile, const QString& cartellaParser, QString* errore) const;

    // Deletes the work folder with everything in it, ignoring failures.
    void Elimina();

    static QString NuovoGuid(); // 8-4-4-4-12 upper-case hexadecimal digits, no braces
    static constexpr const char* NomeCopiaConvertitore = "pdf2t.exe";

private:
    QString m_convertitore;
    QString m_cartellaLavoro;
};
