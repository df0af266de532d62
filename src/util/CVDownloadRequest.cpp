#include "CVDownloadRequest.h"

#include "CVCurlSession.h"
#include "HTML2Text.h"
#include "codepage/Windows1252.h"

#include <QRegularExpression>

namespace {

const char kFormContentType[] = "Content-Type: application/x-www-form-urlencoded";

// "http://" or "https://" (optional), a host name or bracketed IPv6 address, an optional port.
const QRegularExpression& ServerPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^(?:(https?)://)?([A-Za-z0-9._-]+|\\[[0-9A-Fa-f:.]+\\])(?::([0-9]{1,5}))?/?$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Blanks, controls and non-ASCII characters fail, and so does empty text.
bool IsPrintableAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x21 || c.unicode() > 0x7e)
            return false;
    return !text.isEmpty();
}

// An HTTP method token; anything else could rewrite the request line.
bool IsVerbToken(const QString& verb) {
    // Execute upper-cases the verb first, so "get" passes as "GET".
    static const QRegularExpression token(QStringLiteral("^[A-Z0-9!#$%&'*+.^_`|~-]+$"));
    return token.match(verb).hasMatch();
}

QString HexByte(unsigned char code) {
    static const char digits[] = "0123456789ABCDEF";
    // Example: byte 0x3F gives "%3F"; the high nibble picks the first digit.
    return QStringLiteral("%") + QLatin1Char(digits[code >> 4]) + QLatin1Char(digits[code & 0xF]);
}

// The address as it goes on the request line: from "/", with blanks, controls, 8-bit characters
// and characters URLs do not allow percent-encoded (Windows-1252 codes).
QString SafePath(const QString& address) {
    // '%' is allowed, so escapes already present (and UrlEncode output in a query) pass unchanged
    // instead of being encoded twice.
    static const QString allowed = QStringLiteral("-._~!$&'()*+,;=:@/?%");
    const QByteArray bytes = Windows1252::ToAnsi(address);
    QString path;
    if (!address.startsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    for (const char byte : bytes) {
        const unsigned char code = static_cast<unsigned char>(byte);
        const QChar c = QLatin1Char(byte);
        // The code < 0x80 test keeps Latin-1 letters, which isLetterOrNumber accepts, encoded;
        // e.g. "a b" becomes "/a%20b".
        if (code < 0x80 && (c.isLetterOrNumber() || allowed.contains(c)))
            path += c;
        else
            path += HexByte(code);
    }
    return path;
}

// Frees the list when Execute's scope ends, after the handle has been told to forget it.
struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    void Add(const char* header) { list = curl_slist_append(list, header); }
};

} // namespace

CVDownloadRequest::CVDownloadRequest() {
    Clear();
}

CVDownloadRequest::~CVDownloadRequest() {
    Disconnect();
}

bool CVDownloadRequest::Connect(const QString& ServerName, const QString& ProxyName) {
    // The old session goes first, so any failure below leaves the object disconnected.
    Disconnect();
    const QRegularExpressionMatch server = ServerPattern().match(ServerName);
    if (!server.hasMatch() || (!ProxyName.isEmpty() && !IsPrintableAscii(ProxyName)))
        return false;
    m_session = std::make_unique<CVCurlSession>();
    // A handle that could not be made or a proxy libcurl refuses drops the new session again.
    if (!m_session->IsValid() || (!ProxyName.isEmpty() && !m_session->UseProxy(ProxyName))) {
        Disconnect();
        return false;
    }
    // A stall time set before Connect is applied to the new session here.
    m_session->SetStallSeconds(m_stallSeconds);
    const QString scheme =
        server.captured(1).isEmpty() ? QStringLiteral("http") : server.captured(1).toLower();
    m_serverUrl = scheme + QStringLiteral("://") + server.captured(2);
    if (!server.captured(3).isEmpty())
        m_serverUrl += QLatin1Char(':') + server.captured(3);
    return true;
}

void CVDownloadRequest::SetStallSeconds(int seconds) {
    m_stallSeconds = seconds;
    if (m_session)
        m_session->SetStallSeconds(seconds);
}

void CVDownloadRequest::Disconnect() {
    m_session.reset();
    m_serverUrl.clear();
}

void CVDownloadRequest::AddParam(const QString& Key, const QString& Value) {
    const QString name = UrlEncode(Key);
    // Names are compared after encoding, so a repeated name keeps its first value.
    for (const Parameter& p : m_params)
        if (p.first == name)
            return;
    m_params.append(Parameter(name, UrlEncode(Value)));
}

void CVDownloadRequest::Clear() {
    m_params.clear();
}

// Example: "a&b c" gives "a%26b+c"; characters outside the code page arrive as '?' and become
// "%3F".
QString CVDownloadRequest::UrlEncode(const QString& text) {
    const QByteArray bytes = Windows1252::ToAnsi(text);
    QString out;
    out.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const unsigned char code = static_cast<unsigned char>(byte);
        if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'))
            out += QLatin1Char(byte);
        else if (code == ' ')
            out += QLatin1Char('+');
        else
            out += HexByte(code);
    }
    return out;
}

QString CVDownloadRequest::BuildUrl(const QString& address) const {
    return m_serverUrl + SafePath(address);
}

bool CVDownloadRequest::Execute(const QString& Address, QString& Result, const QString& POSTorGET,
                                bool AsPlainText) {
    Result.clear();
    m_transfer = Transfer();
    QString verb = POSTorGET.toUpper();
    // Substring tests: "GET" and "get" both count as GET; a verb such as "PUT" is neither, so
    // parameters go in the body without a content type.
    const bool isGet = verb.contains(QStringLiteral("GET"));
    const bool isPost = verb.contains(QStringLiteral("POST"));
    // An empty verb leaves isGet false, so the parameters are still sent as a body.
    if (verb.isEmpty())
        verb = QStringLiteral("GET"); // the method a request without a verb gets; its parameters stay a body
    if (!m_session || !IsVerbToken(verb))
        return false;

    QString parameters;
    if (!m_params.isEmpty()) {
        QStringList pairs;
        for (const Parameter& p : m_params)
            pairs.append(p.first + QLatin1Char('=') + p.second);
        // Only GET gets the "?" prefix; for other verbs the joined pairs are the body text.
        parameters = (isGet ? QStringLiteral("?") : QString()) + pairs.join(QLatin1Char('&'));
    }

    CURL* curl = m_session->Handle();
    curl_easy_setopt(curl, CURLOPT_URL,
                     BuildUrl(isGet ? Address + parameters : Address).toLatin1().constData());
    // Resets the method to GET, dropping a body set for an earlier request on the same handle.
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L); // forget the previous request's method and body
    if (!isGet) {
        const QByteArray body = Windows1252::ToAnsi(parameters);
        // The size is set before COPYPOSTFIELDS so libcurl copies exactly that many bytes, and the
        // local array can go.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.constData());
    }
    const bool standardVerb = verb == QLatin1String("GET") || verb == QLatin1String("POST");
    // nullptr clears a custom verb left by an earlier request; for other verbs libcurl copies the
    // string.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, standardVerb ? nullptr : verb.toLatin1().constData());

    // libcurl would add a form content type to any body and may wait for "100 Continue".
    HeaderList headers;
    // A header name with nothing after the colon removes that header; this keeps libcurl's own
    // form type off non-POST bodies.
    headers.Add(isPost ? kFormContentType : "Content-Type:");
    headers.Add("Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);

    QByteArray response;
    const bool answered = m_session->Perform(response);
    // Unset before HeaderList frees the list at the end of scope, so the handle never points at
    // freed memory.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    // Runs even when nothing answered, so LastTransfer also describes failures.
    NoteTransfer(response.size());
    if (!answered)
        return false;
    const QString body = Windows1252::FromAnsi(response);
    Result = AsPlainText ? HTML2Text(body, QString()) : body;
    return true;
}

// The order of the tests matters. A header overflow ends with whatever error the callback causes,
// so it is tested first. A timeout counts as Stalled even after a status arrived. Example:
// CURLE_OK, announced 1000, received 800, status 200 gives Cut; with no Content-Length, CURLE_OK
// alone gives Complete.
void CVDownloadRequest::NoteTransfer(qint64 received) {
    using End = Transfer::End;
    const CVCurlSession::Outcome& outcome = m_session->LastOutcome();
    m_transfer.status = static_cast<int>(outcome.status);
    m_transfer.announced = outcome.announced;
    m_transfer.received = received;
    m_transfer.detail = outcome.message;
    if (outcome.headersTooLarge)
        m_transfer.end = End::HeadersTooLarge;
    else if (outcome.code == CURLE_TOO_MANY_REDIRECTS)
        m_transfer.end = End::TooManyRedirects;
    else if (outcome.code == CURLE_OPERATION_TIMEDOUT)
        m_transfer.end = End::Stalled;
    else if (outcome.code == CURLE_OK && (outcome.announced < 0 || received == outcome.announced))
        m_transfer.end = End::Complete;
    else if (outcome.status > 0)
        m_transfer.end = End::Cut;
    else
        m_transfer.end = End::Failed;
}

QString CVDownloadRequest::HTML2Text(const QString& HTMLString, const QString& SaveAsFile) {
    // The leading :: names the HTML2Text class, which this member's name hides.
    return ::HTML2Text().Convert(HTMLString, SaveAsFile);
}
