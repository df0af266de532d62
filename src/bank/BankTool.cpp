/*
 * Runs the three bank commands behind one entry point. Run keeps the two streams, picks the
 * command by the first argument and hands the rest to Convert or Check. Every error goes through
 * Fail, which prints it prefixed by the program name and yields status 1. Convert reads a whole
 * file as lines, maps each line through the bank codec and writes the result atomically. Check
 * delegates to BankChecker and prints its problems, summary and count. Run must be the first call,
 * because the other methods write through the stream pointers it sets.
 */
#include "BankTool.h"

#include "AnsiText.h"
#include "BankChecker.h"
#include "Edizione.h"
#include "ModEncoding.h"

#include <QFileInfo>

namespace {

// Prefix of every line written to the error stream, by Fail and by the kept-encoded messages of
// Convert.
const QLatin1String kProgram("provalto-bank");

// Why a file cannot be read, in the user's words (the system's own texts are not Italian).
QString ReadFailure(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("file inesistente");
    if (info.isDir())
        return QStringLiteral("è una cartella");
    return QStringLiteral("file non leggibile");
}

QString WriteFailure(const QString& path) {
    // The containing folder is checked before the target itself, so a missing or read-only folder
    // is reported instead of the generic write error.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return QStringLiteral("la cartella %1 non esiste").arg(folder.filePath());
    if (!folder.isWritable())
        return QStringLiteral("la cartella %1 non è scrivibile").arg(folder.filePath());
    if (QFileInfo(path).isDir())
        return QStringLiteral("è una cartella");
    return QStringLiteral("errore di scrittura (disco pieno?)");
}

} // namespace

QString BankTool::Usage() {
    return QStringLiteral(
               "Uso:\n"
               "  provalto-bank encode CHIARO DATI   prepara un file dati da una banca in chiaro\n"
               "  provalto-bank decode DATI CHIARO   riporta un file dati a una banca in chiaro\n"
               "  provalto-bank check [--topics N] FILE\n"
               "                                     elenca per riga i problemi di una banca (in chiaro o\n"
               "                                     codificata) e la riassume; N è il numero di argomenti\n"
               "                                     atteso (predefinito %1, 0 = qualsiasi). Righe vuote e\n"
               "                                     commenti (#, ;, ', //) non sono problemi\n"
               "  provalto-bank --help               mostra questo aiuto\n"
               "Stato di uscita: 0 se tutto va bene, 1 per argomenti errati, un file illeggibile, un testo\n"
               "che non sta su una riga (decode) o un problema trovato da check.\n")
        .arg(Edizione::NumeroArgomentiEdizione);
}

int BankTool::Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    // Stored before anything else, since Fail, Convert and Check all write through these pointers.
    m_out = &out;
    m_err = &err;
    if (args.isEmpty())
        return Fail(QStringLiteral("nessun comando; provare --help"));
    const QString command = args.first();
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        *m_out << Usage();
        m_out->flush();
        return 0;
    }
    if (command == QLatin1String("encode"))
        return Convert(args.mid(1), true);
    if (command == QLatin1String("decode"))
        return Convert(args.mid(1), false);
    if (command == QLatin1String("check"))
        return Check(args.mid(1));
    return Fail(QStringLiteral("comando sconosciuto \"%1\"; provare --help").arg(command));
}

int BankTool::Convert(const QStringList& args, bool encode) {
    const QString name = encode ? QStringLiteral("encode") : QStringLiteral("decode");
    if (args.size() != 2)
        return Fail(QStringLiteral("%1 richiede due nomi di file; provare --help").arg(name));
    QStringList lines;
    if (!AnsiText::ReadLines(args.at(0), lines))
        return Fail(QStringLiteral("impossibile leggere %1: %2").arg(args.at(0), ReadFailure(args.at(0))));
    // Messages for lines whose decoded text would hold a CR or LF; those lines are written still
    // encoded, and the messages are printed only after the write has succeeded.
    QStringList keptEncoded;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString& line = lines[i];
        bool lineBreak = false;
        // Each line is replaced in place; encoding never sets lineBreak, so only decode can
        // produce messages. The message uses i + 1, the line number a user sees.
        line = encode ? ModEncoding::EncodeBankLine(line) : ModEncoding::DecodeBankLine(line, &lineBreak);
        if (lineBreak)
            keptEncoded << QStringLiteral("riga %1: il testo decodificato contiene un a capo (CR o LF); "
                                          "resta codificato")
                               .arg(i + 1);
    }
    if (!AnsiText::WriteLinesAtomic(args.at(1), lines))
        return Fail(QStringLiteral("impossibile scrivere %1: %2").arg(args.at(1), WriteFailure(args.at(1))));
    for (const QString& message : keptEncoded)
        *m_err << kProgram << ": " << message << '\n';
    m_err->flush();
    // A successful write that kept any line encoded still ends with status 1.
    return keptEncoded.isEmpty() ? 0 : 1;
}

int BankTool::Check(const QStringList& args) {
    int expectedTopics = Edizione::NumeroArgomentiEdizione;
    QStringList rest = args;
    // --topics is recognised only as the first argument and needs a value after it. For example,
    // "check --topics 0 bank.txt" accepts any number of topics, while a lone "--topics" is taken
    // as the file name.
    if (rest.size() >= 2 && rest.first() == QLatin1String("--topics")) {
        bool ok = false;
        expectedTopics = rest.at(1).toInt(&ok);
        if (!ok || expectedTopics < 0)
            return Fail(QStringLiteral("--topics richiede un numero maggiore o uguale a 0"));
        rest = rest.mid(2);
    }
    if (rest.size() != 1)
        return Fail(QStringLiteral("check richiede un nome di file; provare --help"));
    BankChecker checker(expectedTopics);
    // A false return from BankChecker::Check is reported as a read failure of the file.
    if (!checker.Check(rest.first()))
        return Fail(
            QStringLiteral("impossibile leggere %1: %2").arg(rest.first(), ReadFailure(rest.first())));
    // Problems come first, then the summary lines, then the total; the exit status depends on the
    // problem count alone.
    const QStringList problems = checker.Problems();
    for (const QString& problem : problems)
        *m_out << problem << '\n';
    for (const QString& line : checker.Summary())
        *m_out << line << '\n';
    const auto n = problems.size();
    *m_out << (n == 0 ? QStringLiteral("Nessun problema trovato.")
                      : QStringLiteral("Problemi trovati: %1").arg(n))
           << '\n';
    m_out->flush();
    return n == 0 ? 0 : 1;
}

int BankTool::Fail(const QString& message) {
    *m_err << kProgram << ": " << message << '\n';
    m_err->flush();
    return 1;
}
