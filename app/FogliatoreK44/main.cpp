/*
 * Entry point of the print wizard. It answers help or version only when that option is the sole
 * argument, and runs the headless command-line mode when FogliatoreCli::Richiesto accepts the
 * arguments. It exits at once with 0 when RigaDiComandoVuota finds the joined command line empty,
 * and otherwise opens the wizard window. AmbienteGrafico::Disponibile is checked before
 * QApplication is built, so a missing display gives a message and exit status 1.
 */
#include "printwizard/FogliatoreCli.h"
#include "printwizard/ui/AvviaFogliatore.h"
#include "printwizard/ui/ModGlobalFogliatore.h"
#include "util/AmbienteGrafico.h"
#include "util/TraduzioneQt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList Argomenti(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Scrivi(FILE* flusso, const QString& testo, int esito) {
    QTextStream(flusso) << testo;
    return esito;
}

} // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = Argomenti(argc, argv);
    // The trainer passes "*" and a path, which may hold anything: help and version only alone.
    const OpzioniAvvio opzioni = FogliatoreCli::OpzioniProgramma();
    // With two or more arguments nothing is parsed here, so a path that looks like an option
    // reaches the later branches unchanged.
    if (arguments.size() == 1) {
        const OpzioniAvvio::Richiesta richiesta = opzioni.Analizza(arguments);
        if (richiesta.tipo == OpzioniAvvio::Tipo::Aiuto)
            return Scrivi(stdout, opzioni.Aiuto(), 0);
        if (richiesta.tipo == OpzioniAvvio::Tipo::Versione)
            return Scrivi(stdout, opzioni.Versione(), 0);
    }
    // The headless build needs no display; the PDF still needs the system's fonts.
    if (FogliatoreCli::Richiesto(arguments)) {
        // A platform the caller set is kept, and offscreen is forced only when the variable is
        // unset or empty. This has to happen before QGuiApplication is constructed, because that
        // is when the platform is chosen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        // The arguments are read after construction so that Qt's own options are already removed;
        // mid(1) drops the program name.
        return FogliatoreCli().Run(QCoreApplication::arguments().mid(1), out, err);
    }
    // Nothing to print: the wizard ends at once, without a window.
    if (RigaDiComandoVuota(arguments.join(QLatin1Char(' '))))
        return 0;
    if (!AmbienteGrafico::Disponibile())
        return Scrivi(stderr, AmbienteGrafico::Messaggio(opzioni.Programma()) + QLatin1Char('\n'), 1);
    QApplication app(argc, argv);
    TraduzioneQt::Carica(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.provalto.Fogliatore"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("example.provalto.Fogliatore")));
    // The wizard gets the remaining arguments joined with single spaces, the same form
    // RigaDiComandoVuota checked, but taken after Qt removed its options.
    return EseguiFogliatore(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
}
