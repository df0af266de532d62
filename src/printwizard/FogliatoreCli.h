#pragma once

#include "util/OpzioniAvvio.h"

#include <QStringList>
#include <QTextStream>

class CFogliatore;

// The print wizard without windows, for scripts:
//   FogliatoreK44 --docx OUT.docx [--formato righe|colonne] [--senza-argomenti] [--senza-codici] [*]HANDOFF
//   FogliatoreK44 --pdf OUT.pdf ... (either or both)
// builds the same document as the wizard from a hand-off file and writes it to OUT.docx, OUT.pdf.
// The PDF needs a QGuiApplication (fonts); the program runs it on the headless platform.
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
        QString pdf;
        bool stella = false; // a "*" on its own: the next word is the hand-off file
        int formato = 1;
        bool argomenti = true;
        bool codici = true;
        QString passaggio;
        bool mescola = false;
        bool aiuto = false;
    };

    static bool Leggi(const QStringList& arguments, Opzioni& opzioni, QString& errore);
    static void Uso(QTextStream& out);
    static bool LeggiPassaggio(const QString& argomento, Opzioni& opzioni, QString& errore);
    static void Scrivi(const CFogliatore& fogliatore, const Opzioni& opzioni, QTextStream& out);
};
