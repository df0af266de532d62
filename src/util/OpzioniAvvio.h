#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One long option of a desktop program: its name, what follows it, what it does (Italian) and
// whether it opens windows (then the program needs a graphical desktop).
struct OpzioneAvvio {
    QString nome;        // "--prepara-stampa"
    QString parametri;   // "FILE [...]", may be empty
    QString descrizione; // one or more lines
    bool finestre = false;
};

// The command line of a desktop program: the one table of its long options, which also writes its
// --help and --version, and the reading of what a command line asks for.
class OpzioniAvvio {
public:
    // `uso` is the usage line after the program name ("[opzioni] [FILE.test]"), `descrizione` the
    // program's purpose in a sentence or two.
    OpzioniAvvio(QString programma, QString uso, QString descrizione, std::vector<OpzioneAvvio> opzioni);

    enum class Tipo {
        Finestre,    // no option of the table: the program's windows (with `file` when given)
        Opzione,     // `opzione` names the table's option; its own reader takes the arguments
        Aiuto,       // --help / -h
        Versione,    // --version
        Sconosciuta, // `errore` says what is wrong
    };
    struct Richiesta {
        Tipo tipo = Tipo::Finestre;
        const OpzioneAvvio* opzione = nullptr;
        QStringList file; // the arguments that are not options (for Finestre)
        QString errore;   // for Sconosciuta
        bool Finestre() const { return tipo == Tipo::Finestre || (opzione && opzione->finestre); }
    };

    // `args` without the program name. A table option anywhere wins (so "--prepara-stampa --help"
    // is that option's own help); then --help, --version; an unknown long option is an error.
    // Single-dash arguments are Qt's own (-platform, -style); their values count as files until
    // QApplication has taken them out, so read the files again from QCoreApplication::arguments().
    Richiesta Analizza(const QStringList& args) const;

    QString Aiuto() const;
    QString Versione() const;
    QString Programma() const { return m_programma; }

private:
    QString m_programma;
    QString m_uso;
    QString m_descrizione;
    std::vector<OpzioneAvvio> m_opzioni;
};

// The version of the programs and tools ("1.0").
QString VersioneProvalto();
