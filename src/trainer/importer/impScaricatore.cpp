#include "impScaricatore.h"

#include "bank/AnsiText.h"
#include "bank/ProgramFolder.h"
#include "codepage/Windows1252.h"
#include "util/CVDownloadRequest.h"

#include <QDir>
#include <QFileInfo>

impScaricatore::impScaricatore(const QString& server, const QString& cartellaDoc)
    : m_server(server), m_cartellaDoc(cartellaDoc) {}

bool impScaricatore::AssicuraCartellaDoc() const {
    if (!QFileInfo(m_cartellaDoc).isDir()) {
        QDir().mkpath(m_cartellaDoc);
    }
    return QFileInfo(m_cartellaDoc).isDir();
}

impScaricatore::Esito impScaricatore::Scarica(const QString& nomeFile) const {
    CVDownloadRequest richiesta;
    richiesta.Clear();
    if (!richiesta.Connect(m_server, QString())) {
        return Esito::ConnectFallito;
    }
    QString contenuto;
    if (!richiesta.Execute(QLatin1String(PercorsoBacheca) + nomeFile, contenuto, QStringLiteral("GET"),
                           false)) {
        richiesta.Disconnect();
        return Esito::ExecuteFallito;
    }
    richiesta.Disconnect();
    const QByteArray bytes = Windows1252::ToAnsi(contenuto); // one character per byte received
    if (!AnsiText::WriteBytesAtomic(BuildPath(m_cartellaDoc, nomeFile), bytes))
        return Esito::ScritturaFallita;
    return Esito::Ok;
}

QString impScaricatore::Motivo(Esito esito) {
    switch (esito) {
    case Esito::ConnectFallito:
        return QStringLiteral(" (DL.Connect failed)");
    case Esito::ExecuteFallito:
        return QStringLiteral(" (DL.Execute failed)");
    case Esito::ScritturaFallita:
        return QStringLiteral(" (scrittura del file non riuscita)");
    case Esito::Ok:
        break;
    }
    return {};
}

QString impScaricatore::CartellaDocPredefinita() {
    return BuildPath(ProgramFolder(), QStringLiteral("Doc"));
}
