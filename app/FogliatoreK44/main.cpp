#include "printwizard/FogliatoreCli.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (FogliatoreCli::Richiesto(arguments))
        return FogliatoreCli().Run(arguments, out, err);
    if (arguments.join(QLatin1Char(' ')).trimmed().isEmpty())
        return 0; // nothing to print: the wizard ends at once
    err << "FogliatoreK44: la procedura guidata con finestre non è ancora disponibile; usare --docx.\n";
    return 1;
}
