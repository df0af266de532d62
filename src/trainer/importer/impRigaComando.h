#pragma once

#include <QStringList>
#include <QTextStream>

// The provalto-import command: imports a folder of converted question files ("7-Archivio_...
// .pdf.txt"), or first converts a folder of the examining body's PDF files with the converter.
// Writes to the given streams so that it runs in-process as well as from its thin main().
class impRigaComando {
public:
    // args: the arguments after the program name. 0 on success, 1 on bad input or a failed import.
    int Run(const QStringList& args, QTextStream& out, QTextStream& err);

    // The converter used by --da-pdf; by default "converter.bin" beside the program.
    void SetConvertitore(const QString& path) { m_convertitore = path; }

    static QString Usage();

private:
    int Importa(const QString& cartella);
    int ConvertiPdf(const QString& cartellaPdf, const QString& cartellaLavoro);
    int Fail(const QString& message);

    QString m_convertitore;
    QTextStream* m_out = nullptr;
    QTextStream* m_err = nullptr;
};
