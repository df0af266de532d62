#pragma once

#include <QStringList>
#include <QTextStream>

// Headless correction of a paper test: `Provalto_Kap44 --correggi FILE RISPOSTE [--ripeti]`. FILE is
// the copy of a printed test, RISPOSTE the letters ticked on paper ("-" for a blank, spaces
// ignored). Records the answers as the correction window does and prints "Esatte: n, Errate: m,
// Non date: k, Punteggio: x". A test recorded before is recorded again only with --ripeti.
class CorreggiCli {
public:
    static bool Richiesta(const QStringList& args);
    // `args` without the program name; the exit status: 0 recorded, 1 bad input or failure, with a
    // message on `err` and nothing recorded (except a statistics failure met while recording).
    int Run(const QStringList& args, QTextStream& out, QTextStream& err);
    static int Main(int argc, char** argv);
};
