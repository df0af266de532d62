#include "HTML2TextCommand.h"

#include "CVInvalidArgument.h"
#include "HTML2Text.h"
#include "codepage/Windows1252.h"

#include <QFile>

namespace {
const char kProgram[] = "provalto-html2text";
}

void HTML2TextCommand::PrintUsage(QTextStream& stream) {
    stream << "Usage: " << kProgram << " [FILE]\n"
           << "Converts an HTML page (Windows-1252) to the plain text the quiz importer reads and\n"
           << "writes it to standard output. Without FILE, or with -, the page is read from\n"
           << "standard input. Lines of the text end with CR LF.\n\n"
           << "Options:\n"
           << "  -h, --help  show this help and exit\n\n"
           << "Exit status: 0 on success, 1 on bad usage, an unreadable file or a numeric\n"
           << "character entity outside 0-255.\n";
}

int HTML2TextCommand::Fail(QTextStream& err, const QString& message) {
    err << kProgram << ": " << message << '\n';
    err.flush();
    return 1;
}

int HTML2TextCommand::Run(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err) {
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && (argument == QLatin1String("-h") || argument == QLatin1String("--help"))) {
            PrintUsage(out);
            out.flush();
            return 0;
        }
        if (!optionsEnded && argument == QLatin1String("--"))
            optionsEnded = true;
        else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-"))
            return Fail(err, QStringLiteral("unknown option %1 (try --help)").arg(argument));
        else
            files.append(argument);
    }
    if (files.size() > 1)
        return Fail(err, QStringLiteral("one FILE at the most (try --help)"));

    const bool fromInput = files.isEmpty() || files.first() == QLatin1String("-");
    const QString source = fromInput ? QStringLiteral("standard input") : files.first();
    QByteArray page;
    if (fromInput) {
        page = in.readAll();
    } else {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            return Fail(err, QStringLiteral("cannot read %1: %2").arg(source, file.errorString()));
        page = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return Fail(err, QStringLiteral("cannot read %1: %2").arg(source, file.errorString()));
    }

    try {
        out << HTML2Text().Convert(Windows1252::FromAnsi(page));
    } catch (const CVInvalidArgument& e) {
        return Fail(err, QStringLiteral("%1: %2").arg(source, e.Detail()));
    }
    out.flush();
    return 0;
}
