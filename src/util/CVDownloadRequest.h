#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class CVCurlSession;

// An HTTP client for one web server: named parameters, one request at a time, the whole response
// body back as text. The connection stays open between the requests of one object. Texts that
// cross the wire are Windows-1252, one character per byte (Windows1252::ToAnsi gives the bytes back).
// Every call blocks until the server has answered.
class CVDownloadRequest {
public:
    using Parameter = QPair<QString, QString>;

    CVDownloadRequest();  // Clear()
    ~CVDownloadRequest(); // Disconnect()
    CVDownloadRequest(const CVDownloadRequest&) = delete;
    CVDownloadRequest& operator=(const CVDownloadRequest&) = delete;

    // Prepares requests to ServerName: "host", "host:port", optionally after "http://" or
    // "https://" (https verifies the server's certificate). ProxyName ("host:port") names a proxy;
    // empty uses the environment's proxy settings. False for a malformed name; nothing stays open.
    // The server itself is first contacted by Execute.
    bool Connect(const QString& ServerName, const QString& ProxyName = QString());
    void Disconnect(); // safe at any time
    bool IsConnected() const { return m_session != nullptr; }

    // Adds a parameter, name and value URL-encoded; a name already present keeps its first value.
    void AddParam(const QString& Key, const QString& Value);
    void Clear();
    const QList<Parameter>& Params() const { return m_params; }

    // Sends one request for Address (the path after the server, from "/") with the verb POSTorGET
    // and every parameter: in the address after "?" when the verb contains GET, otherwise as the
    // body (with the form content type when the verb contains POST). Result gets the body as read,
    // or HTML2Text of it with AsPlainText (which may throw CVInvalidArgument). False only when the
    // request could not be sent or no answer came; a body cut short is returned as far as it came.
    bool Execute(const QString& Address, QString& Result, const QString& POSTorGET, bool AsPlainText);

    // How the last Execute's transfer ended, for callers that need a whole, successful response
    // (Execute itself, like the platform call it stands for, returns error pages and cut bodies).
    struct Transfer {
        enum class End { Complete, Cut, Stalled, TooManyRedirects, HeadersTooLarge, Failed };
        End end = End::Failed;
        int status = 0;        // HTTP status, 0 when none came
        qint64 announced = -1; // Content-Length, -1 when the server gave none
        qint64 received = 0;   // body bytes that arrived
        QString detail;        // libcurl's own words, for the unexpected cases
    };
    const Transfer& LastTransfer() const { return m_transfer; }

    // A transfer that moves less than a byte a second for this long is cut off; 60 by default.
    void SetStallSeconds(int seconds);
    static constexpr int DefaultStallSeconds = 60;

    // The page as plain text; see class HTML2Text.
    QString HTML2Text(const QString& HTMLString, const QString& SaveAsFile);

    // ASCII letters and digits stay, a blank becomes "+", every other character "%" and the two
    // hexadecimal digits of its Windows-1252 code ("?" for characters outside the code page).
    static QString UrlEncode(const QString& text);

private:
    QString BuildUrl(const QString& address) const;
    void NoteTransfer(qint64 received);

    std::unique_ptr<CVCurlSession> m_session;
    QString m_serverUrl; // scheme, host and port
    QList<Parameter> m_params;
    Transfer m_transfer;
    int m_stallSeconds = DefaultStallSeconds;
};
