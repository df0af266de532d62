#pragma once

#include <QProcess>
#include <QString>

// A throw-away web server on 127.0.0.1 serving a folder (python3 -m http.server on a free port),
// stopped when the object goes.
class ServerHttpLocale {
public:
    explicit ServerHttpLocale(const QString& cartella);
    ~ServerHttpLocale();

    bool Avviato() const { return m_porta > 0; }
    // "127.0.0.1:port"
    QString Server() const;
    QString Errore() const { return m_errore; }

private:
    QProcess m_processo;
    int m_porta = 0;
    QString m_errore;
};
