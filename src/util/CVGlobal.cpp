/*
 * Process-wide helpers built around one current object: gCurrent points to the object most
 * recently constructed or passed to InitCorvalis, and the destructor clears it only when it points
 * to itself. The string helpers take positions from 1 and convert them to QString's indexes from
 * 0. Clipboard calls quietly do nothing without a GUI application. LeggiURL makes a throwaway
 * CVCurlSession per call and returns the body only when the address is a plain http or https URL.
 */
#include "CVGlobal.h"

#include "CVCurlSession.h"
#include "CVInvalidArgument.h"
#include "codepage/Windows1252.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

CVGlobal* gCurrent = nullptr;

QClipboard* Clipboard() {
    // The clipboard needs a GUI application; command-line tools have none.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard();
}

// Position (from 1) of `what` in `text` from position `start`, 0 when absent.
qsizetype Find(const QString& text, const QString& what, qsizetype start, Qt::CaseSensitivity cs) {
    // indexOf gives -1 when absent, so +1 yields 0. Example: Find("abcabc", "c", 4) searches from
    // index 3, finds 5 and returns 6.
    return text.indexOf(what, start - 1, cs) + 1;
}

} // namespace

CVGlobal::CVGlobal() {
    InitCorvalis();
}

CVGlobal::~CVGlobal() {
    // Destroying an object that is not current leaves the current one in place.
    if (gCurrent == this)
        gCurrent = nullptr;
}

CVGlobal* CVGlobal::Current() {
    return gCurrent;
}

void CVGlobal::InitCorvalis() {
    gCurrent = this;
}

QString CVGlobal::ProgramFolder() const {
    // A folder set with SetProgramFolder wins; without a QCoreApplication the executable's folder
    // comes from /proc/self/exe.
    if (!m_programFolder.isEmpty())
        return m_programFolder;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

void CVGlobal::SetProgramFolder(const QString& folder) {
    m_programFolder = folder;
}

QString CVGlobal::BuildWorkPath(const QString& Subdir) const {
    return ProgramFolder() + QLatin1Char('/') + Subdir;
}

bool CVGlobal::CVIniziaCon(const QString& Stringa, const QString& Con) {
    return Stringa.startsWith(Con, Qt::CaseInsensitive);
}

bool CVGlobal::CVFinisceCon(const QString& Stringa, const QString& Con) {
    return Stringa.endsWith(Con, Qt::CaseInsensitive);
}

QString CVGlobal::CVSubStr(const QString& Stringa, qint32 Inizio, qint32 Fine) {
    // Example: CVSubStr("abcdef", 2, 4) is mid(1, 3) = "bcd"; Fine = 1 with Inizio = 2 gives
    // length 0 and "". mid stops at the text's end.
    if (Inizio < 1 || qint64(Fine) < qint64(Inizio) - 1)
        throw CVInvalidArgument(QStringLiteral("CVSubStr(%1, %2)").arg(Inizio).arg(Fine));
    return Stringa.mid(Inizio - 1, qsizetype(Fine) - Inizio + 1);
}

QString CVGlobal::CVDelimitedStr(const QString& Stringa, const QString& LeftBound, const QString& RightBound,
                                 bool CaseSensitive) {
    const Qt::CaseSensitivity cs = CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Example: "a[bc]d" with "[" and "]": a = 2, s = 3, b = 5, giving mid(2, 2) = "bc".
    const qsizetype a = LeftBound.isEmpty() ? 1 : Find(Stringa, LeftBound, 1, cs);
    if (a == 0)
        return QString();
    const qsizetype s = a + LeftBound.size();
    // An empty right bound stands one past the last character, so mid runs to the end.
    const qsizetype b = RightBound.isEmpty() ? Stringa.size() + 1 : Find(Stringa, RightBound, s, cs);
    if (b == 0)
        return QString();
    return Stringa.mid(s - 1, b - s);
}

void CVGlobal::CopiaInClipboard(const QString& text) {
    if (QClipboard* clipboard = Clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

QString CVGlobal::LeggiClipboard() {
    QClipboard* clipboard = Clipboard();
    return clipboard ? clipboard->text() : QString();
}

bool CVGlobal::FSEnsureFolder(const QString& Path) {
    if (QFileInfo(Path).isDir())
        return true;
    QString normalised = Path;
    // Example: "/a/b" splits into "", "a", "b"; the empty first piece is skipped and "/a" then
    // "/a/b" are created.
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList pieces = normalised.split(QLatin1Char('/'));
    QString running;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        running = i == 0 ? pieces.at(0) : running + QLatin1Char('/') + pieces.at(i);
        if (!running.isEmpty() && !QFileInfo(running).isDir())
            QDir().mkdir(running); // a failure shows in the final check
    }
    return QFileInfo(normalised).isDir();
}

QString CVGlobal::CVStripNullTerminator(const QString& szInput) {
    const qsizetype nul = szInput.indexOf(QChar(0));
    if (nul < 0)
        throw CVInvalidArgument(QStringLiteral("CVStripNullTerminator: no NUL character"));
    qsizetype end = nul;
    // Example: "abc  " followed by NUL and "xyz" gives "abc".
    while (end > 0 && szInput.at(end - 1) == QLatin1Char(' '))
        --end;
    return szInput.left(end);
}

QString CVGlobal::NomeServerDaURL(const QString& URL) {
    return CVDelimitedStr(URL, QStringLiteral("http://"), QStringLiteral("/"), false);
}

QString CVGlobal::PathRisorsaDaURL(const QString& URL) {
    QString rest = URL;
    rest.remove(QStringLiteral("http://"), Qt::CaseInsensitive);
    return QLatin1Char('/') + CVDelimitedStr(rest, QStringLiteral("/"), QString(), false);
}

QString CVGlobal::LeggiURL(const QString& URL) {
    // Only a plain address goes to libcurl: no blanks or control characters that could smuggle
    // anything into the request line.
    static const QRegularExpression address(QStringLiteral("^https?://[\\x21-\\x7e]+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!address.match(URL).hasMatch())
        return QString();
    // A new session per call, so no connection is kept between calls.
    CVCurlSession session;
    if (!session.IsValid())
        return QString();
    curl_easy_setopt(session.Handle(), CURLOPT_URL, URL.toLatin1().constData());
    QByteArray body;
    // Perform is true once a status line came, so error pages and cut bodies are returned as text
    // too.
    if (!session.Perform(body))
        return QString();
    return Windows1252::FromAnsi(body);
}
