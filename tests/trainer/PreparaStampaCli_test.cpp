/*
 * Drives the headless print preparation through PreparaStampaCli::Run against a test bank, with
 * the output and error streams captured as text. A successful run draws the questions the options
 * select and writes a seven-line session file. It also logs the session line behind DOM: and
 * prints the shell command that hands the file to the printing program. Bad options, a missing
 * data file, and an empty or too large selection end with status 1 and a message on the error
 * stream. The tests also pin help handling, detection of the option among other arguments, and
 * shell quoting of the path.
 */
#include "BancaProva.h"

#include "trainer/ModGlobal.h"
#include "trainer/PreparaStampaCli.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Status starts at -1, so a run that never set it cannot pass as success or failure.
struct Esito {
    int stato = -1;
    QString out;
    QString err;
};

// A fresh PreparaStampaCli for every run, with both streams written into the returned strings so
// tests compare exact text.
Esito Esegui(const QStringList& args) {
    Esito esito;
    QTextStream out(&esito.out);
    QTextStream err(&esito.err);
    esito.stato = PreparaStampaCli().Run(args, out, err);
    return esito;
}

// Timestamp in the log's two-digit form, for matching the session line whose time is not known in
// advance.
const QString Data = QStringLiteral(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)");

// QRegularExpression::match finds the pattern anywhere in the text, so patterns that must cover
// the whole line anchor it with ^ and $.
bool Corrisponde(const QString& testo, const QString& modello) {
    return QRegularExpression(modello).match(testo).hasMatch();
}

} // namespace

// With only a file name, the whole bank is drawn shuffled. The path is quoted here because it
// contains a space, and in these tests the asterisk before it appears only when
// --mantieni-ordine-risposte is absent.
TEST(PreparaStampaCli, DefaultsWriteTheWholeBankShuffled) {
    BancaProva banca;
    const QString file = banca.Percorso("lotto 1.tmp");
    const Esito esito = Esegui({"--prepara-stampa", file});
    ASSERT_EQ(esito.stato, 0) << esito.err.toStdString();
    EXPECT_TRUE(esito.err.isEmpty());
    EXPECT_EQ(esito.out, banca.Cartella() + "/FogliatoreK44 '*" + file + "'\n");

    const QStringList righe = banca.Righe(file);
    ASSERT_EQ(righe.size(), 7); // the six of a session and the name of the print
    EXPECT_EQ(righe[0], "provalto K44B SaveFile");
    // Compared with the next test, the topic, the order and the count are 0 and the answer-order
    // flag is False when no option is given.
    EXPECT_TRUE(Corrisponde(righe[1], "^" + Data + R"(\|0\|kap44b\.dat\|0\|0\|False\|True\|0\|0\|1$)"))
        << righe[1].toStdString();
    EXPECT_EQ(righe[2], "0");
    // The code list ends with a semicolon, so splitting leaves one empty item, hence size minus
    // one.
    const QStringList codici = righe[3].split(';');
    EXPECT_EQ(codici.size() - 1, static_cast<int>(banca.Codici(0).size()));
    // One 0 per drawn question follows the code list.
    EXPECT_EQ(righe[4], QString(codici.size() - 1, '0'));

    const QStringList log = banca.Righe(banca.Percorso("kap44b.log"));
    ASSERT_EQ(log.size(), 1);
    // The log line is the session line itself behind DOM:, the same started-test shape the review
    // store skips.
    EXPECT_EQ(log[0], "DOM:" + righe[1]);
    // The run leaves no print marked as pending in the global state.
    EXPECT_FALSE(gStampaInSospeso);
}

// Each option lands in its own session field: --argomento 2, --ordine 3, --numero 30 and the kept
// answer order. With --da 5, the last field (205 here) is also the gazette of the first drawn
// question.
TEST(PreparaStampaCli, OptionsActAsTheSetUpWindow) {
    BancaProva banca;
    const QString file = banca.Percorso("gazzetta.tmp");
    Esito esito = Esegui({"--ordine", "3", "--argomento", "2", "--da", "5", "--numero", "30",
                          "--mantieni-ordine-risposte", "--prepara-stampa", file});
    ASSERT_EQ(esito.stato, 0) << esito.err.toStdString();
    // No quotes and no asterisk, because the path needs no quoting and the answer order is kept.
    EXPECT_EQ(esito.out, banca.Cartella() + "/FogliatoreK44 " + file + "\n");
    QStringList righe = banca.Righe(file);
    ASSERT_EQ(righe.size(), 7); // the six of a session and the name of the print
    EXPECT_TRUE(Corrisponde(righe[1], R"(\|2\|kap44b\.dat\|3\|30\|True\|True\|0\|0\|205$)"))
        << righe[1].toStdString();
    QStringList codici = righe[3].split(';', Qt::SkipEmptyParts);
    ASSERT_EQ(codici.size(), 30);
    EXPECT_EQ(banca.IDGazzettaDi(codici[0].toInt()), 205);

    // The exam simulation locks the number at 100 and takes every topic.
    esito = Esegui({"--prepara-stampa", file, "--ordine", "5", "--argomento", "3", "--numero", "10"});
    ASSERT_EQ(esito.stato, 0) << esito.err.toStdString();
    righe = banca.Righe(file);
    EXPECT_TRUE(Corrisponde(righe[1], R"(\|0\|kap44b\.dat\|5\|100\|False\|True\|0\|0\|1$)"))
        << righe[1].toStdString();
    codici = righe[3].split(';', Qt::SkipEmptyParts);
    EXPECT_GT(codici.size(), 50);
    EXPECT_LE(codici.size(), 100);
}

TEST(PreparaStampaCli, BadInputWritesNothing) {
    BancaProva banca;
    const QString file = banca.Percorso("x.tmp");
    // Each case is wrong in one way: no arguments, no file name, order 6 or -1, a topic that is
    // not a number or is 7, a negative count, --da without a value, or an unknown option.
    const QStringList casi[] = {
        {},
        {"--prepara-stampa"},
        {"--prepara-stampa", file, "--ordine", "6"},
        {"--prepara-stampa", file, "--ordine", "-1"},
        {"--prepara-stampa", file, "--argomento", "due"},
        {"--prepara-stampa", file, "--argomento", "7"},
        {"--prepara-stampa", file, "--numero", "-3"},
        {"--prepara-stampa", file, "--da"},
        {"--prepara-stampa", file, "--colore", "rosso"},
    };
    for (const QStringList& args : casi) {
        const Esito esito = Esegui(args);
        EXPECT_EQ(esito.stato, 1) << args.join(' ').toStdString();
        EXPECT_FALSE(esito.err.isEmpty());
        EXPECT_TRUE(esito.out.isEmpty());
        // Validation comes before any writing: neither the session file nor the log exists after
        // any of these runs.
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    EXPECT_FALSE(QFileInfo::exists(banca.Percorso("kap44b.log"))) << "nothing assembled";

    // A missing bank file is its own error, reported with the installation message.
    QFile::remove(banca.Percorso("kap44b.dat"));
    const Esito senzaDati = Esegui({"--prepara-stampa", file});
    EXPECT_EQ(senzaDati.stato, 1);
    EXPECT_EQ(senzaDati.err, "Errore in lettura del file di dati. Effettuare nuovamente l'installazione.\n");
}

// Order 4 selects nothing in the test bank; the start line is logged before the draw, so the log
// has one line even though no file is written.
TEST(PreparaStampaCli, NoQuestionsExitsWithTheWindowsMessage) {
    BancaProva banca;
    const QString file = banca.Percorso("vuoto.tmp");
    const Esito esito = Esegui({"--prepara-stampa", file, "--ordine", "4"});
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.err, "Nessun quesito trovato per i filtri impostati!\n");
    EXPECT_TRUE(esito.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(banca.Righe(banca.Percorso("kap44b.log")).size(), 1) << "the start was logged";
}

TEST(PreparaStampaCli, MoreThan500QuestionsAreRefused) {
    // A bank built with these sizes has more than 500 questions, as the next assertion checks.
    BancaProva banca({12, 60, 10, 10, 10, 700});
    ASSERT_GT(banca.Codici(0).size(), 500u);
    const QString file = banca.Percorso("grande.tmp");
    Esito esito = Esegui({"--prepara-stampa", file});
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.err, "E' possibile stampare solo fino a 500 quesiti per volta.\n");
    EXPECT_FALSE(QFileInfo::exists(file));

    // Limiting the count to 500 makes the same bank acceptable; 500 codes, each followed by a
    // semicolon, give 500 semicolons.
    esito = Esegui({"--prepara-stampa", file, "--numero", "500"});
    EXPECT_EQ(esito.stato, 0) << esito.err.toStdString();
    EXPECT_EQ(banca.Righe(file).at(3).count(';'), 500);
}

// -h and --help win wherever they stand, even where the file name is expected; the run exits with
// status 0 and prints the usage on the output stream.
TEST(PreparaStampaCli, HelpAndDetection) {
    BancaProva banca;
    // Help wins also where the file name is due: no file called "--help" is written (with the bank
    // in place, taking it as the file would write it).
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"--prepara-stampa", "--help"},
                                    QStringList{"--prepara-stampa", "-h", "--ordine", "1"}}) {
        const Esito esito = Esegui(args);
        EXPECT_EQ(esito.stato, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(esito.out.contains("--prepara-stampa FILE"));
        EXPECT_TRUE(esito.err.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists("--help"));
    // Richiesta looks for --prepara-stampa anywhere in the arguments, not only in first place.
    EXPECT_TRUE(PreparaStampaCli::Richiesta({"--ordine", "1", "--prepara-stampa", "f"}));
    EXPECT_FALSE(PreparaStampaCli::Richiesta({"--ordine", "1"}));
}

// The path is wrapped in single quotes and each embedded quote becomes '\'', so $(here) reaches
// the shell literally and the file is still written under its real name.
TEST(PreparaStampaCli, PathsAreQuotedForTheShell) {
    BancaProva banca;
    const QString file = banca.Percorso("it's $(here).tmp");
    const Esito esito = Esegui({"--prepara-stampa", file, "--mantieni-ordine-risposte"});
    ASSERT_EQ(esito.stato, 0) << esito.err.toStdString();
    EXPECT_EQ(esito.out,
              banca.Cartella() + "/FogliatoreK44 '" + banca.Cartella() + "/it'\\''s $(here).tmp'\n");
    EXPECT_TRUE(QFileInfo::exists(file));
}
