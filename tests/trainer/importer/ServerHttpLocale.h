#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A throw-away web server on 127.0.0.1 (Python's http.server on a free port) serving a folder,
// stopped when the object goes. With a fault it misbehaves when asked for the file `bersaglio`
// (every file when empty) and serves the others from the folder:
//   "404"           an error page with status 404
//   "corto"         status 200, Content-Length 100000, 5000 bytes, then the connection closes
//   "stallo"        status 200, Content-Length 100000, then one byte every 2 seconds
//   "intestazioni"  300 KB of header lines before a good body
//   "ciclo"         a redirect to itself, for ever
class ServerHttpLocale {
public:
    explicit ServerHttpLocale(const QString& cartella, const QString& guasto = QString(),
                              const QString& bersaglio = QString());
    ~ServerHttpLocale();

    bool Avviato() const { return m_porta > 0; }
    // "127.0.0.1:port"
    QString Server() const;
    QString Errore() const { return m_errore; }
    // The request targets received so far, as they came on the request line.
    QStringList Richieste();

private:
    QProcess m_processo;
    int m_porta = 0;
    QString m_errore;
    QByteArray m_uscita;
};
