#pragma once

#include <QString>

class CVDownloadRequest;

// Downloads the examining body's source files, one request each, into the download folder. A file
// counts as downloaded only when the server answered 2xx and the whole body arrived (as long as the
// length the server announced); the bytes are written beside the target and renamed over it only
// then. After a failure nothing is left under the file's name.
class impScaricatore {
public:
    enum class Esito { Ok, ConnectFallito, ExecuteFallito, ScritturaFallita, RispostaNonValida };

    // server: "host" or "host:port" (the examining body's server unless a test points elsewhere).
    impScaricatore(const QString& server, const QString& cartellaDoc);

    QString CartellaDoc() const { return m_cartellaDoc; }
    // Creates the folder when missing; true when it exists afterwards.
    bool AssicuraCartellaDoc() const;
    // A transfer that stays (nearly) still this long is given up; 60 seconds unless a test says less.
    void SetLimiteInattivita(int secondi) { m_limiteInattivita = secondi; }

    // GET of PercorsoBacheca + nomeFile, written to the folder under nomeFile. On failure `motivo`
    // gets the tail of the window's message, " (il server ha risposto 404)" and the like.
    Esito Scarica(const QString& nomeFile, QString* motivo = nullptr) const;

    // " (DL.Connect failed)", " (DL.Execute failed)" or a write failure's tail of the message.
    static QString Motivo(Esito esito);

    static constexpr const char* PercorsoBacheca = "/binary/Intranet/bacheca/";
    // The "Doc" folder of the user's data.
    static QString CartellaDocPredefinita();

private:
    static QString MotivoTrasferimento(const CVDownloadRequest& richiesta, int limiteInattivita);

    QString m_server;
    QString m_cartellaDoc;
    int m_limiteInattivita;
};
