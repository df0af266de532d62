/*
 * Parses the command's arguments and dispatches to one of three jobs. Progress goes to the out
 * stream, and failures go to the err stream prefixed with "provalto-import: ". Importa drives
 * impConsCal and then registers its contests. ConvertiPdf runs the converter on each PDF and,
 * under --da-pdf, is followed by Importa on the same work folder. Scarica walks the catalog's
 * files through impScaricatore. Run stores both streams before anything else, because Fail and
 * every job write through m_out and m_err.
 */
#include "impRigaComando.h"

#include "bank/AppPaths.h"
#include "bank/Edizione.h"
#include "bank/ProgramFolder.h"
#include "impCatalogo.h"
#include "impConsCal.h"
#include "impConvertitore.h"
#include "impScaricatore.h"

#include <QDir>
#include <QFileInfo>

QString impRigaComando::Usage() {
    return QStringLiteral(
        "Uso:\n"
        "  provalto-import CARTELLA\n"
        "      crea una banca dati per concorso (crcN.txt) e il catalogo crc.con dai file di quesiti\n"
        "      convertiti di CARTELLA (N-Archivio_*.pdf.txt e N-Griglia_*.pdf.txt) e li registra\n"
        "      per l'allenamento\n"
        "  provalto-import --da-pdf CARTELLA_PDF [CARTELLA_LAVORO]\n"
        "      converte prima con converter.bin ogni file PDF di CARTELLA_PDF in CARTELLA_LAVORO\n"
        "      (predefinita: la cartella \"conscal\" dei dati dell'utente), poi importa CARTELLA_LAVORO\n"
        "  provalto-import --scarica CARTELLA\n"
        "      scarica in CARTELLA dal sito dell'ente esaminatore ogni file PDF del catalogo\n"
        "      (rispettando la variabile d'ambiente http_proxy)\n"
        "  provalto-import --help\n"
        "Esito: 0 se tutto riesce, 1 per argomenti errati o un'operazione non riuscita.\n");
}

int impRigaComando::Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    m_out = &out;
    m_err = &err;
    if (args.isEmpty()) {
        return Fail(QStringLiteral("nessuna cartella indicata; vedere --help"));
    }
    const QString first = args.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        out << Usage();
        out.flush();
        return 0;
    }
    if (first == QLatin1String("--da-pdf")) {
        if (args.size() < 2 || args.size() > 3) {
            return Fail(QStringLiteral("--da-pdf richiede una cartella di file PDF; vedere --help"));
        }
        // With two arguments the work folder is "conscal" in the user data folder; a third
        // argument names the work folder instead.
        const QString lavoro =
            args.size() == 3 ? args.at(2) : BuildPath(AppPaths::UserFolder(), QStringLiteral("conscal"));
        const int esito = ConvertiPdf(args.at(1), lavoro);
        // The import runs only after every PDF has been converted; on a conversion failure, its 1
        // is returned unchanged.
        return esito != 0 ? esito : Importa(lavoro);
    }
    if (first == QLatin1String("--scarica")) {
        if (args.size() != 2) {
            return Fail(QStringLiteral("--scarica richiede la cartella di destinazione; vedere --help"));
        }
        return Scarica(args.at(1));
    }
    // Otherwise exactly one argument not starting with "--" is taken as the folder to import; "a
    // b" or "--x" is rejected.
    if (args.size() != 1 || first.startsWith(QLatin1String("--"))) {
        return Fail(QStringLiteral("argomenti non previsti; vedere --help"));
    }
    return Importa(first);
}

int impRigaComando::Importa(const QString& cartella) {
    impConsCal importatore;
    importatore.SetWorkFolder(cartella);
    // Notices that do not stop the import go straight to the err stream while it runs.
    importatore.SetAvviso([this](const QString& avviso) { *m_err << "provalto-import: " << avviso << '\n'; });
    const bool ok = importatore.Importa();
    // Printed before ok is checked, so after a fault the user still sees the contests written
    // before it.
    for (const impConcorsoImportato& concorso : importatore.Concorsi()) {
        QStringList argomenti;
        for (const auto& [nome, quanti] : concorso.Argomenti) {
            argomenti << QStringLiteral("%1 %2").arg(nome).arg(quanti);
        }
        *m_out << concorso.FileBanca << ": " << concorso.TotaleQuesiti() << " quesiti ("
               << argomenti.join(QStringLiteral(", ")) << ") - " << concorso.Titolo << '\n';
    }
    if (importatore.Sostituiti() > 0) {
        *m_err << "provalto-import: " << importatore.AvvisoSostituzioni() << '\n';
    }
    // The out stream is flushed before Fail, so the contest lines appear ahead of the error.
    if (!ok) {
        m_out->flush();
        return Fail(importatore.Errore());
    }
    QString errore;
    // Registration is attempted only after an import without faults.
    if (!importatore.RegistraConcorsi(&errore)) {
        m_out->flush();
        return Fail(errore);
    }
    // An empty folder is not a failure: the command reports it and still returns 0.
    if (importatore.Concorsi().empty()) {
        *m_out << "nessun file di quesiti convertito (*.pdf.txt) in " << cartella << '\n';
    } else {
        *m_out << "concorsi registrati per l'allenamento in " << AppPaths::ContestFolder() << '\n';
    }
    m_out->flush();
    m_err->flush();
    return 0;
}

int impRigaComando::ConvertiPdf(const QString& cartellaPdf, const QString& cartellaLavoro) {
    const QDir sorgenti(cartellaPdf);
    if (!sorgenti.exists()) {
        return Fail(QStringLiteral("la cartella non esiste: %1").arg(cartellaPdf));
    }
    // Sorted by name ignoring case, so files are converted and reported in a fixed order.
    const QStringList pdf =
        sorgenti.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (pdf.isEmpty()) {
        return Fail(QStringLiteral("nessun file PDF in %1").arg(cartellaPdf));
    }
    if (!QDir().mkpath(cartellaLavoro)) {
        return Fail(QStringLiteral("impossibile creare la cartella %1").arg(cartellaLavoro));
    }
    // An empty m_convertitore, which is the default, means the converter beside the program.
    const impConvertitore convertitore(m_convertitore.isEmpty() ? impConvertitore::PercorsoPredefinito()
                                                                : m_convertitore);
    if (!QFileInfo(convertitore.Programma()).isFile()) {
        return Fail(QStringLiteral("convertitore non trovato: %1").arg(convertitore.Programma()));
    }
    for (const QString& nome : pdf) {
        QString errore;
        const auto esito = convertitore.Converti(
            sorgenti.filePath(nome), BuildPath(cartellaLavoro, nome + QStringLiteral(".txt")), &errore);
        if (esito != impConvertitore::Esito::Ok) {
            // trimmed() drops the trailing space when errore is empty. For example,
            // DestinazioneMancante gives "Errore in conversione del file a.pdf (file dest. non
            // trovato)".
            return Fail(QStringLiteral("Errore in conversione del file %1%2 %3")
                            .arg(nome, impConvertitore::Motivo(esito), errore)
                            .trimmed());
        }
        *m_out << "convertito " << nome << '\n';
    }
    m_out->flush();
    return 0;
}

// The download window's work without the window: the catalog's files, in order, one line each.
int impRigaComando::Scarica(const QString& cartella) {
    impCatalogo catalogo;
    if (!catalogo.Carica(impCatalogo::PercorsoPredefinito())) {
        return Fail(
            QStringLiteral("impossibile leggere il file \"%1\"").arg(impCatalogo::PercorsoPredefinito()));
    }
    if (catalogo.FileQuiz().empty()) {
        return Fail(QStringLiteral("il catalogo \"%1\" non elenca file da scaricare")
                        .arg(impCatalogo::PercorsoPredefinito()));
    }
    // An empty m_server, which is the default, means Edizione::ServerEnte.
    impScaricatore scaricatore(m_server.isEmpty() ? QString::fromUtf8(Edizione::ServerEnte) : m_server,
                               cartella);
    scaricatore.SetLimiteInattivita(m_limiteInattivita);
    if (!scaricatore.AssicuraCartellaDoc()) {
        return Fail(QStringLiteral("Impossibile creare la cartella \"%1\".").arg(cartella));
    }
    const int totale = static_cast<int>(catalogo.FileQuiz().size());
    int i = 0;
    // Files are downloaded in catalog order, and the loop stops at the first failure; files
    // downloaded before it stay in the folder.
    for (const cFileQuiz& file : catalogo.FileQuiz()) {
        QString motivo;
        if (scaricatore.Scarica(file.NomeFile, &motivo) != impScaricatore::Esito::Ok) {
            m_out->flush();
            return Fail(QStringLiteral("Errore in download del file ") + file.NomeFile + motivo);
        }
        *m_out << QStringLiteral("Documento %1 di %2: %3 scaricato").arg(++i).arg(totale).arg(file.NomeFile)
               << '\n';
        m_out->flush();
    }
    return 0;
}

// Every failure path returns this 1, after the message has been flushed.
int impRigaComando::Fail(const QString& message) {
    *m_err << "provalto-import: " << message << '\n';
    m_err->flush();
    return 1;
}
