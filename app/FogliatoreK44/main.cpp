#include "printwizard/FogliatoreCli.h"
#include "printwizard/ui/AvviaFogliatore.h"
#include "printwizard/ui/ModGlobalFogliatore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList Argomenti(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = Argomenti(argc, argv);
    // The headless build needs no display; the PDF still needs the system's fonts.
    if (FogliatoreCli::Richiesto(arguments)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return FogliatoreCli().Run(QCoreApplication::arguments().mid(1), out, err);
    }
    // Nothing to print: the wizard ends at once, without a window.
    if (RigaDiComandoVuota(arguments.join(QLatin1Char(' '))))
        return 0;
    QApplication app(argc, argv);
    return EseguiFogliatore(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
}
