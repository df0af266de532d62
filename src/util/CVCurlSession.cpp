/*
 * Wraps one libcurl easy handle. The constructor sets up the library once per process, creates the
 * handle and sets the options all requests share; the header callback reaches this object and the
 * body callback reaches whatever buffer Perform is given. Perform clears the per-request state,
 * runs the transfer, then fills Outcome from libcurl's result, the error buffer, the response code
 * and the announced length. HeaderChunk counts header bytes and stops the transfer past
 * HeaderLimit, and Perform turns that count into the headersTooLarge flag.
 */
#include "CVCurlSession.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr long kConnectTimeoutSeconds = 60;
constexpr long kStallSeconds = 60; // a body that sends nothing for this long is cut off
constexpr long kMaxRedirects = 10;

// The function-local static runs curl_global_init on the first call only; later sessions reuse
// that setup.
void InitLibraryOnce() {
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    Q_UNUSED(init);
}

} // namespace

CVCurlSession::CVCurlSession() {
    InitLibraryOnce();
    m_curl = curl_easy_init();
    // Without a handle no option is set; IsValid reports false and Perform returns false.
    if (!m_curl)
        return;
    // libcurl keeps its own copy of every text option.
    curl_easy_setopt(m_curl, CURLOPT_USERAGENT, AgentName().toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Together with LOW_SPEED_TIME: under one byte a second for kStallSeconds seconds ends the
    // transfer with CURLE_OPERATION_TIMEDOUT.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &CVCurlSession::WriteChunk);
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &CVCurlSession::HeaderChunk);
    // HeaderChunk receives this object so it can add to m_headerBytes; the body target is set per
    // call in Perform instead.
    curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, this);
    // libcurl writes its detailed message here; the array lives inside the object, so it lasts as
    // long as the handle.
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
}

void CVCurlSession::SetStallSeconds(long seconds) {
    if (m_curl)
        curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, seconds);
}

CVCurlSession::~CVCurlSession() {
    if (m_curl)
        curl_easy_cleanup(m_curl);
}

bool CVCurlSession::UseProxy(const QString& proxy) {
    return curl_easy_setopt(m_curl, CURLOPT_PROXY, proxy.toUtf8().constData()) == CURLE_OK;
}

bool CVCurlSession::Perform(QByteArray& body) {
    if (!m_curl)
        return false;
    // The body pointer is set per call, so WriteChunk appends to this call's buffer, after
    // anything already in it.
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &body);
    m_outcome = Outcome();
    m_headerBytes = 0;
    // Cleared so a message left by an earlier request is not reported; an empty buffer falls back
    // to curl_easy_strerror.
    m_errorBuffer[0] = '\0';
    const CURLcode result = curl_easy_perform(m_curl);
    m_outcome.headersTooLarge = m_headerBytes > HeaderLimit;
    m_outcome.code = result;
    m_outcome.message = QString::fromUtf8(m_errorBuffer[0] ? m_errorBuffer : curl_easy_strerror(result));
    // The status stays 0 when no status line arrived.
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &m_outcome.status);
    curl_off_t announced = -1;
    if (curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK)
        m_outcome.announced = announced;
    // A failure after the status line is a body cut short: what arrived is kept.
    return result == CURLE_OK || m_outcome.status > 0;
}

// Without a QCoreApplication the name comes from resolving /proc/self/exe, e.g. "/opt/app/viewer"
// gives "viewer".
QString CVCurlSession::AgentName() {
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).completeBaseName();
}

// Counts the header bytes of every response of the request (redirects included); returning less
// than was given makes libcurl stop the transfer.
size_t CVCurlSession::HeaderChunk(char* data, size_t size, size_t count, void* target) {
    Q_UNUSED(data);
    auto* session = static_cast<CVCurlSession*>(target);
    const size_t bytes = size * count;
    session->m_headerBytes += static_cast<qint64>(bytes);
    // Example: with HeaderLimit 65536, a chunk that brings the running total to 65540 returns 0,
    // and Perform then sets headersTooLarge.
    return session->m_headerBytes > HeaderLimit ? 0 : bytes;
}

// target is the QByteArray that Perform set as CURLOPT_WRITEDATA; returning the full count keeps
// the transfer going.
size_t CVCurlSession::WriteChunk(char* data, size_t size, size_t count, void* target) {
    const size_t bytes = size * count;
    static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(bytes));
    return bytes;
}
