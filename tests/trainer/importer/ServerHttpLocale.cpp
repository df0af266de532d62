#include "ServerHttpLocale.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace {

// Serves the folder like "python3 -m http.server", but answers the target file with the fault.
// Every fault is bounded: the stall gives up after 40 seconds, the redirect loop after the client.
const char* const Script = R"PY(
import functools, http.server, os, sys, time, urllib.parse

cartella, guasto, bersaglio = sys.argv[1], sys.argv[2], sys.argv[3]

class Gestore(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        print("RICHIESTA " + self.path, flush=True)
        nome = os.path.basename(urllib.parse.unquote(urllib.parse.urlsplit(self.path).path))
        if guasto and bersaglio in ("", nome):
            getattr(self, "guasto_" + guasto)()
        else:
            super().do_GET()

    def testata(self, stato, lunghezza, altre=()):
        self.send_response(stato)
        for nome, valore in altre:
            self.send_header(nome, valore)
        self.send_header("Content-Type", "application/pdf")
        self.send_header("Content-Length", str(lunghezza))
        self.end_headers()

    def guasto_404(self):
        self.send_error(404, "Not Found")

    def guasto_corto(self):
        self.close_connection = True
        self.testata(200, 100000)
        self.wfile.write(b"%" * 5000)
        self.wfile.flush()

    def guasto_stallo(self):
        self.close_connection = True
        self.testata(200, 100000)
        try:
            for _ in range(20):
                self.wfile.write(b"%")
                self.wfile.flush()
                time.sleep(2)
        except OSError:
            pass

    def guasto_intestazioni(self):
        corpo = b"%PDF-1.4 ok"
        altre = [("X-Riempitivo-%d" % i, "x" * 1000) for i in range(300)]
        self.testata(200, len(corpo), altre)
        self.wfile.write(corpo)

    def guasto_ciclo(self):
        self.send_response(302)
        self.send_header("Location", self.path)
        self.send_header("Content-Length", "0")
        self.end_headers()

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Gestore, directory=cartella))
print("port %d" % server.server_address[1], flush=True)
server.serve_forever()
)PY";

} // namespace

// Both spellings are set because HTTP clients differ in which one they read.
ServerHttpLocale::ServerHttpLocale(const QString& cartella, const QString& guasto, const QString& bersaglio) {
    // The library's HTTP client follows the environment's proxy settings; loopback goes direct.
    qputenv("NO_PROXY", "127.0.0.1,localhost");
    qputenv("no_proxy", "127.0.0.1,localhost");
    // Only the start line is read; the request log would fill an unread pipe and stall the server.
    m_processo.setStandardErrorFile(QProcess::nullDevice());
    // -u keeps Python's output unbuffered so the port line arrives at once; cartella, guasto and
    // bersaglio become argv[1] to argv[3] of the script.
    m_processo.start(QStringLiteral("python3"), {QStringLiteral("-u"), QStringLiteral("-c"),
                                                 QString::fromUtf8(Script), cartella, guasto, bersaglio});
    if (!m_processo.waitForStarted(10000)) {
        m_errore = m_processo.errorString();
        return;
    }
    // "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ..."
    static const QRegularExpression porta(QStringLiteral("port (\\d+)"));
    QByteArray uscita;
    // The port line must arrive within 15 seconds.
    const QDeadlineTimer scadenza(15000);
    // Output may come in pieces, so it accumulates and is matched again after each wait of up to
    // 200 ms; if the process exits, the loop ends early.
    while (!scadenza.hasExpired() && m_processo.state() == QProcess::Running) {
        m_processo.waitForReadyRead(200);
        uscita += m_processo.readAll();
        const auto trovata = porta.match(QString::fromUtf8(uscita));
        if (trovata.hasMatch()) {
            m_porta = trovata.captured(1).toInt();
            return;
        }
    }
    // On a timeout or an early exit, the error keeps whatever output came, and the port is left
    // unset.
    m_errore = QStringLiteral("the web server did not start: ") + QString::fromUtf8(uscita);
}

ServerHttpLocale::~ServerHttpLocale() {
    if (m_processo.state() != QProcess::NotRunning) {
        // Kills the server and waits up to 5 s for it to end.
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
}

QStringList ServerHttpLocale::Richieste() {
    // Without an event loop the pipe is read only while waiting on it.
    while (m_processo.waitForReadyRead(300)) {
        m_uscita += m_processo.readAllStandardOutput();
    }
    m_uscita += m_processo.readAllStandardOutput();
    QStringList richieste;
    // m_uscita keeps growing across calls, so each call returns every request since the server
    // started, not only the new ones.
    for (const QByteArray& riga : m_uscita.split('\n')) {
        if (riga.startsWith("RICHIESTA ")) {
            // mid(10) strips the ten characters of "RICHIESTA " and leaves the requested path.
            richieste << QString::fromLatin1(riga.mid(10));
        }
    }
    return richieste;
}

QString ServerHttpLocale::Server() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_porta);
}
