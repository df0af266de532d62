/*
 * Tests CVDownloadRequest and CVGlobal::LeggiURL. A request object is first given a host with
 * Connect, optionally together with a proxy. It then collects URL-encoded parameters with
 * AddParam, sends one request per Execute, and reports how the last transfer ended through
 * LastTransfer. Most cases run against LocalHttpServer, which records what it receives and replies
 * with scripted pieces. Results arrive as a QString with one character per byte, and
 * Windows1252::ToAnsi turns them back into bytes for comparison.
 */
#include "LocalHttpServer.h"
#include "codepage/Windows1252.h"
#include "util/CVDownloadRequest.h"
#include "util/CVGlobal.h"
#include "util/CVInvalidArgument.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Request = LocalHttpServer::Request;
using Reply = LocalHttpServer::Reply;

// The proxy settings of the environment must not reroute the requests to the local server.
class CVDownloadRequestTest : public ::testing::Test {
protected:
    // Runs before every TEST_F here. The environment-proxy test sets http_proxy again itself.
    void SetUp() override {
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
    }

    // One request of `verb` for `address` to the server, by a fresh object.
    static bool Fetch(const LocalHttpServer& server, const QString& address, QString& result,
                      const QString& verb = "GET", bool plain = false) {
        // A fresh object each time, so no connection carries over between calls.
        CVDownloadRequest request;
        EXPECT_TRUE(request.Connect(server.Address()));
        return request.Execute(address, result, verb, plain);
    }
};

QByteArray EveryByte(int size) {
    QByteArray bytes;
    // Byte values repeat 0..255, so zero bytes and high bytes must both survive a transfer.
    for (int i = 0; i < size; ++i)
        bytes.append(char(i % 256));
    return bytes;
}

// Letters and digits stay as they are, and a space becomes '+'. Everything else becomes %XX of its
// Windows-1252 byte, in upper-case hex. A character outside the code page is sent as '?', which is
// %3F.
TEST(UrlEncodeTest, KeepsLettersAndDigitsAndEncodesTheRest) {
    const struct {
        QString text;
        QString encoded;
    } cases[] = {
        {"a b", "a+b"},
        {"x&y=1", "x%26y%3D1"},
        {"-._*", "%2D%2E%5F%2A"},
        {"Az09", "Az09"},
        {QString(QChar(9)), "%09"},
        {QString::fromUtf8("è€"), "%E8%80"}, // Windows-1252 codes
        {QString::fromUtf8("☃"), "%3F"},     // outside the code page
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVDownloadRequest::UrlEncode(c.text), c.encoded) << c.text.toStdString();
}

TEST(AddParamTest, StoresEncodedPairsInOrderAndKeepsTheFirstValueOfAName) {
    CVDownloadRequest request;
    // Names and values are stored already encoded.
    request.AddParam("a b", "x&y=1");
    request.AddParam("c", "1");
    // A repeated name is ignored: the first value stays and the count stays at 2.
    request.AddParam("a b", "second");
    ASSERT_EQ(request.Params().size(), 2);
    EXPECT_EQ(request.Params().at(0), CVDownloadRequest::Parameter("a+b", "x%26y%3D1"));
    EXPECT_EQ(request.Params().at(1), CVDownloadRequest::Parameter("c", "1"));
    request.Clear();
    EXPECT_TRUE(request.Params().isEmpty());
}

// The verb decides where the parameters go and whether the form content type is sent.
TEST_F(CVDownloadRequestTest, TheVerbPlacesTheParametersAndTheContentType) {
    // The verb is matched regardless of case. GET moves the parameters into the query. POST puts
    // them in the body with the form content type. PUT sends the same body with no content type.
    // No Expect header is sent in any case.
    const struct {
        QString verb;
        QByteArray method, target, body, contentType;
    } cases[] = {
        {"get", "GET", "/f.php?a=1&b=2", "", ""},
        {"POST", "POST", "/f.php", "a=1&b=2", "application/x-www-form-urlencoded"},
        {"put", "PUT", "/f.php", "a=1&b=2", ""},
    };
    for (const auto& c : cases) {
        LocalHttpServer server;
        CVDownloadRequest request;
        ASSERT_TRUE(request.Connect(server.Address()));
        request.AddParam("a", "1");
        request.AddParam("b", "2");
        QString result;
        ASSERT_TRUE(request.Execute("/f.php", result, c.verb, false));
        EXPECT_EQ(result, "ok");
        const Request seen = server.Requests().value(0);
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.target, c.target);
        EXPECT_EQ(seen.version, "HTTP/1.1");
        EXPECT_EQ(seen.body, c.body);
        EXPECT_EQ(seen.headers.value("content-type"), c.contentType) << c.verb.toStdString();
        EXPECT_FALSE(seen.headers.contains("expect"));
    }
}

TEST_F(CVDownloadRequestTest, AnAddressCannotLeaveThePathOfTheServer) {
    LocalHttpServer server;
    QString result;
    ASSERT_TRUE(Fetch(server, "@other.example/x y\r\nX-Evil: 1", result));
    const Request seen = server.Requests().value(0);
    // The address is treated as a path. The space and CR LF are percent-encoded, so they cannot
    // start a new header line, and the leading '@' stays inside the path. The Host header stays
    // that of the server.
    EXPECT_EQ(seen.target, "/@other.example/x%20y%0D%0AX-Evil:%201");
    EXPECT_EQ(seen.headers.value("host"), server.Address().toLatin1());
    EXPECT_FALSE(seen.headers.contains("x-evil"));
}

TEST_F(CVDownloadRequestTest, AVerbThatIsNotATokenIsNotSent) {
    LocalHttpServer server;
    QString result = "stale";
    // A verb containing spaces or line breaks is refused before anything is sent, and the result
    // is emptied.
    EXPECT_FALSE(Fetch(server, "/", result, "GET / HTTP/1.0\r\nX:"));
    EXPECT_TRUE(result.isEmpty());
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(CVDownloadRequestTest, ABodyArrivingInPiecesComesBackWholeByteForByte) {
    const QByteArray body = EveryByte(2500);
    LocalHttpServer server([&](const Request&) {
        const QByteArray whole = LocalHttpServer::Response(200, body);
        const qsizetype head = whole.size() - body.size();
        // The 2500-byte body arrives as the headers plus 1024 bytes, then 1024 bytes, then the
        // last 452 bytes.
        return Reply{{whole.left(head + 1024), whole.mid(head + 1024, 1024), whole.mid(head + 2048)}, false};
    });
    QString result;
    ASSERT_TRUE(Fetch(server, "/big", result));
    // One character per byte, so all 2500 bytes are there.
    EXPECT_EQ(result.size(), 2500);
    EXPECT_EQ(Windows1252::ToAnsi(result), body);
}

// Without parameters the address goes unchanged (no "?", no body), and one object keeps its
// connection open from request to request.
TEST_F(CVDownloadRequestTest, RequestsOfOneObjectShareOneConnection) {
    LocalHttpServer server;
    CVDownloadRequest request;
    ASSERT_TRUE(request.Connect(server.Address()));
    QString result;
    ASSERT_TRUE(request.Execute("/dir/page.html", result, "GET", false));
    ASSERT_TRUE(request.Execute("/form", result, "POST", false));
    ASSERT_TRUE(request.Execute("/three", result, "GET", false));
    const QList<Request> seen = server.Requests();
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen.at(0).target, "/dir/page.html");
    EXPECT_EQ(seen.at(1).target, "/form");
    // A POST without parameters sends an empty body.
    EXPECT_TRUE(seen.at(1).body.isEmpty());
    EXPECT_EQ(seen.at(2).method, "GET");
    // Three requests went over a single accepted connection.
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(CVDownloadRequestTest, AServerErrorPageIsABodyLikeAnyOther) {
    LocalHttpServer server(LocalHttpServer::Answering(404, "missing"));
    QString result;
    // A 404 still counts as sent, and its page is the result.
    EXPECT_TRUE(Fetch(server, "/nothing", result));
    EXPECT_EQ(result, "missing");
}

TEST_F(CVDownloadRequestTest, PlainTextConvertsTheBody) {
    LocalHttpServer server(LocalHttpServer::Answering(200, "<html><body>Hello <b>world</b></body></html>"));
    QString result;
    // plain=true converts the HTML to its text.
    ASSERT_TRUE(Fetch(server, "/", result, "GET", true));
    EXPECT_EQ(result, "Hello world");
}

TEST_F(CVDownloadRequestTest, APageTheConverterRefusesReachesTheCaller) {
    LocalHttpServer server(LocalHttpServer::Answering(200, "<body>&#12354;</body>"));
    QString result;
    // The converter's exception passes through Execute, and the result is left empty.
    EXPECT_THROW(Fetch(server, "/", result, "GET", true), CVInvalidArgument);
    EXPECT_TRUE(result.isEmpty());
}

TEST_F(CVDownloadRequestTest, ANamedProxyReceivesTheRequest) {
    LocalHttpServer proxy(LocalHttpServer::Answering(200, "via proxy"));
    CVDownloadRequest request;
    ASSERT_TRUE(request.Connect("origin.example", proxy.Address()));
    request.AddParam("q", "1");
    QString result;
    ASSERT_TRUE(request.Execute("/f.php", result, "GET", false));
    EXPECT_EQ(result, "via proxy");
    const Request seen = proxy.Requests().value(0);
    // Through a proxy, the request line carries the absolute URL with the query, and Host names
    // the origin.
    EXPECT_EQ(seen.target, "http://origin.example/f.php?q=1");
    EXPECT_EQ(seen.headers.value("host"), "origin.example");
}

TEST_F(CVDownloadRequestTest, WithoutAProxyNameTheEnvironmentsProxyIsUsed) {
    LocalHttpServer proxy;
    qputenv("http_proxy", ("http://" + proxy.Address()).toLatin1());
    CVDownloadRequest request;
    ASSERT_TRUE(request.Connect("origin.example"));
    QString result;
    const bool sent = request.Execute("/env", result, "GET", false);
    // Unset before the assertions, so that a failing ASSERT cannot leave the proxy set for later
    // tests.
    qunsetenv("http_proxy");
    ASSERT_TRUE(sent);
    EXPECT_EQ(proxy.Requests().value(0).target, "http://origin.example/env");
}

TEST_F(CVDownloadRequestTest, ARefusedConnectionIsNotSent) {
    CVDownloadRequest request;
    // Connect succeeds even though nothing listens on the port; the refusal only shows when
    // Execute runs.
    ASSERT_TRUE(request.Connect(QStringLiteral("127.0.0.1:%1").arg(LocalHttpServer::UnusedPort())));
    request.AddParam("a", "1");
    QString result = "stale";
    EXPECT_FALSE(request.Execute("/f.php", result, "GET", false));
    EXPECT_TRUE(result.isEmpty());
}

TEST_F(CVDownloadRequestTest, AServerThatClosesMidBodyGivesWhatWasRead) {
    const QByteArray part = EveryByte(2000);
    LocalHttpServer server([&](const Request&) {
        // Announces 5000 body bytes, sends 2000 and closes. Execute still returns true with the
        // 2000 bytes it got.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n";
        return Reply{{head + part}, true};
    });
    QString result;
    EXPECT_TRUE(Fetch(server, "/cut", result));
    EXPECT_EQ(Windows1252::ToAnsi(result), part);
}

// Execute hands back error pages and cut bodies as the platform call did; LastTransfer tells the
// callers that need a whole, successful response how the transfer really ended.
TEST_F(CVDownloadRequestTest, LastTransferTellsAWholeAnswerFromACutOneAndGivesTheStatus) {
    using End = CVDownloadRequest::Transfer::End;
    struct Caso {
        QByteArray risposta;
        bool chiudi;
        End fine;
        int stato;
        qint64 annunciati;
        qint64 ricevuti;
    };
    // In order: a whole answer; a whole 404; a body cut at 2000 of 5000 bytes; a body with no
    // Content-Length, read until the close ("until the close" is 15 bytes, announced -1); and
    // headers over 70 KiB, reported as HeadersTooLarge. Execute returns true for all five.
    const std::vector<Caso> casi = {
        {LocalHttpServer::Response(200, "abc"), false, End::Complete, 200, 3, 3},
        {LocalHttpServer::Response(404, "not here"), false, End::Complete, 404, 8, 8},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + EveryByte(2000), true, End::Cut, 200, 5000,
         2000},
        {"HTTP/1.1 200 OK\r\n\r\nuntil the close", true, End::Complete, 200, -1, 15},
        {"HTTP/1.1 200 OK\r\nX-Big: " + QByteArray(70 * 1024, 'x') + "\r\nContent-Length: 2\r\n\r\nok", true,
         End::HeadersTooLarge, 200, -1, 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.risposta.left(40).toStdString());
        LocalHttpServer server([&](const Request&) { return Reply{{caso.risposta}, caso.chiudi}; });
        CVDownloadRequest request;
        ASSERT_TRUE(request.Connect(server.Address()));
        QString result;
        EXPECT_TRUE(request.Execute("/f", result, "GET", false));
        const CVDownloadRequest::Transfer& t = request.LastTransfer();
        EXPECT_EQ(t.end, caso.fine);
        EXPECT_EQ(t.status, caso.stato);
        // Byte counts are not checked once the headers were too large.
        if (caso.fine != End::HeadersTooLarge) {
            EXPECT_EQ(t.announced, caso.annunciati);
            EXPECT_EQ(t.received, caso.ricevuti);
        }
    }
}

TEST_F(CVDownloadRequestTest, AServerThatAnswersNothingIsNotSent) {
    // A connection closed without a single byte makes Execute return false.
    LocalHttpServer server([](const Request&) { return Reply{{}, true}; });
    QString result;
    EXPECT_FALSE(Fetch(server, "/", result));
}

TEST_F(CVDownloadRequestTest, ConnectRefusesMalformedNamesAndExecuteNeedsAConnection) {
    CVDownloadRequest request;
    QString result;
    // Execute refuses to run before any Connect.
    EXPECT_FALSE(request.Execute("/", result, "GET", false));
    for (const QString& name :
         {QString(), QStringLiteral("host/path"), QStringLiteral("user@host"), QStringLiteral("ftp://host"),
          QStringLiteral("host name"), QStringLiteral("host:99999x")}) {
        // Each malformed name is refused and leaves the object unconnected.
        EXPECT_FALSE(request.Connect(name)) << name.toStdString();
        EXPECT_FALSE(request.IsConnected());
    }
    EXPECT_FALSE(request.Connect("origin.example", "proxy example:8080"));
    // An https scheme with an explicit port is accepted.
    EXPECT_TRUE(request.Connect("https://origin.example:8443"));
    request.Disconnect();
    // A second Disconnect does no harm.
    request.Disconnect();
    EXPECT_FALSE(request.IsConnected());
}

TEST_F(CVDownloadRequestTest, LeggiURLReadsTheWholeBodyOrNothing) {
    const QByteArray body = EveryByte(20000);
    LocalHttpServer server(LocalHttpServer::Answering(200, body));
    // LeggiURL returns the whole 20000-byte body and sends this User-Agent.
    EXPECT_EQ(Windows1252::ToAnsi(CVGlobal::LeggiURL("http://" + server.Address() + "/page")), body);
    EXPECT_EQ(server.Requests().value(0).headers.value("user-agent"), "util_CVDownloadRequest_test");
    EXPECT_TRUE(CVGlobal::LeggiURL(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::UnusedPort()))
                    .isEmpty());
    // A file scheme gives nothing, and so does an address with a raw space, which Execute would
    // have encoded.
    EXPECT_TRUE(CVGlobal::LeggiURL("file:///etc/passwd").isEmpty());
    EXPECT_TRUE(CVGlobal::LeggiURL("http://" + server.Address() + "/a b").isEmpty());
}

// An https server whose certificate no authority signed: python3's http.server behind TLS with a
// certificate made here by openssl.
class SelfSignedServer {
public:
    bool Start() {
        const QString openssl = QStandardPaths::findExecutable("openssl");
        const QString python = QStandardPaths::findExecutable("python3");
        if (openssl.isEmpty() || python.isEmpty() || !m_dir.isValid())
            return false;
        const QString cert = m_dir.filePath("cert.pem"), key = m_dir.filePath("key.pem");
        QProcess make; // its chatter stays captured
        make.start(openssl,
                   {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
        if (!make.waitForFinished(60000) || make.exitCode() != 0)
            return false;
        const QString script =
            "import http.server, ssl, sys\n"
            "srv = http.server.HTTPServer(('127.0.0.1', 0), http.server.SimpleHTTPRequestHandler)\n"
            "ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)\n"
            "ctx.load_cert_chain(sys.argv[1], sys.argv[2])\n"
            "srv.socket = ctx.wrap_socket(srv.socket, server_side=True)\n"
            "print(srv.server_address[1], flush=True)\n"
            "srv.serve_forever()\n";
        // SimpleHTTPRequestHandler serves the working directory, so /cert.pem exists on this
        // server.
        m_server.setWorkingDirectory(m_dir.path());
        m_server.start(python, {"-c", script, cert, key});
        // Waits for the printed port. A line that does not parse gives 0, and Start returns false.
        if (!m_server.waitForReadyRead(20000))
            return false;
        m_port = m_server.readLine().trimmed().toUShort();
        return m_port != 0;
    }
    // Kills the Python server, which would otherwise serve forever.
    ~SelfSignedServer() {
        m_server.kill();
        m_server.waitForFinished();
    }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    quint16 m_port = 0;
};

TEST_F(CVDownloadRequestTest, AnHttpsServerWithAnUntrustedCertificateIsRefused) {
    SelfSignedServer server;
    if (!server.Start())
        GTEST_SKIP() << "openssl or python3 missing";
    CVDownloadRequest request;
    ASSERT_TRUE(request.Connect("https://" + server.Address()));
    QString result;
    // An untrusted certificate makes both Execute and LeggiURL come back empty.
    EXPECT_FALSE(request.Execute("/cert.pem", result, "GET", false));
    EXPECT_TRUE(CVGlobal::LeggiURL("https://" + server.Address() + "/cert.pem").isEmpty());
    // The same server over plain http is no TLS peer either.
    EXPECT_TRUE(CVGlobal::LeggiURL("http://" + server.Address() + "/cert.pem").isEmpty());
}

} // namespace
