/*
 * Prepares a printable test from the command line without opening any window. Run parses the
 * arguments into Opzioni, and Esegui then selects the bank, checks the data file and its topics,
 * sets the global state the set-up window would leave, assembles the questions and lets
 * PreparaStampa write the file. On success the command of the print program is printed to standard
 * output as one shell-quoted line; each failure goes to standard error with exit code 1.
 */
#include "PreparaStampaCli.h"

#include "ModAssemblaggio.h"
#include "ModGlobal.h"
#include "ModRipasso.h"
#include "ModSessione.h"
#include "RegistroConcorsi.h"
#include "bank/AppPaths.h"
#include "bank/Edizione.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace {

// The same text as the trainer's dispatch option; here it also takes FILE as its value.
const QString OpzioneFile = QStringLiteral("--prepara-stampa");
constexpr qint32 OrdineSimulazione = 5;
// Sequence 5 forces this count and topic 0, whatever --numero and --argomento say.
constexpr qint32 NumeroSimulazione = 100; // the set-up window's "100" row, locked for the simulation

const char* const Uso =
    "Uso: Provalto_Kap44 --prepara-stampa FILE [opzioni]\n"
    "Prepara un test da stampare come \"Stampa nuovo test\", lo scrive in FILE e stampa la riga di\n"
    "comando del programma di stampa.\n"
    "  --argomento N                 argomento (0 = tutti gli argomenti; predefinito 0)\n"
    "  --ordine N                    sequenza 0-5: 0 Casuale, 1 Prima le risposte errate, 2 Prima i\n"
    "                                quesiti meno proposti, 3 Originale come da gazzetta, 4 Solo le\n"
    "                                risposte errate, 5 SIMULAZIONE ESAME (100 quesiti, tutti gli\n"
    "                                argomenti); predefinito 0\n"
    "  --numero N                    quanti quesiti (0 = tutti; predefinito 0)\n"
    "  --da N                        primo quesito della sequenza 3 (predefinito 1)\n"
    "  --mantieni-ordine-risposte    lascia le risposte nell'ordine originale\n"
    "  --concorso CODICE             prepara il test dalla banca di un concorso importato\n"
    "                                (0 = la banca dell'edizione)\n"
    "  --ripasso                     i quesiti da ripassare oggi (ripasso a intervalli) e i nuovi\n"
    "                                del giorno, dell'argomento scelto, al posto della sequenza\n"
    "  --help                        questo aiuto\n";

struct Opzioni {
    QString file;
    QString concorso;
    qint32 argomento = 0;
    qint32 ordine = 0;
    qint32 numero = 0;
    qint32 da = 1;
    bool mantieniOrdine = false;
    bool ripasso = false;
    bool aiuto = false;
};

// Thrown only while parsing; Run prints its message followed by the usage text.
class ErroreUso : public std::runtime_error {
public:
    explicit ErroreUso(const QString& testo) : std::runtime_error(testo.toStdString()) {}
};

qint32 Intero(const QString& opzione, const QString& valore, qint32 minimo, qint32 massimo) {
    bool ok = false;
    // toInt accepts only whole numbers, so "1.5" or "abc" fail, as does 6 for --ordine.
    const qint32 n = valore.trimmed().toInt(&ok);
    if (!ok || n < minimo || n > massimo)
        throw ErroreUso(QStringLiteral("Valore non valido per %1: \"%2\" (ammessi da %3 a %4).")
                            .arg(opzione, valore, QString::number(minimo), QString::number(massimo)));
    return n;
}

// There are no positional arguments: every token is an option, and "--prepara-stampa a.txt" reads
// a.txt as its value. A repeated option keeps its last value.
Opzioni Analizza(const QStringList& args) {
    Opzioni r;
    // Help wins wherever it stands, even where a file name is due ("--prepara-stampa --help").
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        r.aiuto = true;
        return r;
    }
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--mantieni-ordine-risposte")) {
            r.mantieniOrdine = true;
            continue;
        }
        if (a == QLatin1String("--ripasso")) {
            r.ripasso = true;
            continue;
        }
        const bool conValore = a == OpzioneFile || a == QLatin1String("--argomento") ||
                               a == QLatin1String("--ordine") || a == QLatin1String("--numero") ||
                               a == QLatin1String("--da") || a == QLatin1String("--concorso");
        if (!conValore)
            throw ErroreUso(QStringLiteral("Opzione sconosciuta: \"%1\".").arg(a));
        // An option at the end of the list with nothing after it is a usage error rather than an
        // out-of-range read.
        if (i + 1 >= args.size())
            throw ErroreUso(QStringLiteral("Manca il valore di %1.").arg(a));
        const QString v = args.at(++i);
        // Values are stored as given except the numbers checked by Intero; --da accepts any 32-bit
        // value, with no range checked here.
        if (a == OpzioneFile)
            r.file = v;
        else if (a == QLatin1String("--concorso"))
            r.concorso = v;
        else if (a == QLatin1String("--argomento"))
            r.argomento = Intero(a, v, 0, std::numeric_limits<qint32>::max());
        else if (a == QLatin1String("--ordine"))
            r.ordine = Intero(a, v, 0, OrdineSimulazione);
        else if (a == QLatin1String("--numero"))
            r.numero = Intero(a, v, 0, std::numeric_limits<qint32>::max());
        else
            r.da = Intero(a, v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    }
    // A file name of only blanks is refused as well.
    if (!r.aiuto && r.file.trimmed().isEmpty())
        throw ErroreUso(QStringLiteral("Indicare il file da scrivere con --prepara-stampa FILE."));
    return r;
}

// A word as a POSIX shell reads it back unchanged: quoted unless made of plainly safe characters.
QString PerShell(const QString& parola) {
    static const QRegularExpression sicura(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    // Example: "out.txt" is printed as is, "my file" becomes 'my file', and it's becomes
    // 'it'\''s'; an empty word matches nothing and becomes ''.
    if (sicura.match(parola).hasMatch())
        return parola;
    QString citata = parola;
    citata.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + citata + QLatin1Char('\'');
}

// The topic rows of the set-up window; nullopt when the bank is not this edition's.
std::optional<QStringList> RigheArgomenti() {
    cDocumento documento;
    documento.LoadArgomentiFromText(gFileDati);
    const int quanti = documento.Argomenti().Count();
    // Zero topics is accepted; otherwise the count must match the edition unless the data file is
    // a contest bank, which is accepted with any count.
    if (quanti != 0 && quanti != Edizione::NumeroArgomentiEdizione && !AppPaths::IsContestBank(gFileDati))
        return std::nullopt;
    // Row 0 is the all-topics entry, so row N is topic N as --argomento numbers them.
    QStringList righe{TuttiGliArgomenti};
    for (const ArgomentoPtr& argomento : documento.Argomenti())
        righe << argomento->Descrizione;
    return righe;
}

// The state as the set-up window leaves it for "Stampa nuovo test" with the window's defaults.
void ImpostaStato(Opzioni r, const QStringList& righe) {
    // Taking r by value lets the simulation override the count and topic without touching the
    // caller's options. The two reset calls run first so the values assigned below are the ones
    // left.
    AzzeraSetEsame();
    ImpostaSimulazioneEsame();
    if (r.ordine == OrdineSimulazione) {
        r.numero = NumeroSimulazione;
        r.argomento = 0;
    }
    gNonMescolare = r.mantieniOrdine;
    gRegistraErrate = true;
    gOrdine = r.ordine;
    gIndiceArgomento = r.argomento;
    // Esegui has already checked argomento against righe, so at() stays in range.
    gNomeArgomento = righe.at(r.argomento);
    gNumeroQuesiti = r.numero;
    gIDIniziale = r.da;
}

int Fallisce(QTextStream& err, const QString& testo) {
    err << testo << "\n";
    return 1;
}

// The bank of contest `codice` becomes the trainer's; false, with the known codes, when none has it.
bool ScegliConcorso(const QString& codice, QTextStream& err) {
    const std::vector<cConcorso> concorsi = RegistroConcorsi::Offerti();
    if (const auto concorso = RegistroConcorsi::Trova(concorsi, codice)) {
        RegistroConcorsi::Imposta(*concorso);
        return true;
    }
    QStringList codici;
    for (const cConcorso& concorso : concorsi)
        codici << concorso.Codice + QStringLiteral(" (") + concorso.Descrizione + QLatin1Char(')');
    err << QStringLiteral("Concorso \"%1\" sconosciuto. ").arg(codice)
        << (codici.isEmpty() ? QStringLiteral("Nessun concorso importato.")
                             : QStringLiteral("Codici disponibili: ") + codici.join(QStringLiteral(", ")) +
                                   QLatin1Char('.'))
        << "\n";
    return false;
}

int Esegui(const Opzioni& opzioni, QTextStream& out, QTextStream& err) {
    // The edition's file is set as the base before a contest may be chosen; gFileDati follows only
    // after the existence check.
    gFileDatiBase = QString::fromLatin1(Edizione::FileDati);
    if (!opzioni.concorso.isEmpty() && !ScegliConcorso(opzioni.concorso, err))
        return 1;
    if (!EsisteFileDati())
        return Fallisce(
            err,
            QStringLiteral("Errore in lettura del file di dati. Effettuare nuovamente l'installazione."));
    gFileDati = gFileDatiBase;
    if (const QString problema = ProblemaCartellaUtente(); !problema.isEmpty())
        err << problema << "\n";
    // RigheArgomenti reads gFileDati, so it must follow the assignment above.
    const std::optional<QStringList> righe = RigheArgomenti();
    if (!righe)
        return Fallisce(err, QStringLiteral("Il file di dati non corrisponde a questa edizione."));
    // With 10 topics righe holds 11 rows, so --argomento 11 is refused and the message names 1 to
    // 10.
    if (opzioni.argomento >= righe->size())
        return Fallisce(err, QStringLiteral("Argomento %1 inesistente: gli argomenti vanno da 1 a %2.")
                                 .arg(opzioni.argomento)
                                 .arg(righe->size() - 1));
    ImpostaStato(opzioni, *righe);

    // Only the assembly produces a message; any std::exception from either path ends the run with
    // exit code 1 before a file is written.
    try {
        QString messaggio;
        if (opzioni.ripasso)
            EseguiRipasso();
        else
            EseguiAssemblaggio(&messaggio);
        if (!messaggio.isEmpty())
            err << messaggio << "\n";
    } catch (const std::exception& e) {
        return Fallisce(err, QStringLiteral("Errore inaspettato nella preparazione del test: ") +
                                 QString::fromUtf8(e.what()) + QLatin1Char('.'));
    }
    gQuesitoIniziale = -1;
    gEsatteIniziali = 0;

    // The file is made absolute so the printed command names it independently of the directory it
    // is run from.
    const QString file = QFileInfo(opzioni.file).absoluteFilePath();
    const EsitoStampa esito = PreparaStampa(file);
    gStampaInSospeso = false; // this process starts no wizard
    switch (esito.azione) {
    case EsitoStampa::Azione::NessunQuesito:
        return Fallisce(err, QStringLiteral("Nessun quesito trovato per i filtri impostati!"));
    case EsitoStampa::Azione::TroppiQuesiti:
        return Fallisce(err, MessaggioLimiteStampa());
    case EsitoStampa::Azione::Scritto:
        break;
    }
    // A warning from the preparation is treated as failure even though the outcome was Scritto.
    if (esito.avviso)
        return Fallisce(err, esito.avviso->testo);
    const ComandoStampa comando = ComandoLanciaStampa(file);
    // Each word is quoted separately so the line can be pasted into a POSIX shell.
    out << PerShell(comando.programma);
    for (const QString& argomento : comando.argomenti)
        out << ' ' << PerShell(argomento);
    out << "\n";
    return 0;
}

} // namespace

// True when the option appears anywhere among the arguments, not only first.
bool PreparaStampaCli::Richiesta(const QStringList& args) {
    return args.contains(OpzioneFile);
}

// Usage errors print to err with the usage text and return 1; --help prints to out and returns 0;
// both streams are flushed before returning.
int PreparaStampaCli::Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    Opzioni opzioni;
    try {
        opzioni = Analizza(args);
    } catch (const ErroreUso& e) {
        err << QString::fromStdString(e.what()) << "\n" << Uso;
        err.flush();
        return 1;
    }
    int esito = 0;
    if (opzioni.aiuto)
        out << Uso;
    else
        esito = Esegui(opzioni, out, err);
    out.flush();
    err.flush();
    return esito;
}

int PreparaStampaCli::Main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name, since Analizza rejects any token it does not know.
    return PreparaStampaCli().Run(QCoreApplication::arguments().mid(1), out, err);
}
