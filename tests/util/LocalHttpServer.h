#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 for tests, on its own threads. It records every request and
// answers each with what the handler returns; connections stay open until the client closes them
// or a reply asks for the close.
class LocalHttpServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;
        QByteArray version;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        int connection = 0; // which accepted connection carried it, from 1
    };
    struct Reply {
        QList<QByteArray> pieces; // sent one after the other, with a short pause between them
        bool close = false;       // close the connection after the reply
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LocalHttpServer(Handler handler = nullptr);
    ~LocalHttpServer();

    quint16 Port() const { return m_port; }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QList<Request> Requests() const;
    int Connections() const { return m_connections; }

    // A complete response with the given status, body and Content-Length.
    static QByteArray Response(int status, const QByteArray& body);
    // A handler that answers every request with that response.
    static Handler Answering(int status, const QByteArray& body);
    // A port on 127.0.0.1 on which nothing listens.
    static quint16 UnusedPort();

private:
    void AcceptLoop();
    void Serve(int socket, int connection);
    bool ReadRequest(int socket, QByteArray& pending, Request& request);

    Handler m_handler;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    QList<Request> m_requests;
    std::vector<int> m_sockets;
    std::vector<std::thread> m_workers;
    std::thread m_acceptor;
};
