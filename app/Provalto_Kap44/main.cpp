#include "trainer/ui/Main.h"
#include "trainer/CorreggiCli.h"
#include "trainer/PreparaStampaCli.h"
#include "trainer/RipassoCli.h"
#include "trainer/importer/ui/AvviaImportatore.h"

#include <QApplication>
#include <QStringList>

namespace {

QStringList Argomenti(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

} // namespace

int main(int argc, char** argv) {
    const QStringList args = Argomenti(argc, argv);
    // Modes beyond the windows come first and need no display.
    if (PreparaStampaCli::Richiesta(args))
        return PreparaStampaCli::Main(argc, argv);
    if (CorreggiCli::Richiesta(args))
        return CorreggiCli::Main(argc, argv);
    if (RipassoCli::Richiesta(args))
        return RipassoCli::Main(argc, argv);

    QApplication app(argc, argv);
    // --importa: the quiz importer, which no window of this edition opens.
    // Imported contests: the contest picker comes first.
    const bool aperto =
        args.contains(QStringLiteral("--importa")) ? AvviaImportatore() : Main(ApriSceltaConcorsoAllAvvio);
    if (!aperto)
        return 1;
    return app.exec();
}
