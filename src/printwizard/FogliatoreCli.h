#pragma once

#include "util/OpzioniAvvio.h"

#include <QStringList>
#include <QTextStream>

// The print wizard without windows, for scripts:
//   FogliatoreK44 --docx OUT.docx [--formato righe|colonne] [--senza-argomenti] [--senza-codici] [*]HANDOFF
// builds the same document as the wizard from a hand-off file and writes it to OUT.docx.
class FogliatoreCli {
public:
    // True when the command line asks for the headless build (or for its help).
    static bool Richiesto(const QStringList& arguments);
    // The program's command line for --help and --version: "[*]FILE" from the trainer, and --docx.
    static OpzioniAvvio OpzioniProgramma();
    // `arguments` without the program name. Returns the exit status: 0 when the document was
    // written, 1 with a message on `err` otherwise.
    int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);

private:
    struct Opzioni {
        QString docx;
        int formato = 1;
        bool argomenti = true;
        bool codici = true;
        QString passaggio;
        bool mescola = false;
        bool aiuto = false;
    };

    static bool Leggi(const QStringList& arguments, Opzioni& opzioni, QString& errore);
    static void Uso(QTextStream& out);
};
