// Times our PDF of a printed test against LibreOffice converting the same test's .docx to PDF, in
// one run, for 500 and 5,000 questions in both layouts. Run it niced; LibreOffice inherits it.
//   bench_pdf_libreoffice [--quesiti 500,5000] [--formati righe,colonne] [--senza-libreoffice]
// (LibreOffice takes minutes over 5,000 questions in columns: `--formati righe` leaves them out.)
#include "bank/AnsiText.h"
#include "bank/BankVariant.h"
#include "bank/ModEncoding.h"
#include "bank/ProgramFolder.h"
#include "printwizard/CFogliatore.h"
#include "printwizard/DocxPackager.h"
#include "printwizard/PdfWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

// The shipped bank's questions, repeated and renumbered up to `count`.
QStringList Archivio(int count) {
    QStringList righe;
    AnsiText::ReadLines(QStringLiteral(PROVALTO_SOURCE_DIR "/data/kap44b.txt"), righe);
    QStringList testa, quesiti;
    QList<QStringList> blocchi;
    // Lines before the first QI: line form the header. Each QI: line opens a new block, and NO:
    // note lines are left out of every block.
    for (const QString& riga : righe) {
        if (riga.startsWith(QLatin1String("QI:")))
            blocchi.append(QStringList());
        if (blocchi.isEmpty())
            testa << riga;
        else if (!riga.startsWith(QLatin1String("NO:")))
            blocchi.last() << riga;
    }
    QStringList archivio = testa;
    // Blocks are reused cyclically and renumbered. With 3 blocks and count 5, blocks 0, 1, 2, 0
    // and 1 come out numbered 1 to 5. A bank with no questions leaves only the header.
    for (int i = 0; i < count && !blocchi.isEmpty(); ++i) {
        QStringList blocco = blocchi[i % blocchi.size()];
        // mid(3) strips the QI: prefix, and only the first comma-separated field, the question
        // number, is replaced.
        QStringList campi = blocco[0].mid(3).split(QLatin1Char(','));
        campi[0] = QString::number(i + 1);
        blocco[0] = QStringLiteral("QI:") + campi.join(QLatin1Char(','));
        archivio << blocco;
    }
    // Header lines are encoded too, so the whole file has the data file's form.
    for (QString& riga : archivio)
        riga = ModEncoding::EncodeBankLine(riga);
    return archivio;
}

double Millisecondi(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

// CPU time, so a busy machine shows apart from a slower program: this process's own, or that of the
// finished children (LibreOffice's launcher waits for its office process, so that counts too).
double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Seconds and nanoseconds become milliseconds, e.g. 1 s plus 500000000 ns gives 1500.0.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double FigliCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Sums user and system time of children that have ended and been waited for, which is why a
    // difference taken around a finished run isolates it.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// LibreOffice converting `docx` next to it, start-up included; -1 when it failed.
double LibreOffice(const QString& docx, const QString& profilo) {
    QProcess soffice;
    QElapsedTimer timer;
    timer.start();
    // -env:UserInstallation takes the profile as a file URL, hence QUrl. The PDF is written into
    // the .docx's own folder.
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                   QStringLiteral("--outdir"), QFileInfo(docx).path(), docx});
    // A timeout after 600000 ms (ten minutes) or a nonzero exit code returns -1. That value prints
    // as -1.0 and turns the quota column into '-'.
    if (!soffice.waitForFinished(600000) || soffice.exitCode() != 0)
        return -1;
    return Millisecondi(timer);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetBankVariant(BankVariant::PrintWizard);
    QList<int> misure{500, 5000};
    QStringList formati{QStringLiteral("righe"), QStringLiteral("colonne")};
    // LibreOffice is measured only when soffice is found on PATH, and --senza-libreoffice turns it
    // off even then.
    bool libreOffice = !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--senza-libreoffice"))
            libreOffice = false;
        else if (arguments[i] == QLatin1String("--quesiti") && i + 1 < arguments.size()) {
            misure.clear();
            // A part that isn't a number becomes 0 through toInt.
            for (const QString& n : arguments[++i].split(QLatin1Char(',')))
                misure << n.toInt();
        } else if (arguments[i] == QLatin1String("--formati") && i + 1 < arguments.size()) {
            formati = arguments[++i].split(QLatin1Char(','));
        }
    }
    QTemporaryDir cartella, profilo;
    SetProgramFolder(cartella.path());
    // misure is never empty here, because split always returns at least one element. The bank is
    // written once at the largest size, and smaller runs list only the first n codes.
    const int massimo = *std::max_element(misure.begin(), misure.end());
    AnsiText::WriteLinesAtomic(cartella.filePath(QStringLiteral("kap44b.dat")), Archivio(massimo));
    if (libreOffice) { // the first start makes LibreOffice's profile: not part of any measure
        CFogliatore vuoto;
        DocxPackager::Save(vuoto.Documento(), cartella.filePath(QStringLiteral("prova.docx")));
        LibreOffice(cartella.filePath(QStringLiteral("prova.docx")), profilo.path());
    }
    std::printf("%-8s %-8s %10s %10s %14s %14s %8s %8s\n", "quesiti", "formato", "PDF ms", "PDF CPU",
                "LibreOffice ms", "LibreOff. CPU", "quota", "obiettivo");
    for (int n : misure) {
        QString codici;
        // Codes run in descending order, each followed by ';', e.g. n = 3 gives "3;2;1;".
        for (int i = n; i >= 1; --i)
            codici += QString::number(i) + QLatin1Char(';');
        const QString passaggio = cartella.filePath(QStringLiteral("pvprint.tmp"));
        AnsiText::WriteLinesAtomic(passaggio,
                                   {QStringLiteral("provalto K44B SaveFile"),
                                    QStringLiteral("01/02/2026 10:00:00|0|kap44b.dat|0|0|False|True|0|0|0"),
                                    QStringLiteral("0"), codici});
        for (int formato : {CFogliatore::FormatoRighe, CFogliatore::FormatoColonne}) {
            const char* nome = formato == CFogliatore::FormatoRighe ? "righe" : "colonne";
            // Layouts not named in --formati are skipped, and rows always run before columns
            // whatever order the option gives.
            if (!formati.contains(QLatin1String(nome)))
                continue;
            CFogliatore fogliatore;
            fogliatore.CaricaQuesitiDaSessione(passaggio, true);
            fogliatore.SetFormato(formato);
            fogliatore.BuildDocument();
            // Ours: the best of three, from the built document to the file on disk.
            double nostro = 1e12, nostroCpu = 1e12;
            const QString pdf = cartella.filePath(QStringLiteral("nostro.pdf"));
            for (int volta = 0; volta < 3; ++volta) {
                QElapsedTimer timer;
                timer.start();
                const double cpu = CpuMs();
                PdfWriter::Save(fogliatore.Documento(), pdf);
                nostro = std::min(nostro, Millisecondi(timer));
                // Wall time and CPU time take their minima independently, so the two figures may
                // come from different runs.
                nostroCpu = std::min(nostroCpu, CpuMs() - cpu);
            }
            const QString docx =
                cartella.filePath(QStringLiteral("test-%1-%2.docx").arg(n).arg(QLatin1String(nome)));
            DocxPackager::Save(fogliatore.Documento(), docx);
            // Children's CPU is read before and after this run, so the warm-up conversion of
            // prova.docx is left out of the figure.
            const double figli = FigliCpuMs();
            const double loro = libreOffice ? LibreOffice(docx, profilo.path()) : -1;
            const double loroCpu = libreOffice ? FigliCpuMs() - figli : -1;
            // The target ratio is 1/50 for 5,000 questions or more and 1/10 below.
            const int obiettivo = n >= 5000 ? 50 : 10;
            std::printf("%-8d %-8s %10.1f %10.1f %14.1f %14.1f %8s %8s\n", n, nome, nostro, nostroCpu, loro,
                        loroCpu,
                        loro > 0 ? qPrintable(QStringLiteral("1/%1").arg(loro / nostro, 0, 'f', 1)) : "-",
                        qPrintable(QStringLiteral("1/%1").arg(obiettivo)));
            // Each row is flushed as soon as it is done, so results show while the next conversion
            // is still running.
            std::fflush(stdout);
        }
    }
    return 0;
}
