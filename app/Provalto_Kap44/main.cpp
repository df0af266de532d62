/*
 * Entry point of the trainer. It parses the arguments against OpzioniTrainer's table to answer
 * help, version or an unknown option, and hands the print, correction and review-state options to
 * their own mains with the raw argc and argv. Every other request opens windows, which needs a
 * display checked before QApplication exists. After construction the arguments are parsed again so
 * that Qt's own options no longer count as session files; at most one session file is accepted.
 */
#include "trainer/ui/Main.h"
#include "trainer/CorreggiCli.h"
#include "trainer/OpzioniTrainer.h"
#include "trainer/PreparaStampaCli.h"
#include "trainer/RipassoCli.h"
#include "trainer/importer/ui/AvviaImportatore.h"
#include "util/AmbienteGrafico.h"
#include "util/TraduzioneQt.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList Argomenti(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

int Scrivi(FILE* flusso, const QString& testo, int esito) {
    QTextStream(flusso) << testo;
    return esito;
}

// The options that open windows, once QApplication is there.
bool ApriFinestre(const OpzioniAvvio::Richiesta& richiesta) {
    // opzione is null when no option was given, so it is tested before its name is read.
    if (richiesta.opzione && richiesta.opzione->nome == OpzioniTrainer::Importa)
        return AvviaImportatore();
    // Imported contests: the contest picker comes first.
    return Main(richiesta.file.value(0), ApriSceltaConcorsoAllAvvio);
}

} // namespace

int main(int argc, char** argv) {
    const OpzioniAvvio opzioni = OpzioniTrainer::Tabella();
    const OpzioniAvvio::Richiesta richiesta = opzioni.Analizza(Argomenti(argc, argv));
    switch (richiesta.tipo) {
    case OpzioniAvvio::Tipo::Aiuto:
        return Scrivi(stdout, opzioni.Aiuto(), 0);
    case OpzioniAvvio::Tipo::Versione:
        return Scrivi(stdout, opzioni.Versione(), 0);
    case OpzioniAvvio::Tipo::Sconosciuta:
        // An unknown option ends with status 1, the parser's message on stderr and a hint to ask
        // for help.
        return Scrivi(stderr, richiesta.errore + QStringLiteral("\nProvare \"Provalto_Kap44 --help\".\n"), 1);
    case OpzioniAvvio::Tipo::Finestre:
    case OpzioniAvvio::Tipo::Opzione:
        break;
    }
    // Modes without windows need no display.
    const QString nome = richiesta.opzione ? richiesta.opzione->nome : QString();
    if (nome == OpzioniTrainer::PreparaStampa)
        return PreparaStampaCli::Main(argc, argv);
    if (nome == OpzioniTrainer::Correggi)
        return CorreggiCli::Main(argc, argv);
    if (nome == OpzioniTrainer::RipassoStato)
        return RipassoCli::Main(argc, argv);

    if (!AmbienteGrafico::Disponibile())
        return Scrivi(stderr, AmbienteGrafico::Messaggio(opzioni.Programma()) + QLatin1Char('\n'), 1);
    QApplication app(argc, argv);
    TraduzioneQt::Carica(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.provalto.Provalto"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("example.provalto.Provalto")));
    // Qt's own arguments (-platform, -style) are gone now: what is left is the session file.
    const OpzioniAvvio::Richiesta finale = opzioni.Analizza(QCoreApplication::arguments().mid(1));
    // Two session paths, for example, give status 1 before any window opens.
    if (finale.file.size() > 1)
        return Scrivi(stderr, QStringLiteral("Indicare al massimo un file di sessione.\n"), 1);
    if (!ApriFinestre(finale))
        return 1;
    // Reached only when ApriFinestre returned true; a false return ends with status 1 without
    // entering the event loop.
    return app.exec();
}
