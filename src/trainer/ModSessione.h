#pragma once

#include "trainer/Avviso.h"

#include <QString>
#include <QStringList>
#include <optional>

// Session files ("*.test") and the print hand-off file: six lines, CR LF, Windows-1252.
//   1 "provalto K44B SaveFile"   2 settings line (RigaImpostazioni)   3 position (0 = hand-off)
//   4 codes, each followed by ";"   5 given answers, one digit each   6 correct answers
// The older layout ("__pv_dummyK44B SaveFile", seven lines) is read, never written.

inline const QString IntestazioneSessione = QStringLiteral("provalto K44B SaveFile");
inline const QString IntestazioneSessioneVecchia = QStringLiteral("__pv_dummyK44B SaveFile");
inline const QString NomeFileStampa = QStringLiteral("pvprint.tmp");
inline const QString NomeProgrammaStampa = QStringLiteral("FogliatoreK44");
inline constexpr int LimiteQuesitiStampa = 500;

// For the set-up window's open dialog: title and filter (Qt form of "Test in sospeso (*.test)|*.test|").
inline const QString TitoloDialogoSessione = QStringLiteral("Selezionare la sessione da caricare");
inline const QString FiltroSessioni = QStringLiteral("Test in sospeso (*.test)");

// The ten "|"-separated fields: now ("dd/MM/yyyy HH:mm:ss"), gIndiceArgomento, gFileDati, gOrdine,
// gNumeroQuesiti, gNonMescolare, gRegistraErrate ("True"/"False"), gOreLimite, gMinutiLimite,
// gIDIniziale.
QString RigaImpostazioni();

// Writes gQuesiti and the settings to `percorso` (written beside it and renamed over it, so a failure
// leaves an earlier file intact). On failure returns false and, when given, puts the full message
// text "Errore inaspettato nella registrazione della sessione: <description>." into *errorMessage
// (shown with AvvisoErroreSessione).
// `righeInPiu` follow the six lines (a printed test's name).
bool SalvaSessione(const QString& percorso, qint32 posizione, QString* errorMessage = nullptr,
                   const QStringList& righeInPiu = {});
// The writing failure as the window shows it: title "Provalto", error icon.
Avviso AvvisoErroreSessione(const QString& errorMessage);

// Result of resuming a session file.
struct EsitoRipresa {
    enum class Azione {
        Nessuna,      // nothing to do
        MostraAvviso, // show `avviso`; the set-up window stays open
        ApriTest      // the state is set (gQuesiti, gQuesitoIniziale, gEsatteIniziali, ...): mark the
                      // set-up window not to save its settings, close it and open the test runner
    };
    Azione azione = Azione::Nessuna;
    Avviso avviso;
    // A drawing failure during the reassembly: shown (AvvisoEstrazione) before acting on `azione`.
    std::optional<Avviso> avvisoEstrazione;
};

// Resumes the session file at `percorso` (current or older layout). `righeArgomenti` are the rows of
// the set-up window's topic list ("TUTTI GLI ARGOMENTI", then the topics), for gNomeArgomento.
// Refusals (wrong header, other bank) leave the global state unchanged; other failures give
// "Errore inaspettato nel caricamento della sessione: ..." and keep what was already set.
EsitoRipresa RiprendiSessione(const QString& percorso, const QStringList& righeArgomenti);

// Full path of the print hand-off file: QDir::tempPath() + "/pvprint.tmp".
QString PercorsoFileStampa();

// Result of the print preparation (after the assembly under the progress window).
struct EsitoStampa {
    enum class Azione {
        NessunQuesito, // gQuesiti empty: the window shows its own no-questions message
        TroppiQuesiti, // more than 500: show `avviso`; nothing written
        Scritto        // hand-off written and gStampaInSospeso set; when the write failed instead,
                       // `avviso` holds the error and gStampaInSospeso stays false
    };
    Azione azione = Azione::NessunQuesito;
    std::optional<Avviso> avviso;
};

// Writes gQuesiti to `percorso` (default PercorsoFileStampa()) with position 0 unless empty or over
// the limit, named "Test n. <date and time>" in a seventh line, and keeps a copy of it under that
// name in the user folder (CopiaStampa) for the correction of the paper test; a copy that cannot
// be written is reported in `avviso` and does not stop the print. The window restarts itself in
// every case.
EsitoStampa PreparaStampa(const QString& percorso = QString());

// Text of the over-the-limit message: "E' possibile stampare solo fino a 500 quesiti per volta."
QString MessaggioLimiteStampa();

// The print wizard's command line: FogliatoreK44 in ProgramFolder() and one argument, "*" + path
// when the answers are to be shuffled (gNonMescolare false), else the path.
struct ComandoStampa {
    QString programma;
    QStringList argomenti;
};
ComandoStampa ComandoLanciaStampa(const QString& percorsoFile);

// Starts the print wizard for `percorsoFile` without waiting (lets pending events run first).
// False with a message in *avviso when the program is missing or cannot be started.
bool LanciaStampa(const QString& percorsoFile, Avviso* avviso = nullptr);
