/*
 * Runs the command-line converter. Run scans the arguments for help, options and at most one file
 * operand. It then reads the page bytes from the file or from the input device and decodes them
 * from Windows-1252. Finally it writes the HTML2Text conversion to out. Every failure goes through
 * Fail, which prefixes the program name, flushes err and yields status 1.
 */
#include "HTML2TextCommand.h"

#include "CVInvalidArgument.h"
#include "HTML2Text.h"
#include "codepage/Windows1252.h"

#include <QFile>

namespace {
// This name begins both the usage line and every error message.
const char kProgram[] = "provalto-html2text";
}

void HTML2TextCommand::PrintUsage(QTextStream& stream) {
    stream << "Uso: " << kProgram << " [FILE]\n"
           << QStringLiteral("Converte una pagina HTML (Windows-1252) nel testo semplice che legge "
                             "l'importazione dei quiz\n"
                             "e lo scrive sull'output standard. Senza FILE, o con -, la pagina è letta "
                             "dall'input\n"
                             "standard. Le righe del testo finiscono con CR LF.\n\n"
                             "Opzioni:\n"
                             "  -h, --help  mostra questo aiuto ed esce\n\n"
                             "Stato di uscita: 0 se riesce, 1 per un uso errato, un file illeggibile o "
                             "un riferimento\n"
                             "numerico a un carattere fuori da 0-255.\n");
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
        // Help is honoured anywhere before "--", even after other arguments, and wins with status
        // 0.
        if (!optionsEnded && (argument == QLatin1String("-h") || argument == QLatin1String("--help"))) {
            PrintUsage(out);
            out.flush();
            return 0;
        }
        // After "--", every argument, including one starting with "-", is taken as a file name.
        if (!optionsEnded && argument == QLatin1String("--"))
            optionsEnded = true;
        else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-"))
            return Fail(err, QStringLiteral("opzione sconosciuta %1 (provare --help)").arg(argument));
        else
            files.append(argument);
    }
    // A lone "-" counts as a file here, so "- x" is refused as well.
    if (files.size() > 1)
        return Fail(err, QStringLiteral("al massimo un FILE (provare --help)"));

    const bool fromInput = files.isEmpty() || files.first() == QLatin1String("-");
    const QString source = fromInput ? QStringLiteral("input standard") : files.first();
    QByteArray page;
    if (fromInput) {
        page = in.readAll();
    } else {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            return Fail(err, QStringLiteral("impossibile leggere %1: %2").arg(source, file.errorString()));
        page = file.readAll();
        // A read error after a successful open is still reported as an unreadable file.
        if (file.error() != QFileDevice::NoError)
            return Fail(err, QStringLiteral("impossibile leggere %1: %2").arg(source, file.errorString()));
    }

    try {
        // No file path is passed, so nothing is saved. A numeric entity outside the code page
        // throws before anything reaches out.
        out << HTML2Text().Convert(Windows1252::FromAnsi(page));
    } catch (const CVInvalidArgument& e) {
        // The message shows the source and the Detail text, such as the offending entity, not the
        // generic Description.
        return Fail(err, QStringLiteral("%1: %2").arg(source, e.Detail()));
    }
    out.flush();
    return 0;
}
