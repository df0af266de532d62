/*
 * Sets up the state every fuzz target shares: one QCoreApplication and a temporary folder
 * registered as the program folder. Both are created on the first Inizializza call and kept for
 * the whole process. Percorso and ScriviFile build paths and write files inside that folder, so
 * Inizializza must run before them. Any failure to create, read or write aborts the process, which
 * the fuzzer reports as a crash rather than a silent skip.
 */
#include "FuzzSupport.h"

#include "bank/AnsiText.h"
#include "bank/ModEncoding.h"
#include "bank/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace {

// Never destroyed: at exit Qt's own globals go first, and the application's destructor would crash.
QCoreApplication* gApp = nullptr;
std::unique_ptr<QTemporaryDir> gCartella;

} // namespace

namespace FuzzSupport {

void Inizializza() {
    if (gApp)
        return;
    // Static, because QCoreApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char nome[] = "fuzz";
    static char* argv[] = {nome, nullptr};
    gApp = new QCoreApplication(argc, argv);
    gCartella = std::make_unique<QTemporaryDir>();
    if (!gCartella->isValid())
        std::abort();
    SetProgramFolder(gCartella->path());
}

QString Percorso(const QString& name) {
    return BuildPath(gCartella->path(), name);
}

QString ScriviFile(const QString& name, const uint8_t* data, size_t size) {
    return ScriviFile(name, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

QString ScriviFile(const QString& name, const QByteArray& bytes) {
    const QString path = Percorso(name);
    QFile file(path);
    // Truncate replaces the previous input's file; a short write aborts rather than leaving a
    // partial file behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

void PreparaBancaEdizione() {
    QStringList righe;
    if (!AnsiText::ReadLines(QStringLiteral(PROVALTO_SOURCE_DIR "/data/kap44b.txt"), righe))
        std::abort();
    // Each line of the bundled text is encoded before the atomic write, so kap44b.dat holds the
    // encoded form.
    for (QString& riga : righe)
        riga = ModEncoding::EncodeBankLine(riga);
    if (!AnsiText::WriteLinesAtomic(Percorso(QStringLiteral("kap44b.dat")), righe))
        std::abort();
}

} // namespace FuzzSupport
