#pragma once

#include <QByteArray>
#include <QString>
#include <curl/curl.h>

// One libcurl easy handle with the settings every request of the library shares: the program's
// name as agent, HTTP/1.1, http and https only, verified TLS, redirects followed as a browser does,
// and the environment's proxy settings unless a proxy is named. Reusing the handle keeps the
// connection to a server alive between requests. Internal to the library.
class CVCurlSession {
public:
    CVCurlSession();
    ~CVCurlSession();
    CVCurlSession(const CVCurlSession&) = delete;
    CVCurlSession& operator=(const CVCurlSession&) = delete;

    bool IsValid() const { return m_curl != nullptr; }
    CURL* Handle() const { return m_curl; }

    // Sends everything through the named proxy ("host:port"); false when libcurl refuses it.
    bool UseProxy(const QString& proxy);

    // How the last Perform ended: libcurl's code and message, the HTTP status (0 when no status
    // line came), the length the server announced (-1 when it announced none) and whether the
    // response headers ran past HeaderLimit.
    struct Outcome {
        CURLcode code = CURLE_OK;
        QString message;
        long status = 0;
        qint64 announced = -1;
        bool headersTooLarge = false;
    };

    // Runs the request set on the handle and appends the body, chunk by chunk as it arrives, to
    // `body`. True when the server answered (a status line arrived), even if the body was cut
    // short; false when the request could not be sent or nothing came back.
    bool Perform(QByteArray& body);
    const Outcome& LastOutcome() const { return m_outcome; }

    // A transfer that moves less than one byte a second for this long is cut off (60 by default).
    void SetStallSeconds(long seconds);

    // Response headers beyond this many bytes end the transfer: no real server sends that much.
    static constexpr qint64 HeaderLimit = 64 * 1024;

    // The executable's name without extension.
    static QString AgentName();

private:
    static size_t WriteChunk(char* data, size_t size, size_t count, void* target);
    static size_t HeaderChunk(char* data, size_t size, size_t count, void* target);

    CURL* m_curl = nullptr;
    Outcome m_outcome;
    qint64 m_headerBytes = 0;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};
