/*
 * Performs one HTTP GET per file through CVDownloadRequest and decides from the outcome of the
 * last transfer whether to write the file. Scarica connects, sends, disconnects and asks
 * MotivoTrasferimento for a reason, and writes the bytes only when that reason is empty. Every
 * failure goes through one lambda, which deletes the destination and fills in the caller's reason.
 */
#include "impScaricatore.h"

#include "bank/AnsiText.h"
#include "bank/AppPaths.h"
#include "bank/ProgramFolder.h"
#include "codepage/Windows1252.h"
#include "util/CVDownloadRequest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// Uses Italian digit grouping: 1234567 becomes "1.234.567".
QString Byte(qint64 quanti) {
    return QLocale(QLocale::Italian, QLocale::Italy).toString(quanti);
}

QString Ricevuti(const CVDownloadRequest::Transfer& t) {
    // A negative announced length means the server gave none, so only the received count is shown:
    // "1.024 di 2.048 byte" versus "1.024 byte".
    if (t.announced >= 0)
        return QStringLiteral("%1 di %2 byte").arg(Byte(t.received), Byte(t.announced));
    return QStringLiteral("%1 byte").arg(Byte(t.received));
}

} // namespace

impScaricatore::impScaricatore(const QString& server, const QString& cartellaDoc)
    : m_server(server), m_cartellaDoc(cartellaDoc),
      m_limiteInattivita(CVDownloadRequest::DefaultStallSeconds) {}

bool impScaricatore::AssicuraCartellaDoc() const {
    // The result of mkpath is ignored; the final isDir test decides.
    if (!QFileInfo(m_cartellaDoc).isDir()) {
        QDir().mkpath(m_cartellaDoc);
    }
    return QFileInfo(m_cartellaDoc).isDir();
}

impScaricatore::Esito impScaricatore::Scarica(const QString& nomeFile, QString* motivo) const {
    const QString destinazione = BuildPath(m_cartellaDoc, nomeFile);
    const auto fallisce = [&](Esito esito, const QString& testo) {
        // A file of that name from an earlier attempt would pass for the download.
        QFile::remove(destinazione);
        if (motivo)
            *motivo = testo;
        return esito;
    };
    CVDownloadRequest richiesta;
    richiesta.Clear();
    richiesta.SetStallSeconds(m_limiteInattivita);
    if (!richiesta.Connect(m_server, QString())) {
        return fallisce(Esito::ConnectFallito, Motivo(Esito::ConnectFallito));
    }
    QString contenuto;
    const bool inviata =
        richiesta.Execute(QLatin1String(PercorsoBacheca) + nomeFile, contenuto, QStringLiteral("GET"), false);
    // Disconnects before the result is inspected, so the connection is closed on every path that
    // follows.
    richiesta.Disconnect();
    // When Execute fails because the transfer stalled, it is passed on, so that
    // MotivoTrasferimento can give the stall message with the bytes received.
    if (!inviata && richiesta.LastTransfer().end != CVDownloadRequest::Transfer::End::Stalled) {
        return fallisce(Esito::ExecuteFallito, Motivo(Esito::ExecuteFallito));
    }
    const QString guasto = MotivoTrasferimento(richiesta, m_limiteInattivita);
    if (!guasto.isEmpty()) {
        return fallisce(Esito::RispostaNonValida, guasto);
    }
    const QByteArray bytes = Windows1252::ToAnsi(contenuto); // one character per byte received
    QString errore;
    if (!AnsiText::WriteBytesAtomic(destinazione, bytes, &errore)) {
        return fallisce(Esito::ScritturaFallita, Motivo(Esito::ScritturaFallita));
    }
    return Esito::Ok;
}

// Empty when the response is whole and successful; otherwise the reason, in the message's words.
QString impScaricatore::MotivoTrasferimento(const CVDownloadRequest& richiesta, int limiteInattivita) {
    using End = CVDownloadRequest::Transfer::End;
    const CVDownloadRequest::Transfer& t = richiesta.LastTransfer();
    // Only a complete transfer reaches the status check; every other ending has its own reason.
    switch (t.end) {
    case End::HeadersTooLarge:
        return QStringLiteral(" (intestazioni della risposta troppo grandi)");
    case End::TooManyRedirects:
        return QStringLiteral(" (troppi reindirizzamenti)");
    case End::Stalled:
        return QStringLiteral(" (nessun progresso per %1 secondi: trasferimento interrotto dopo %2)")
            .arg(limiteInattivita)
            .arg(Ricevuti(t));
    case End::Cut:
        return QStringLiteral(" (trasferimento interrotto dopo %1)").arg(Ricevuti(t));
    case End::Failed:
        return QStringLiteral(" (trasferimento non riuscito: %1)").arg(t.detail);
    case End::Complete:
        break;
    }
    // A whole body with a status outside 2xx still fails: 404 gives " (il server ha risposto
    // 404)".
    if (t.status < 200 || t.status > 299)
        return QStringLiteral(" (il server ha risposto %1)").arg(t.status);
    return {};
}

QString impScaricatore::Motivo(Esito esito) {
    switch (esito) {
    case Esito::ConnectFallito:
        return QStringLiteral(" (DL.Connect failed)");
    case Esito::ExecuteFallito:
        return QStringLiteral(" (DL.Execute failed)");
    case Esito::ScritturaFallita:
        return QStringLiteral(" (scrittura del file non riuscita)");
    case Esito::RispostaNonValida:
        return QStringLiteral(" (risposta del server non valida)");
    // Ok has no message tail, so an empty string is returned.
    case Esito::Ok:
        break;
    }
    return {};
}

QString impScaricatore::CartellaDocPredefinita() {
    return AppPaths::WritableFile(QStringLiteral("Doc"));
}
