#pragma once

#include <QStringList>
#include <QTextStream>

// `Provalto_Kap44 --ripasso-stato`: the spaced-review counts of the whole bank on standard output,
//   Da ripassare oggi: N    (due before midnight)
//   Domani: N               (due tomorrow)
//   Entro 7 giorni: N       (due within 7 days from now, today's and tomorrow's included)
//   Nuove: N                (never answered)
// Needs no display and opens no window.
class RipassoCli {
public:
    static bool Richiesta(const QStringList& args);
    // `args` without the program name. 0 printed; 1 bad input or no data file (message on `err`).
    int Run(const QStringList& args, QTextStream& out, QTextStream& err);
    static int Main(int argc, char** argv);
};
