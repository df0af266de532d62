/*
 * Runs the print wizard from the command line. Leggi parses the arguments into an Opzioni record,
 * and LeggiPassaggio handles the hand-off file and its "*" prefix. Run then checks the request,
 * loads the questions into a CFogliatore, builds its document and has Scrivi save it as .docx,
 * .pdf or both. Every failure ends with a message on the error stream and exit status 1, and parse
 * errors also print the usage text.
 */
#include "FogliatoreCli.h"

#include "CFogliatore.h"
#include "DocxPackager.h"
#include "PdfWriter.h"
#include "ScritturaFile.h"
#include "bank/BankVariant.h"

#include <QDir>
#include <QGuiApplication>

namespace {

const QString kProgramma = QStringLiteral("FogliatoreK44");

} // namespace

// Any --docx or --pdf anywhere selects the headless run. Help does so only when it is the sole
// argument, so "--help" alongside other words does not.
bool FogliatoreCli::Richiesto(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--docx")) || arguments.contains(QStringLiteral("--pdf")) ||
           (arguments.size() == 1 &&
            (arguments[0] == QLatin1String("--help") || arguments[0] == QLatin1String("-h")));
}

OpzioniAvvio FogliatoreCli::OpzioniProgramma() {
    return OpzioniAvvio(
        kProgramma, QStringLiteral("[*]FILE"),
        QStringLiteral("Procedura guidata di stampa dei test preparati da Provalto_Kap44 (\"Stampa nuovo "
                       "test\"):\nFILE è il file di passaggio, \"*\" chiede di mescolare le risposte."),
        {{QStringLiteral("--docx"), QStringLiteral("DOCUMENTO.docx [...] [*]FILE"),
          QStringLiteral("crea il documento senza finestre; altre opzioni: --formato righe|colonne,\n"
                         "--senza-argomenti, --senza-codici"),
          false},
         {QStringLiteral("--pdf"), QStringLiteral("DOCUMENTO.pdf [...] [*]FILE"),
          QStringLiteral(
              "crea il PDF senza finestre, con le stesse opzioni di --docx (anche insieme a --docx)"),
          false}});
}

void FogliatoreCli::Uso(QTextStream& out) {
    out << "Uso: " << kProgramma
        << " --docx DOCUMENTO.docx [--pdf DOCUMENTO.pdf] [--formato righe|colonne] [--senza-argomenti]\n"
           "       [--senza-codici] [*]FILE\n"
           "Crea senza finestre il documento dei quesiti elencati nel file di passaggio FILE.\n"
           "  --docx DOCUMENTO.docx  il documento Word da scrivere (sostituito se esiste)\n"
           "  --pdf DOCUMENTO.pdf    il documento PDF da scrivere (sostituito se esiste)\n"
           "  --formato righe        un quesito dopo l'altro (predefinito)\n"
           "  --formato colonne      una tabella di quesiti\n"
           "  --senza-argomenti      non scrive l'argomento accanto al testo della domanda\n"
           "  --senza-codici         non riporta il numero identificativo della domanda\n"
           "  *FILE, * FILE          mescola le risposte; un nome senza cartella si cerca nella\n"
           "                         cartella del programma\n";
}

bool FogliatoreCli::LeggiPassaggio(const QString& argomento, Opzioni& opzioni, QString& errore) {
    // A second file name is refused. So is a "*" after the file, because the file is already set.
    if (!opzioni.passaggio.isEmpty()) {
        errore = QStringLiteral("un solo file di passaggio, per favore (anche \"%1\")").arg(argomento);
        return false;
    }
    // A lone "*" only marks the next word as the file whose answers are shuffled. Both "*
    // esame.txt" and "*esame.txt" end with passaggio "esame.txt" and mescola set.
    if (argomento == QLatin1String("*") && !opzioni.stella) {
        opzioni.stella = opzioni.mescola = true;
        return true;
    }
    const bool stella = argomento.startsWith(QLatin1Char('*'));
    // A second star after a lone "*" is rejected, whether it stands alone or is attached to a
    // name.
    if (stella && opzioni.stella) {
        errore = QStringLiteral("un solo \"*\", per favore");
        return false;
    }
    opzioni.mescola = opzioni.mescola || stella;
    opzioni.passaggio = (stella ? argomento.mid(1) : argomento).trimmed();
    // A star followed only by blanks, as in "*  ", trims to nothing and is an error.
    if (opzioni.passaggio.isEmpty())
        errore = QStringLiteral("manca il file di passaggio dopo \"*\"");
    return errore.isEmpty();
}

bool FogliatoreCli::Leggi(const QStringList& arguments, Opzioni& opzioni, QString& errore) {
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argomento = arguments[i];
        const bool conValore = argomento == QLatin1String("--docx") || argomento == QLatin1String("--pdf") ||
                               argomento == QLatin1String("--formato");
        // Options that take a value are checked before the next word is consumed. So "--pdf" as
        // the last word reports the missing value instead of reading past the list.
        if (conValore && i + 1 >= arguments.size()) {
            errore = QStringLiteral("manca il valore di %1").arg(argomento);
            return false;
        }
        // Help is recorded without stopping the loop, so later words are still parsed and an
        // unknown option still fails.
        if (argomento == QLatin1String("--help") || argomento == QLatin1String("-h")) {
            opzioni.aiuto = true;
        } else if (argomento == QLatin1String("--docx")) {
            opzioni.docx = arguments[++i];
        } else if (argomento == QLatin1String("--pdf")) {
            opzioni.pdf = arguments[++i];
        } else if (argomento == QLatin1String("--formato")) {
            const QString formato = arguments[++i];
            if (formato != QLatin1String("righe") && formato != QLatin1String("colonne")) {
                errore = QStringLiteral("formato sconosciuto \"%1\" (righe o colonne)").arg(formato);
                return false;
            }
            opzioni.formato =
                formato == QLatin1String("righe") ? CFogliatore::FormatoRighe : CFogliatore::FormatoColonne;
        } else if (argomento == QLatin1String("--senza-argomenti")) {
            opzioni.argomenti = false;
        } else if (argomento == QLatin1String("--senza-codici")) {
            opzioni.codici = false;
        } else if (argomento.startsWith(QLatin1String("--"))) {
            errore = QStringLiteral("opzione sconosciuta \"%1\"").arg(argomento);
            return false;
        } else if (!LeggiPassaggio(argomento, opzioni, errore)) {
            return false;
        }
    }
    // When help is requested, the checks for an output and a file are skipped.
    if (opzioni.aiuto)
        return true;
    if (opzioni.docx.isEmpty() && opzioni.pdf.isEmpty())
        errore = QStringLiteral("manca --docx o --pdf con il documento da scrivere");
    else if (opzioni.passaggio.isEmpty())
        errore = QStringLiteral("manca il file di passaggio dei quesiti da stampare");
    return errore.isEmpty();
}

void FogliatoreCli::Scrivi(const CFogliatore& fogliatore, const Opzioni& opzioni, QTextStream& out) {
    const int quesiti = fogliatore.Quesiti().Count();
    // One question reads "(1 quesito)", and three read "(3 quesiti)".
    const QString quanti =
        quesiti == 1 ? QStringLiteral("(1 quesito)") : QStringLiteral("(%1 quesiti)").arg(quesiti);
    // The .docx is saved before the PDF. If saving it throws, the exception leaves this function
    // and the PDF is not attempted.
    if (!opzioni.docx.isEmpty()) {
        DocxPackager::Save(fogliatore.Documento(), opzioni.docx);
        out << "Documento scritto: " << QDir::toNativeSeparators(opzioni.docx) << " " << quanti << "\n";
    }
    if (!opzioni.pdf.isEmpty()) {
        PdfWriter::Save(fogliatore.Documento(), opzioni.pdf);
        out << "Documento PDF scritto: " << QDir::toNativeSeparators(opzioni.pdf) << " " << quanti << "\n";
    }
}

int FogliatoreCli::Run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    Opzioni opzioni;
    QString errore;
    if (!Leggi(arguments, opzioni, errore)) {
        err << kProgramma << ": " << errore << "\n";
        Uso(err);
        return 1;
    }
    if (opzioni.aiuto) {
        Uso(out);
        return 0;
    }
    // The PDF needs the GUI application's fonts, so it is refused before any loading when no
    // QGuiApplication exists.
    if (!opzioni.pdf.isEmpty() && qGuiApp == nullptr) {
        err << kProgramma << ": il PDF si scrive solo con i caratteri del sistema grafico\n";
        return 1;
    }
    // The bank variant is set before the CFogliatore is constructed and the questions are loaded.
    SetBankVariant(BankVariant::PrintWizard);
    CFogliatore fogliatore;
    try {
        // Loading, the display settings and BuildDocument run in this order before anything is
        // saved. Any exception below stops the run with status 1.
        fogliatore.CaricaQuesitiDaSessione(CFogliatore::ResolveSessionPath(opzioni.passaggio),
                                           opzioni.mescola);
        fogliatore.SetFormato(opzioni.formato);
        fogliatore.SetMostraArgomenti(opzioni.argomenti);
        fogliatore.SetMostraCodici(opzioni.codici);
        fogliatore.SetMostraDifficolta(false); // the wizard never offers it
        fogliatore.BuildDocument();
        Scrivi(fogliatore, opzioni, out);
    } catch (const LoadFailure& failure) {
        err << kProgramma << ": " << failure.Description() << "\n";
        return 1;
    } catch (const DocxError& failure) {
        err << kProgramma << ": il documento non è stato scritto: " << failure.Description() << "\n";
        return 1;
    } catch (const ErroreScrittura& failure) {
        err << kProgramma << ": il documento non è stato scritto: " << failure.Description() << "\n";
        return 1;
    } catch (const std::exception& failure) {
        err << kProgramma << ": errore inaspettato: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
