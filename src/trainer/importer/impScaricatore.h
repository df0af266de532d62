#pragma once

#include <QString>

// Downloads the examining body's source files, one request each, into the "Doc" folder beside the
// trainer. The bytes received are written unchanged (beside the target, then renamed over it).
class impScaricatore {
public:
    enum class Esito { Ok, ConnectFallito, ExecuteFallito, ScritturaFallita };

    // server: "host" or "host:port" (the examining body's server unless a test points elsewhere).
    impScaricatore(const QString& server, const QString& cartellaDoc);

    QString CartellaDoc() const { return m_cartellaDoc; }
    // Creates the folder when missing; true when it exists afterwards.
    bool AssicuraCartellaDoc() const;
    // GET of PercorsoBacheca + nomeFile, written to the folder under nomeFile.
    Esito Scarica(const QString& nomeFile) const;

    // " (DL.Connect failed)", " (DL.Execute failed)" or a write failure's tail of the message.
    static QString Motivo(Esito esito);

    static constexpr const char* PercorsoBacheca = "/binary/Intranet/bacheca/";
    // The program folder's "Doc".
    static QString CartellaDocPredefinita();

private:
    QString m_server;
    QString m_cartellaDoc;
};
