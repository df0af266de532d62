/*
 * Builds a synthetic HTML page of a requested size and times HTML2Text converting it at four
 * sizes, against the w3m command dumping the same bytes at 500 KB. MakePage supplies the input to
 * both. ConvertPage decodes the page from Windows-1252 once, outside the loop, so only the
 * conversion is timed. W3mDump writes the page to a temporary file and times a full process start
 * and run on each iteration. Both report throughput from the requested size.
 */
#include "codepage/Windows1252.h"
#include "util/HTML2Text.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A page that looks like a listing of an examining body's site: a head with a script and styles,
// then sections of paragraphs with entities, tables of short and long rows, lists, comments and a
// form, repeated up to the wanted size.
QByteArray MakePage(qsizetype bytes) {
    QByteArray page =
        "<html><head><title>Bandi e graduatorie &ndash; Ente Esempio</title>\r\n"
        "<script type=\"text/javascript\">function apri(u) { window.open(u, '_blank'); }</script>\r\n"
        "<style>td { padding: 2px }</style></head>\r\n<body bgcolor=\"#ffffff\">\r\n";
    int section = 0;
    // Whole sections are appended until the size is reached, so the page passes the target by less
    // than one section plus the closing tags.
    while (page.size() < bytes) {
        ++section;
        const QByteArray n = QByteArray::number(section);
        page += "<!-- sezione " + n + " -->\r\n<h2>Sezione " + n + "</h2>\r\n";
        page +=
            "<p>Il concorso per l&#39;anno " + n +
            " prevede prove di cultura generale, test attitudinali e professionali. "
            "Le domande &egrave; possibile presentarle entro il termine &ndash; "
            "vedi l&rsquo;avviso &amp; il bando.<br>\r\nUlteriori informazioni &laquo;qui&raquo;.</p>\r\n";
        page += "<table border=\"1\" width=\"100%\">\r\n";
        for (int row = 0; row < 8; ++row)
            page += "<tr><td>Quesito " + QByteArray::number(row) + "</td><td><a href=\"/q" + n +
                    ".pdf\">Archivio_CulturaGenerale.pdf</a></td><td>124&nbsp;KB</td></tr>\r\n";
        // A 2,100-byte run of 'x' whose byte 10 becomes a space: one 10-letter word, then a single
        // word of 2,089 letters.
        page += "<tr><td colspan=\"3\">" + QByteArray(2100, 'x').replace(10, 1, " ") +
                "</td></tr>\r\n</table>\r\n";
        page += "<ol>\r\n<li>Prima voce</li>\r\n<li>Seconda voce con "
                "<b>grassetto</b></li>\r\n<li>Terza</li>\r\n</ol>\r\n";
        page += "<ul><li>Punto</li><li>Altro punto</li></ul>\r\n";
        page += "<form><select name=\"a\"><option>Uno<option value=\"2\">Due</select></form>\r\n";
        // The script body itself contains markup text ('<p>'), after the form.
        page += "<script>document.write('<p>' + " + n + " + '</p>');</script>\r\n";
    }
    return page + "</body></html>\r\n";
}

void ConvertPage(benchmark::State& state) {
    const QString page = Windows1252::FromAnsi(MakePage(state.range(0)));
    for (auto _ : state) {
        const QString text = HTML2Text().Convert(page);
        benchmark::DoNotOptimize(text.size());
    }
    // Throughput uses the requested size, not the real page length, which is somewhat larger.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// 500 KB against w3m below; 1 MB and 4 MB for the growth per doubling.
BENCHMARK(ConvertPage)
    ->Name("HTML2Text")
    ->Arg(500 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(2048 * 1024)
    ->Arg(4096 * 1024)
    ->Unit(benchmark::kMillisecond);

void W3mDump(benchmark::State& state) {
    const QString w3m = QStandardPaths::findExecutable("w3m");
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    QFile file(path);
    // A missing w3m and a page file that cannot be opened both skip with the same message.
    if (w3m.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("w3m is not installed");
        return;
    }
    file.write(MakePage(state.range(0)));
    file.close();
    for (auto _ : state) {
        QProcess process;
        // -T text/html makes w3m treat the file as HTML, and -I windows-1252 gives it the same
        // charset that HTML2Text gets through FromAnsi.
        process.start(w3m, {"-dump", "-T", "text/html", "-I", "windows-1252", path});
        // -1 waits with no timeout.
        process.waitForFinished(-1);
        benchmark::DoNotOptimize(process.readAllStandardOutput().size());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(W3mDump)->Name("w3m -dump")->Arg(500 * 1024)->Unit(benchmark::kMillisecond);

} // namespace
