// converter.bin: the PDF-to-text converter that the quiz importer runs as
// "converter.bin -nopgbrk SOURCE DESTINATION". It hands its arguments, as a list and without a
// shell, to poppler's pdftotext and ends with its exit status.
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace {

int Uso(QTextStream& out) {
    out << "Usage: converter.bin -nopgbrk SOURCE.pdf DESTINATION.txt\n"
           "Converts a PDF file to text with pdftotext (Debian package poppler-utils); every\n"
           "argument is passed on to it unchanged. Exit status: that of pdftotext, 1 when it\n"
           "cannot be started.\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList argomenti = app.arguments().mid(1);
    if (argomenti == QStringList{QStringLiteral("--help")}) {
        return Uso(out);
    }
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        err << "converter.bin: pdftotext not found; install poppler-utils\n";
        return 1;
    }
    QProcess processo;
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.setInputChannelMode(QProcess::ForwardedInputChannel);
    processo.start(pdftotext, argomenti);
    if (!processo.waitForStarted(-1)) {
        err << "converter.bin: cannot start pdftotext: " << processo.errorString() << '\n';
        return 1;
    }
    processo.waitForFinished(-1);
    if (processo.exitStatus() != QProcess::NormalExit) {
        err << "converter.bin: pdftotext ended abnormally\n";
        return 1;
    }
    return processo.exitCode();
}
