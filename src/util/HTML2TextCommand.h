#pragma once

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

// The command-line converter: provalto-html2text [FILE] turns an HTML page in Windows-1252 (the
// file, or the input device without FILE or with "-") into plain text on `out`. Messages go to
// `err`. Returns the exit status: 0 on success, 1 on bad usage, an unreadable file or a page the
// converter refuses.
class HTML2TextCommand {
public:
    int Run(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err);

private:
    static void PrintUsage(QTextStream& stream);
    static int Fail(QTextStream& err, const QString& message);
};
