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

    // Runs the request set on the handle and appends the body, chunk by chunk as it arrives, to
    // `body`. True when the server answered (a status line arrived), even if the body was cut
    // short; false when the request could not be sent or nothing came back.
    bool Perform(QByteArray& body);

    // The executable's name without extension.
    static QString AgentName();

private:
    static size_t WriteChunk(char* data, size_t size, size_t count, void* target);

    CURL* m_curl = nullptr;
};
