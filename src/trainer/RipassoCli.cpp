/*
 * Handles the --ripasso-stato command line. Run refuses any other argument, loads the edition's
 * bank and its review schedule, and prints the review counts. Main wraps Run in a
 * QCoreApplication, so no display is needed.
 */
#include "RipassoCli.h"

#include "DataOra.h"
#include "ModGlobal.h"
#include "ModRipasso.h"
#include "bank/AppPaths.h"
#include "bank/Edizione.h"

#include <QCoreApplication>

namespace {

const QString Opzione = QStringLiteral("--ripasso-stato");

const char* const Uso = "Uso: Provalto_Kap44 --ripasso-stato\n"
                        "Stampa quanti quesiti sono da ripassare oggi, domani, entro 7 giorni e quanti\n"
                        "non hanno ancora avuto risposta (ripasso a intervalli, tutti gli argomenti).\n";

int Fallisce(QTextStream& err, const QString& testo) {
    err << testo << "\n";
    return 1;
}

} // namespace

bool RipassoCli::Richiesta(const QStringList& args) {
    return args.contains(Opzione);
}

int RipassoCli::Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    for (const QString& a : args) {
        // Help is printed wherever it appears, as long as no unknown option comes before it:
        // "--ripasso-stato -h" prints the usage, while "-x -h" fails on "-x".
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << Uso;
            return 0;
        }
        if (a != Opzione) {
            err << QStringLiteral("Opzione sconosciuta: \"%1\".").arg(a) << "\n" << Uso;
            return 1;
        }
    }
    // The edition's own bank is always used, never an imported contest's. gFileDati is set only
    // once the data file is found.
    gFileDatiBase = QString::fromLatin1(Edizione::FileDati);
    if (!EsisteFileDati())
        return Fallisce(
            err,
            QStringLiteral("Errore in lettura del file di dati. Effettuare nuovamente l'installazione."));
    gFileDati = gFileDatiBase;

    cDocumento documento;
    try {
        documento.LoadFromText(AppPaths::BankFile(gFileDati));
    } catch (const std::exception& e) {
        return Fallisce(err, QStringLiteral("Errore inaspettato nella lettura del file di dati: ") +
                                 QString::fromUtf8(e.what()) + QLatin1Char('.'));
    }
    QString errore;
    // The schedule is opened for the bank's question count, as the review window's loading does.
    const PianoRipassoPtr piano = ApriPianoRipasso(documento.Quesiti()->Count(), &errore);
    if (!piano)
        return Fallisce(err, QStringLiteral("Errore inaspettato nell'apertura del ripasso a intervalli: ") +
                                 errore + QLatin1Char('.'));
    // Only the first row of the summary is read; its counts are the four lines printed below.
    const ConteggiRipasso c = Riepilogo(documento, *piano, MomentiRipasso::Da(Adesso())).front().conteggi;
    out << "Da ripassare oggi: " << c.oggi << "\n"
        << "Domani: " << c.domani << "\n"
        << "Entro 7 giorni: " << c.settimana << "\n"
        << "Nuove: " << c.nuove << "\n";
    // Flushing here puts the counts on the stream before Run returns, even when Run is called
    // without Main.
    out.flush();
    return 0;
}

int RipassoCli::Main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name, which Run expects to be absent.
    const int esito = RipassoCli().Run(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return esito;
}
