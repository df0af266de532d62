/*
 * Runs a headless correction. It parses the command line, loads the printed test and the typed
 * answers, and refuses a test already recorded unless --ripeti is given. It then records the
 * answers and prints a summary. Each failure writes one line to err and ends with status 1.
 */
#include "CorreggiCli.h"

#include "CorrezioneStampa.h"
#include "ModGlobal.h"
#include "TestStampato.h"
#include "bank/Edizione.h"

#include <QCoreApplication>

namespace {

const QString Opzione = QStringLiteral("--correggi");
const QString OpzioneRipeti = QStringLiteral("--ripeti");

const char* const Uso =
    "Uso: Provalto_Kap44 --correggi FILE RISPOSTE [--ripeti]\n"
    "Corregge un test stampato (FILE, la copia conservata nella cartella \"Stampe\") con le\n"
    "risposte date su carta (RISPOSTE: una lettera per quesito, - per una risposta non data,\n"
    "spazi ignorati) e le registra nelle statistiche.\n"
    "  --ripeti    registra di nuovo un test già corretto\n";

// Writes the message and returns the failure status, so each check can end with return
// Fallisce(...).
int Fallisce(QTextStream& err, const QString& testo) {
    err << testo << "\n";
    return 1;
}

} // namespace

bool CorreggiCli::Richiesta(const QStringList& args) {
    return args.contains(Opzione);
}

int CorreggiCli::Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    // Help takes precedence over everything else and goes to out with status 0.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << Uso;
        return 0;
    }
    QStringList resto = args;
    // --ripeti may appear anywhere. Once it is removed, exactly three arguments must remain, with
    // --correggi first. For example, --correggi t.txt AB-C --ripeti leaves [--correggi, t.txt,
    // AB-C].
    const bool ripeti = resto.removeAll(OpzioneRipeti) > 0;
    const qsizetype i = resto.indexOf(Opzione);
    if (i < 0 || resto.size() != 3 || i != 0)
        return Fallisce(err, QString::fromLatin1(Uso));
    const QString file = resto.at(1);
    const QString testo = resto.at(2);

    // The edition's data file becomes the current bank before it is checked and before the test is
    // loaded.
    gFileDatiBase = QString::fromLatin1(Edizione::FileDati);
    gFileDati = gFileDatiBase;
    if (!EsisteFileDati())
        return Fallisce(
            err,
            QStringLiteral("Errore in lettura del file di dati. Effettuare nuovamente l'installazione."));
    TestStampato test;
    Avviso avviso;
    if (!test.Carica(file, &avviso))
        return Fallisce(err, avviso.testo);
    QString errore;
    const auto risposte = CorrezioneStampa::LeggiRisposte(testo, test.Count(), test.Risposte(), &errore);
    if (!risposte)
        return Fallisce(err, errore);
    // This is checked before anything is recorded, so a refused test leaves the statistics
    // untouched.
    if (const auto data = CorrezioneStampa::CorrettoIl(test.Nome()); data && !ripeti)
        return Fallisce(err, QStringLiteral("Le risposte del test n. %1 sono già state registrate il %2: "
                                            "aggiungere --ripeti per registrarle di nuovo.")
                                 .arg(test.Nome(), *data));
    // The review is taken before recording. The summary is printed even when recording met a
    // statistics failure, which then also sets status 1.
    const RevisioneTest revisione = CorrezioneStampa::Rivedi(test, *risposte);
    const auto guasto = CorrezioneStampa::Registra(test, *risposte);
    out << CorrezioneStampa::Riepilogo(revisione, RegolePunteggio::Carica()) << "\n";
    if (guasto)
        return Fallisce(err, guasto->testo);
    return 0;
}

int CorreggiCli::Main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name, as Run expects.
    const int esito = CorreggiCli().Run(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return esito;
}
