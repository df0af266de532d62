#include "BankTool.h"

#include "AnsiText.h"
#include "BankChecker.h"
#include "Edizione.h"
#include "ModEncoding.h"

#include <QFile>

namespace {
const QLatin1String kProgram("provalto-bank");
}

QString BankTool::Usage() {
    return QStringLiteral(
               "Usage:\n"
               "  provalto-bank encode PLAIN DATA   prepare a data file from a plain bank file\n"
               "  provalto-bank decode DATA PLAIN   turn a data file back into a plain bank file\n"
               "  provalto-bank check [--topics N] FILE\n"
               "                                    list the problems of a plain or encoded bank and sum it "
               "up;\n"
               "                                    N is the number of topics expected (default %1, 0 = "
               "any)\n"
               "  provalto-bank --help              show this help\n"
               "Exit status: 0 on success, 1 on bad input, an unreadable file or a problem found by check.\n")
        .arg(Edizione::NumeroArgomentiEdizione);
}

int BankTool::Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    m_out = &out;
    m_err = &err;
    if (args.isEmpty())
        return Fail(QStringLiteral("no command given; try --help"));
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
    return Fail(QStringLiteral("unknown command \"%1\"; try --help").arg(command));
}

int BankTool::Convert(const QStringList& args, bool encode) {
    const QString name = encode ? QStringLiteral("encode") : QStringLiteral("decode");
    if (args.size() != 2)
        return Fail(QStringLiteral("%1 needs two file names; try --help").arg(name));
    QStringList lines;
    if (!AnsiText::ReadLines(args.at(0), lines))
        return Fail(QStringLiteral("cannot read %1: %2")
                        .arg(args.at(0), QFile(args.at(0)).exists() ? QStringLiteral("not readable")
                                                                    : QStringLiteral("no such file")));
    for (QString& line : lines)
        line = encode ? ModEncoding::EncodeBankLine(line) : ModEncoding::DecodeBankLine(line);
    QString error;
    if (!AnsiText::WriteLinesAtomic(args.at(1), lines, &error))
        return Fail(QStringLiteral("cannot write %1: %2").arg(args.at(1), error));
    return 0;
}

int BankTool::Check(const QStringList& args) {
    int expectedTopics = Edizione::NumeroArgomentiEdizione;
    QStringList rest = args;
    if (rest.size() >= 2 && rest.first() == QLatin1String("--topics")) {
        bool ok = false;
        expectedTopics = rest.at(1).toInt(&ok);
        if (!ok || expectedTopics < 0)
            return Fail(QStringLiteral("--topics needs a number of 0 or more"));
        rest = rest.mid(2);
    }
    if (rest.size() != 1)
        return Fail(QStringLiteral("check needs one file name; try --help"));
    BankChecker checker(expectedTopics);
    QString error;
    if (!checker.Check(rest.first(), &error))
        return Fail(QStringLiteral("cannot read %1: %2").arg(rest.first(), error));
    for (const QString& problem : checker.Problems())
        *m_out << problem << '\n';
    for (const QString& line : checker.Summary())
        *m_out << line << '\n';
    const auto n = checker.Problems().size();
    *m_out << (n == 0 ? QStringLiteral("No problems found.") : QStringLiteral("Problems found: %1").arg(n))
           << '\n';
    m_out->flush();
    return n == 0 ? 0 : 1;
}

int BankTool::Fail(const QString& message) {
    *m_err << kProgram << ": " << message << '\n';
    m_err->flush();
    return 1;
}
