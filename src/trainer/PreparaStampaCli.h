#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// Headless print preparation: `Provalto_Kap44 --prepara-stampa FILE [--argomento N] [--ordine N]
// [--numero N] [--da N] [--mantieni-ordine-risposte] [--concorso CODICE]`. Assembles a test as
// "Stampa nuovo test" does (log line included), from the edition's bank or an imported contest's,
// writes the hand-off layout to FILE with position 0 and prints the print wizard's command line on
// `out`. Needs no display and opens no window.
class PreparaStampaCli {
public:
    // True when the arguments (program name excluded) ask for this mode.
    static bool Richiesta(const QStringList& args);

    // `args` without the program name. Returns the exit status: 0 written, 1 bad input, no
    // questions, over the limit or a failure (message on `err`).
    int Run(const QStringList& args, QTextStream& out, QTextStream& err);

    // For main(): creates a QCoreApplication (no display needed), runs and returns the status.
    static int Main(int argc, char** argv);
};
