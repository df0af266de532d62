/*
 * Runs a small HTTP server on the loopback address for tests, serving each connection on its own
 * thread. The constructor binds port 0 so the system picks a free port, then starts an accept
 * thread that registers each socket and starts a worker on it. Each worker parses requests with
 * ReadRequest, records them under the mutex, and sends the handler's reply pieces. The destructor
 * stops in a fixed order: listener, acceptor, client sockets, workers.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Port 0 asks the system for any free port. The result is in network byte order.
sockaddr_in Loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Reads back the port the system actually bound, in host byte order.
quint16 BoundPort(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// A single send may write only part of the data, so the loop continues from the offset.
// MSG_NOSIGNAL turns writing to a closed peer into a failed call instead of a SIGPIPE signal.
bool SendAll(int socket, const QByteArray& data) {
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(socket, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

} // namespace

// Without a handler, every request is answered with 200 and "ok". SO_REUSEADDR lets a new server
// bind while older sockets linger. The listen queue holds 16 pending connections.
LocalHttpServer::LocalHttpServer(Handler handler) : m_handler(std::move(handler)) {
    if (!m_handler)
        m_handler = Answering(200, "ok");
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address = Loopback(0);
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(m_listener, 16);
    m_port = BoundPort(m_listener);
    m_acceptor = std::thread([this] { AcceptLoop(); });
}

// The flag is set first so the accept loop does not continue after accept fails. Shutting the
// listener unblocks accept, and joining the acceptor stops new workers from being added. Shutting
// each client socket under the lock unblocks receives, so the worker joins can finish. The sockets
// are closed only after no worker is using them.
LocalHttpServer::~LocalHttpServer() {
    m_stopping = true;
    ::shutdown(m_listener, SHUT_RDWR);
    ::close(m_listener);
    m_acceptor.join();
    {
        std::lock_guard lock(m_mutex);
        for (int socket : m_sockets)
            ::shutdown(socket, SHUT_RDWR);
    }
    for (std::thread& worker : m_workers)
        worker.join();
    for (int socket : m_sockets)
        ::close(socket);
}

// Returns a copy taken under the lock, so workers can keep appending while the caller reads it.
QList<LocalHttpServer::Request> LocalHttpServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// The reason phrase is always "Status", whatever the code. Content-Length lets the client find the
// end of the body on a kept-alive connection.
QByteArray LocalHttpServer::Response(int status, const QByteArray& body) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nContent-Type: text/html\r\n\r\n" + body;
}

LocalHttpServer::Handler LocalHttpServer::Answering(int status, const QByteArray& body) {
    return [status, body](const Request&) { return Reply{{Response(status, body)}, false}; };
}

quint16 LocalHttpServer::UnusedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    const quint16 port = BoundPort(probe);
    ::close(probe);
    return port;
}

// A failed accept, as when the listener is shut, ends the loop. Connection numbers start at 1
// because of the pre-increment.
void LocalHttpServer::AcceptLoop() {
    while (!m_stopping) {
        const int socket = ::accept(m_listener, nullptr, nullptr);
        if (socket < 0)
            return;
        const int connection = ++m_connections;
        std::lock_guard lock(m_mutex);
        m_sockets.push_back(socket);
        m_workers.emplace_back([this, socket, connection] { Serve(socket, connection); });
    }
}

// Bytes read past one request stay in pending for the next one, so pipelined requests are kept.
// The request is reset after each reply so that headers do not carry over. A failed send or a
// reply with close set ends the connection.
void LocalHttpServer::Serve(int socket, int connection) {
    QByteArray pending;
    Request request;
    while (ReadRequest(socket, pending, request)) {
        request.connection = connection;
        {
            std::lock_guard lock(m_mutex);
            m_requests.append(request);
        }
        const Reply reply = m_handler(request);
        bool sent = true;
        for (qsizetype i = 0; i < reply.pieces.size() && sent; ++i) {
            if (i > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            sent = SendAll(socket, reply.pieces.at(i));
        }
        if (!sent || reply.close)
            break;
        request = Request();
    }
    ::shutdown(socket, SHUT_RDWR);
}

// Reads until the blank line that ends the headers. A request line that does not split into three
// parts fails. Headers need a name before the colon and are stored in lower case. The body is
// exactly Content-Length bytes, 0 when absent. For example, "content-length: 5" waits for five
// body bytes and leaves the rest in pending.
bool LocalHttpServer::ReadRequest(int socket, QByteArray& pending, Request& request) {
    auto receive = [&]() {
        char buffer[4096];
        const ssize_t n = ::recv(socket, buffer, sizeof(buffer), 0);
        if (n > 0)
            pending.append(buffer, n);
        return n > 0;
    };
    qsizetype headerEnd;
    while ((headerEnd = pending.indexOf("\r\n\r\n")) < 0)
        if (!receive())
            return false;
    const QList<QByteArray> lines = pending.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3)
        return false;
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    request.version = requestLine.at(2);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                   lines.at(i).mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    pending.remove(0, headerEnd + 4);
    while (pending.size() < length)
        if (!receive())
            return false;
    request.body = pending.left(length);
    pending.remove(0, length);
    return true;
}
