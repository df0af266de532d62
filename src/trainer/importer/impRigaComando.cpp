#include "impRigaComando.h"

#include "bank/ProgramFolder.h"
#include "impConsCal.h"
#include "impConvertitore.h"

#include <QDir>
#include <QFileInfo>

QString impRigaComando::Usage() {
    return QStringLiteral(
        "Usage:\n"
        "  provalto-import FOLDER\n"
        "      build one bank text file per contest (crcN.txt) and the catalog crc.con from the\n"
        "      converted question files of FOLDER (N-Archivio_*.pdf.txt and N-Griglia_*.pdf.txt)\n"
        "  provalto-import --da-pdf PDF_FOLDER [WORK_FOLDER]\n"
        "      first convert every PDF file of PDF_FOLDER with converter.bin into WORK_FOLDER\n"
        "      (default: the folder \"conscal\" beside the program), then import WORK_FOLDER\n"
        "  provalto-import --help\n"
        "Exit status: 0 on success, 1 on bad input or a failed import.\n");
}

int impRigaComando::Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    m_out = &out;
    m_err = &err;
    if (args.isEmpty()) {
        return Fail(QStringLiteral("no folder given; try --help"));
    }
    const QString first = args.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        out << Usage();
        out.flush();
        return 0;
    }
    if (first == QLatin1String("--da-pdf")) {
        if (args.size() < 2 || args.size() > 3) {
            return Fail(QStringLiteral("--da-pdf needs a folder of PDF files; try --help"));
        }
        const QString lavoro =
            args.size() == 3 ? args.at(2) : BuildPath(ProgramFolder(), QStringLiteral("conscal"));
        const int esito = ConvertiPdf(args.at(1), lavoro);
        return esito != 0 ? esito : Importa(lavoro);
    }
    if (args.size() != 1 || first.startsWith(QLatin1String("--"))) {
        return Fail(QStringLiteral("unexpected arguments; try --help"));
    }
    return Importa(first);
}

int impRigaComando::Importa(const QString& cartella) {
    impConsCal importatore;
    importatore.SetWorkFolder(cartella);
    importatore.SetAvviso([this](const QString& avviso) { *m_err << "provalto-import: " << avviso << '\n'; });
    const bool ok = importatore.Importa();
    for (const impConcorsoImportato& concorso : importatore.Concorsi()) {
        QStringList argomenti;
        for (const auto& [nome, quanti] : concorso.Argomenti) {
            argomenti << QStringLiteral("%1 %2").arg(nome).arg(quanti);
        }
        *m_out << concorso.FileBanca << ": " << concorso.TotaleQuesiti() << " questions ("
               << argomenti.join(QStringLiteral(", ")) << ") - " << concorso.Titolo << '\n';
    }
    if (!ok) {
        m_out->flush();
        return Fail(importatore.Errore());
    }
    if (importatore.Concorsi().empty()) {
        *m_out << "no converted question files (*.pdf.txt) in " << cartella << '\n';
    }
    m_out->flush();
    m_err->flush();
    return 0;
}

int impRigaComando::ConvertiPdf(const QString& cartellaPdf, const QString& cartellaLavoro) {
    const QDir sorgenti(cartellaPdf);
    if (!sorgenti.exists()) {
        return Fail(QStringLiteral("no such folder: %1").arg(cartellaPdf));
    }
    const QStringList pdf =
        sorgenti.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (pdf.isEmpty()) {
        return Fail(QStringLiteral("no PDF files in %1").arg(cartellaPdf));
    }
    if (!QDir().mkpath(cartellaLavoro)) {
        return Fail(QStringLiteral("cannot create the folder %1").arg(cartellaLavoro));
    }
    const impConvertitore convertitore(m_convertitore.isEmpty() ? impConvertitore::PercorsoPredefinito()
                                                                : m_convertitore);
    if (!QFileInfo(convertitore.Programma()).isFile()) {
        return Fail(QStringLiteral("converter not found: %1").arg(convertitore.Programma()));
    }
    for (const QString& nome : pdf) {
        QString errore;
        const auto esito = convertitore.Converti(
            sorgenti.filePath(nome), BuildPath(cartellaLavoro, nome + QStringLiteral(".txt")), &errore);
        if (esito != impConvertitore::Esito::Ok) {
            return Fail(QStringLiteral("Errore in conversione del file %1%2 %3")
                            .arg(nome, impConvertitore::Motivo(esito), errore)
                            .trimmed());
        }
        *m_out << "converted " << nome << '\n';
    }
    m_out->flush();
    return 0;
}

int impRigaComando::Fail(const QString& message) {
    *m_err << "provalto-import: " << message << '\n';
    m_err->flush();
    return 1;
}
