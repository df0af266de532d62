/*
 * Runs the bank command-line tool in process with its output and error text captured. It checks
 * the Italian messages, the exit status, the encode and decode round trip of the bundled bank, and
 * the problems the check command reports. Each case writes its bank as raw lines in a temporary
 * folder, so the line numbers in the messages match the fixture.
 */
#include "BankFixtures.h"
#include "bank/BankTool.h"
#include "bank/ModEncoding.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace BankFixtures;

namespace {

struct Result {
    int status;
    QString out;
    QString err;
};

// Both streams write into strings, so a test compares whole outputs without touching the console.
Result RunTool(const QStringList& args) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = BankTool().Run(args, outStream, errStream);
    return {status, out, err};
}

// PROVALTO_SOURCE_DIR comes from the build, so the bundled bank is read from the source tree.
const QString kBundledBank = QStringLiteral(PROVALTO_SOURCE_DIR "/data/kap44b.txt");

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Help goes to standard output with status 0 and starts with the usage heading on a line of its
// own.
TEST(BankTool, HelpAndBadCommandLinesSpeakItalian) {
    const Result help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Uso:\n"));
    EXPECT_TRUE(help.out.contains("encode CHIARO DATI"));
    EXPECT_TRUE(help.out.contains("Stato di uscita: 0 se tutto va bene"));
    EXPECT_TRUE(help.err.isEmpty());
    // Every bad command line gives status 1, exactly one line on the error stream prefixed with
    // the tool name, and nothing on standard output.
    const std::pair<QStringList, QString> cases[] = {
        {{}, "nessun comando; provare --help"},
        {{"frobnicate"}, "comando sconosciuto \"frobnicate\"; provare --help"},
        {{"encode", "only-one"}, "encode richiede due nomi di file; provare --help"},
        {{"decode", "a", "b", "c"}, "decode richiede due nomi di file; provare --help"},
        {{"check"}, "check richiede un nome di file; provare --help"},
        {{"check", "--topics", "x", "f"}, "--topics richiede un numero maggiore o uguale a 0"},
    };
    for (const auto& [args, message] : cases) {
        const Result r = RunTool(args);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        EXPECT_EQ(r.err, "provalto-bank: " + message + "\n");
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(BankTool, UnreadableOrUnwritableFilesFailWithOneItalianLine) {
    TempFolder dir;
    // dir.Path("") is the temporary folder itself, which gives the folder message; the last case
    // fails only because the target folder is missing.
    const std::pair<QStringList, QString> cases[] = {
        {{"encode", dir.Path("missing.txt"), dir.Path("x.dat")},
         "impossibile leggere " + dir.Path("missing.txt") + ": file inesistente"},
        {{"decode", dir.Path("missing.dat"), dir.Path("x.txt")},
         "impossibile leggere " + dir.Path("missing.dat") + ": file inesistente"},
        {{"check", dir.Path("missing.dat")},
         "impossibile leggere " + dir.Path("missing.dat") + ": file inesistente"},
        {{"check", dir.Path("")}, "impossibile leggere " + dir.Path("") + ": è una cartella"},
        {{"encode", kBundledBank, dir.Path("no/folder/x.dat")},
         "impossibile scrivere " + dir.Path("no/folder/x.dat") + ": la cartella " + dir.Path("no/folder") +
             " non esiste"},
    };
    for (const auto& [args, message] : cases) {
        const Result r = RunTool(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "provalto-bank: " + message + "\n");
    }
    // The encode whose input is missing must not have created its output file.
    EXPECT_FALSE(QFile::exists(dir.Path("x.dat")));
}

TEST(BankTool, EncodeThenDecodeGivesTheBundledBankBackByteForByte) {
    TempFolder dir;
    // Encode followed by decode must reproduce the bundled source byte for byte.
    ASSERT_EQ(RunTool({"encode", kBundledBank, dir.Path("kap.dat")}).status, 0);
    ASSERT_EQ(RunTool({"decode", dir.Path("kap.dat"), dir.Path("kap.txt")}).status, 0);
    const QByteArray plain = ReadFile(kBundledBank);
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(dir.ReadBytes("kap.txt"), plain);
    const QByteArray data = dir.ReadBytes("kap.dat");
    // An encoded bank keeps its AM: topic lines in plain text.
    EXPECT_TRUE(data.startsWith("AM:Diritto costituzionale\r\n"));
    // Splitting on LF leaves each CR at the end, which chopped(1) removes while mid(3) drops the
    // three-character tag; lines starting with R are taken as answer lines, and the empty part
    // after the last LF matches no tag.
    for (const QByteArray& line : data.split('\n')) {
        if (line.startsWith("QD:") || line.startsWith("NO:") || line.startsWith("R")) {
            EXPECT_TRUE(ModEncoding::IsEncodedText(line.mid(3).chopped(1))) << line.toStdString();
        }
    }
}

TEST(BankTool, DecodeNeverTurnsOneValueIntoSeveralLines) {
    TempFolder dir;
    // Both values decode to text holding a line break, one with CR LF and one with a bare CR.
    const QString broken = "QD:" + QString::fromLatin1(Enc("riga uno\r\nriga due"));
    const QString bare = "R1:" + QString::fromLatin1(Enc("a\rb"));
    const QString path = dir.WriteLines(
        "a_capo.dat", {"AM:A", "QI:1,1,1,1", broken, bare, "R2:" + QString::fromLatin1(Enc("giusta"))});
    const Result r = RunTool({"decode", path, dir.Path("a_capo.txt")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.err,
        "provalto-bank: riga 3: il testo decodificato contiene un a capo (CR o LF); resta codificato\n"
        "provalto-bank: riga 4: il testo decodificato contiene un a capo (CR o LF); resta codificato\n");
    // Only the clean answer on the last line is decoded; the two broken values are written back
    // still encoded, and the run ends with status 1.
    const QByteArray expected =
        ("AM:A\r\nQI:1,1,1,1\r\n" + broken + "\r\n" + bare + "\r\nR2:giusta\r\n").toLatin1();
    EXPECT_EQ(dir.ReadBytes("a_capo.txt"), expected);
}

TEST(BankTool, CheckOfTheBundledBankFindsSixTopicsAndNoProblems) {
    TempFolder dir;
    ASSERT_EQ(RunTool({"encode", kBundledBank, dir.Path("kap.dat")}).status, 0);
    // The plain source and its encoded copy must give the same summary, checked against the
    // edition's six topics.
    for (const QString& file : {kBundledBank, dir.Path("kap.dat")}) {
        const Result r = RunTool({"check", file});
        EXPECT_EQ(r.status, 0) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains("Argomenti: 6\n"));
        EXPECT_TRUE(r.out.contains("  1 Diritto costituzionale: "));
        EXPECT_TRUE(r.out.contains("Risposte per quesito: 3\n"));
        EXPECT_TRUE(r.out.endsWith("Nessun problema trovato.\n"));
    }
}

// Every problem the checker finds, listed in line order with the bank-wide ones last.
TEST(BankTool, CheckListsWhatTheLoadersWouldSkipInLineOrder) {
    TempFolder dir;
    const QString enc = QString::fromLatin1(Enc("Testo"));
    // e encodes UTF-8 literal text the way the data file holds it.
    const auto e = [](const char* text) { return QString::fromLatin1(Enc(QString::fromUtf8(text))); };
    // The trailing comments give the file line number of each entry; with --topics 1 the two
    // topics found become the one bank-wide problem at the end.
    const QString path = dir.WriteLines(
        "bad.dat",
        {
            "R1:" + enc,  // 1 before any question
            "AM:Storia",  // 2
            "AM:storia",  // 3 same topic
            "NR:3",       // 4
            "QI:1,1,1,2", // 5 fine
            "QD:" + enc,
            "R1:" + e("a"), // 6, 7
            "R2:" + e("b"),
            "R3:" + e("c"), // 8, 9
            "QI:2,4,1",     // 10 three pieces, topic 4
            "QD:" + enc,    // 11 same text as line 5
            "XY:what",      // 12 unknown tag
            "QI:1,1,x,7",   // 13 difficulty, answer 7, number 1 again, Storia after a question without topic
            "QD:" + enc.left(4), // 14 not encoded
            "QD:" + e("Altro"),  // 15 replaces 14
            "",                  // 16 blank
            "   \t",             // 17 blank-only
            "# commento",        // 18
            "AM:Geografia",      // 19 after the topic block
            "QI:5,2,1,1",        // 20 topic Geografia
            "QD:" + e("Dove?"),
            "R1:" + e("Qui"), // 21, 22
            "R2:" + e("Là"),
            "R3:" + e("No"),        // 23, 24
            "QI:6,1,1,1",           // 25 Storia again: reported once, at 13
            "QD:" + e("Una\nriga"), // 26 line break in the value
            "R1:" + e("x"),
            "R2:" + e("y"), // 27, 28
            "R3:" + e("z"), // 29
        });
    const Result r = RunTool({"check", "--topics", "1", path});
    EXPECT_EQ(r.status, 1);
    const QStringList expected = {
        "riga 1: riga di testo prima della prima riga \"QI:\": non ha effetto",
        "riga 3: l'argomento \"storia\" coincide con \"Storia\" (riga 2); non viene creato un nuovo "
        "argomento",
        "riga 10: \"QI:\" ha 3 parti; ne sono previste 4",
        "riga 10: la posizione di argomento 4 non esiste; il quesito resta senza argomento",
        "riga 10: risposta corretta 0 fuori dall'intervallo 1..3",
        "riga 10: risposta 1 mancante o vuota",
        "riga 10: risposta 2 mancante o vuota",
        "riga 10: risposta 3 mancante o vuota",
        "riga 10: stesso testo del quesito alla riga 5",
        "riga 12: etichetta sconosciuta \"XY:\"; la riga viene saltata",
        "riga 13: difficoltà \"x\" non è un numero",
        "riga 13: risposta corretta 7 fuori dall'intervallo 1..3",
        "riga 13: risposta 1 mancante o vuota",
        "riga 13: risposta 2 mancante o vuota",
        "riga 13: risposta 3 mancante o vuota",
        "riga 13: numero ufficiale 1 già usato alla riga 5",
        "riga 13: i quesiti dell'argomento \"Storia\" riprendono qui dopo un altro argomento (il primo "
        "gruppo "
        "finisce col quesito della riga 5): l'intervallo dei numeri ufficiali dell'argomento comprende solo "
        "il primo gruppo",
        "riga 14: testo del quesito non è un testo codificato valido",
        "riga 15: testo del quesito ripetuto: sostituisce la riga 14",
        "riga 19: argomento fuori dal blocco degli argomenti in testa al file (righe 2-3): l'elenco degli "
        "argomenti del programma si ferma alla riga 4 e non lo vede",
        "riga 26: testo del quesito contiene un a capo (CR o LF): il testo non sta su una riga",
        "2 argomenti; questa edizione ne ha 1",
    };
    // Splitting on LF makes the line after the last expected problem the first line of the
    // summary.
    const QStringList lines = r.out.split('\n');
    // ASSERT stops the test if the output is shorter, so the indexed read below stays in range.
    ASSERT_GE(lines.size(), expected.size()) << r.out.toStdString();
    EXPECT_EQ(lines.mid(0, expected.size()), expected) << r.out.toStdString();
    EXPECT_EQ(lines.at(expected.size()), "Banca: codificata (file dati)");
    EXPECT_TRUE(r.out.contains("\n  senza argomento: 1 quesiti\n"));
    // The final count equals the number of listed problems, 22.
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("Problemi trovati: %1\n").arg(expected.size())));
}

TEST(BankTool, BlankLinesAndCommentsAreNoProblemsButCutTheTopicBlock) {
    TempFolder dir;
    // The plain bank is valid as it stands; the blank line, the blank-only line and the three
    // comment styles after it raise no problem.
    const QStringList bank = {"NR:1", "QI:1,1,1,1", "QD:Testo", "R1:Sì",  "",
                              " ",    "; nota",     "' nota",   "// nota"};
    const Result clean =
        RunTool({"check", "--topics", "1", dir.WriteLines("ok.txt", QStringList{"AM:A"} + bank)});
    EXPECT_EQ(clean.status, 0) << clean.out.toStdString();
    const Result cut = RunTool(
        {"check", "--topics", "2", dir.WriteLines("cut.txt", QStringList{"AM:A", "# B", "AM:B"} + bank)});
    EXPECT_EQ(cut.status, 1);
    EXPECT_TRUE(
        cut.out.startsWith("riga 3: argomento fuori dal blocco degli argomenti in testa al file (righe "
                           "1-1)"))
        << cut.out.toStdString();
    EXPECT_TRUE(cut.out.endsWith("Problemi trovati: 1\n"));
}

TEST(BankTool, CheckComparesTheTopicCountWithTheEdition) {
    TempFolder dir;
    const QString path =
        dir.WriteLines("two.txt", {"AM:A", "AM:B", "NR:1", "QI:1,1,1,1", "QD:Testo", "R1:Sì"});
    // Without --topics the count is compared with the edition's six topics; --topics 0 turns the
    // comparison off.
    const Result edition = RunTool({"check", path});
    EXPECT_EQ(edition.status, 1);
    EXPECT_TRUE(edition.out.contains("2 argomenti; questa edizione ne ha 6"));
    const Result any = RunTool({"check", "--topics", "0", path});
    EXPECT_EQ(any.status, 0) << any.out.toStdString();
    // A file without encoded values is summarized as plain text.
    EXPECT_TRUE(any.out.contains("Banca: in chiaro"));
}
