/*
 * Keeps the folder of imported contests: each contest's bank as crcN.dat, beside a catalog of
 * "code;description" lines. Registra writes the encoded bank first and only then rewrites the
 * catalog, so a failed bank write leaves the catalog untouched. Importati reads the catalog back,
 * keeping lines whose code is a positive number and whose bank exists. Offerti puts the edition's
 * own bank in front of those. Trova and Imposta pick one contest and make it the trainer's bank
 * through the global file names and title.
 */
#include "RegistroConcorsi.h"

#include "ModGlobal.h"
#include "bank/AnsiText.h"
#include "bank/AppPaths.h"
#include "bank/Edizione.h"
#include "bank/ModEncoding.h"
#include "bank/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace RegistroConcorsi {

namespace {

bool Fallisce(QString* errore, const QString& testo) {
    if (errore)
        *errore = testo;
    return false;
}

QString Codice(const QString& riga) {
    // The code is the trimmed text before the first semicolon, so " 12 ;Titolo" gives "12". A line
    // without a semicolon is all code.
    return riga.section(QLatin1Char(';'), 0, 0).trimmed();
}

} // namespace

QString Catalogo() {
    return BuildPath(AppPaths::ContestFolder(), QLatin1String(NomeCatalogo));
}

QString NomeBanca(qint32 numero) {
    return QStringLiteral("crc%1.dat").arg(numero);
}

bool Registra(qint32 numero, const QString& titolo, const QString& bancaTesto, QString* errore) {
    const QString cartella = AppPaths::ContestFolder();
    if (!QDir().mkpath(cartella))
        return Fallisce(errore, QStringLiteral("Impossibile creare la cartella \"%1\".").arg(cartella));
    QStringList righe;
    if (!AnsiText::ReadLines(bancaTesto, righe))
        return Fallisce(errore, QStringLiteral("Impossibile leggere il file \"%1\".").arg(bancaTesto));
    for (QString& riga : righe)
        riga = ModEncoding::EncodeBankLine(riga);
    const QString banca = BuildPath(cartella, NomeBanca(numero));
    QString motivo;
    if (!AnsiText::WriteLinesAtomic(banca, righe, &motivo))
        return Fallisce(errore,
                        QStringLiteral("Impossibile scrivere il file \"%1\" (%2).").arg(banca, motivo));

    QStringList catalogo;
    AnsiText::ReadLines(Catalogo(), catalogo); // missing: the first contest
    const QString codice = QString::number(numero);
    const QString nuova = codice + QLatin1Char(';') + titolo;
    bool sostituita = false;
    // Every catalog line with the same code becomes the new line, so repeated codes all get
    // replaced. When no line matches, the new one is appended at the end.
    for (QString& riga : catalogo) {
        if (Codice(riga) == codice) {
            riga = nuova;
            sostituita = true;
        }
    }
    if (!sostituita)
        catalogo << nuova;
    if (!AnsiText::WriteLinesAtomic(Catalogo(), catalogo, &motivo))
        return Fallisce(errore,
                        QStringLiteral("Impossibile scrivere il file \"%1\" (%2).").arg(Catalogo(), motivo));
    return true;
}

std::vector<cConcorso> Importati() {
    std::vector<cConcorso> concorsi;
    QStringList righe;
    if (!AnsiText::ReadLines(Catalogo(), righe))
        return concorsi;
    for (const QString& riga : righe) {
        bool numero = false;
        // Non-numeric, zero and negative codes are skipped. Because of this, an imported contest
        // never takes the edition's code "0".
        const qint32 n = Codice(riga).toInt(&numero);
        if (!numero || n <= 0)
            continue;
        const QString banca = NomeBanca(n);
        if (!AppPaths::IsContestBank(banca))
            continue;
        // The description is everything after the first semicolon, so "7;A;B" gives "A;B".
        concorsi.push_back(cConcorso{QString::number(n), riga.section(QLatin1Char(';'), 1).trimmed(), banca});
    }
    return concorsi;
}

std::vector<cConcorso> Offerti() {
    std::vector<cConcorso> concorsi = Importati();
    // With no imports the result stays empty, rather than a list holding only the edition's bank.
    if (concorsi.empty())
        return concorsi;
    concorsi.insert(concorsi.begin(), cConcorso{QLatin1String(CodiceEdizione),
                                                QStringLiteral("Banca dati dell'edizione: ") +
                                                    QString::fromUtf8(Edizione::TitoloEsame),
                                                QString::fromUtf8(Edizione::FileDati)});
    return concorsi;
}

std::optional<cConcorso> Trova(const std::vector<cConcorso>& concorsi, const QString& codice) {
    for (const cConcorso& concorso : concorsi) {
        // Both sides are trimmed, so " 3" finds "3". When codes repeat, the first match in list
        // order wins.
        if (concorso.Codice.trimmed() == codice.trimmed())
            return concorso;
    }
    return std::nullopt;
}

void Imposta(const cConcorso& concorso) {
    // The base name and the current name are both set to the chosen bank file.
    gFileDatiBase = concorso.NomeFile;
    gFileDati = concorso.NomeFile;
    // The edition's own bank keeps the title the trainer starts with.
    gTitoloConcorso =
        concorso.NomeFile == QLatin1String(Edizione::FileDati)
            ? QString()
            : concorso.Descrizione + QStringLiteral(" - ") + QString::fromUtf8(Edizione::TitoloEsame);
}

} // namespace RegistroConcorsi
