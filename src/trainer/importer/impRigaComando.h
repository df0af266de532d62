#pragma once

#include <QStringList>
#include <QTextStream>

// The provalto-import command: imports a folder of converted question files ("7-Archivio_...
// .pdf.txt"), or first converts a folder of the examining body's PDF files with the converter, or
// downloads those PDF files as the download window does. What it imports is registered with the
// trainer as well. Writes to the given streams so that it runs in-process as well as from its thin
// main().
class impRigaComando {
public:
    // args: the arguments after the program name. 0 on success, 1 on bad input or a failure.
    int Run(const QStringList& args, QTextStream& out, QTextStream& err);

    // The converter used by --da-pdf; by default "converter.bin" beside the program.
    void SetConvertitore(const QString& path) { m_convertitore = path; }
    // The server --scarica asks ("host:port"); by default the examining body's.
    void SetServer(const QString& server) { m_server = server; }
    // Seconds a stalled download is waited for; 60 by default.
    void SetLimiteInattivita(int secondi) { m_limiteInattivita = secondi; }

    static QString Usage();

private:
    int Importa(const QString& cartella);
    int ConvertiPdf(const QString& cartellaPdf, const QString& cartellaLavoro);
    int Scarica(const QString& cartella);
    int Fail(const QString& message);

    QString m_convertitore;
    QString m_server;
    int m_limiteInattivita = 60;
    QTextStream* m_out = nullptr;
    QTextStream* m_err = nullptr;
};
