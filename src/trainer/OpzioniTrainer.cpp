/*
 * Builds the trainer's command-line description: program name, usage line, general help text and
 * one entry per long option, each with its argument text, help lines and a flag.
 */
#include "OpzioniTrainer.h"

OpzioniAvvio OpzioniTrainer::Tabella() {
    // Options that take no argument pass an empty QString as argument text; only --importa sets
    // the last field to true.
    return OpzioniAvvio(
        QStringLiteral("Provalto_Kap44"), QStringLiteral("[opzioni] [SESSIONE.test]"),
        QStringLiteral("Allenamento ai quiz del concorso. Senza opzioni apre la finestra di impostazione del "
                       "test;\ncon un file di sessione (.test) riprende il test in sospeso."),
        {
            {PreparaStampa, QStringLiteral("FILE [...]"),
             QStringLiteral("prepara un test da stampare senza finestre\n(\"Provalto_Kap44 --prepara-stampa "
                            "--help\" per le sue opzioni)"),
             false},
            {Correggi, QStringLiteral("FILE RISPOSTE [--ripeti]"),
             QStringLiteral(
                 "registra le risposte di un test stampato e fatto su carta\n(\"Provalto_Kap44 --correggi "
                 "--help\" per i dettagli)"),
             false},
            {RipassoStato, QString(),
             QStringLiteral(
                 "quanti quesiti il ripasso a intervalli propone oggi, domani, entro 7 giorni\ne quanti "
                 "non hanno mai avuto risposta"),
             false},
            {Importa, QString(), QStringLiteral("apre l'importazione dei quiz"), true},
        });
}
