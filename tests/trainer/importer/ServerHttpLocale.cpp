#include "ServerHttpLocale.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

ServerHttpLocale::ServerHttpLocale(const QString& cartella) {
    // The library's HTTP client follows the environment's proxy settings; loopback goes direct.
    qputenv("NO_PROXY", "127.0.0.1,localhost");
    qputenv("no_proxy", "127.0.0.1,localhost");
    // Only the start line is read; the request log would fill an unread pipe and stall the server.
    m_processo.setStandardErrorFile(QProcess::nullDevice());
    m_processo.start(QStringLiteral("python3"),
                     {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                      QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                      QStringLiteral("--directory"), cartella});
    if (!m_processo.waitForStarted(10000)) {
        m_errore = m_processo.errorString();
        return;
    }
    // "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ..."
    static const QRegularExpression porta(QStringLiteral("port (\\d+)"));
    QByteArray uscita;
    const QDeadlineTimer scadenza(15000);
    while (!scadenza.hasExpired() && m_processo.state() == QProcess::Running) {
        m_processo.waitForReadyRead(200);
        uscita += m_processo.readAll();
        const auto trovata = porta.match(QString::fromUtf8(uscita));
        if (trovata.hasMatch()) {
            m_porta = trovata.captured(1).toInt();
            return;
        }
    }
    m_errore = QStringLiteral("the web server did not start: ") + QString::fromUtf8(uscita);
}

ServerHttpLocale::~ServerHttpLocale() {
    if (m_processo.state() != QProcess::NotRunning) {
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
}

QString ServerHttpLocale::Server() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_porta);
}
