/*
 * Runs HTML2TextCommand on standard input and writes to stdout and stderr; it exits with 1 if
 * stdin cannot be opened.
 */
#include "util/HTML2TextCommand.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 1;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return HTML2TextCommand().Run(app.arguments().mid(1), in, out, err);
}
