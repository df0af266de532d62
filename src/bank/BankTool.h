#pragma once

#include <QStringList>
#include <QTextStream>

// The provalto-bank command: prepares a data file from a plain bank (encode), turns a data file
// back into plain text (decode) and checks a bank for problems (check). Writes to the given
// streams so that it runs in-process as well as from its thin main().
class BankTool {
public:
    // args: the arguments after the program name. Returns the exit status: 0 on success, 1 on bad
    // input, an unreadable file, (decode) a value whose decoding would break its line, which is
    // then written still encoded, or (check) any problem found. Messages are Italian.
    int Run(const QStringList& args, QTextStream& out, QTextStream& err);

    static QString Usage();

private:
    int Convert(const QStringList& args, bool encode);
    int Check(const QStringList& args);
    int Fail(const QString& message);

    QTextStream* m_out = nullptr;
    QTextStream* m_err = nullptr;
};
