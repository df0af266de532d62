/*
 * Drives FogliatoreCli::Run in-process with argument lists and checks three things: its exit
 * status, what it writes to the two text streams, and the word/document.xml inside the .docx it
 * produces. Each test starts from the same fixture, a program folder holding a six-topic,
 * 30-question bank and a hand-off that lists codes 12, 7 and 30. Run gives every call fresh output
 * buffers. DocumentXml unzips the result through ZipEntries, so a missing or unreadable file reads
 * as empty XML. One test instead launches the built executable inside a private mount namespace,
 * so that it writes onto a tiny disk.
 */
#include "WizardFixtures.h"
#include "printwizard/FogliatoreCli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace WizardFixtures;

namespace {

class CliTest : public ::testing::Test {
protected:
    // Code 12 falls in topic 6 (Informatica, n.1012) and code 7 in topic 1 (Diritto
    // costituzionale, n.1007). The layout test looks for exactly these details.
    void SetUp() override {
        m_folder.WriteLines(QStringLiteral("kap44b.dat"), RigheArchivio(Argomenti(6), Domande(30)));
        m_passaggio = m_folder.WriteLines(QStringLiteral("pvprint.tmp"),
                                          RighePassaggio(QStringLiteral("kap44b.dat"), {12, 7, 30}));
    }

    // Both streams are local, so they are flushed into m_out and m_err when they go out of scope
    // at the end of this function, before the caller reads them. Clearing first keeps one call's
    // messages from leaking into the next check.
    int Run(const QStringList& arguments) {
        m_out.clear();
        m_err.clear();
        QTextStream out(&m_out), err(&m_err);
        return FogliatoreCli().Run(arguments, out, err);
    }
    // Empty when the file cannot be opened. It is also empty when the file is not a zip or lacks
    // word/document.xml, since ZipEntries then yields no such entry.
    QByteArray DocumentXml(const QString& docx) {
        QFile file(docx);
        return file.open(QIODevice::ReadOnly)
                   ? ZipEntries(file.readAll()).value(QStringLiteral("word/document.xml"))
                   : QByteArray();
    }

    ProgramFolder m_folder;
    QString m_passaggio;
    QString m_out, m_err;
};

// The rows layout numbers each question and appends its topic and official number. The second and
// third questions are only checked to come after the first, not after each other.
TEST_F(CliTest, WritesTheDocumentInEitherLayout) {
    const QString righe = m_folder.Path(QStringLiteral("righe.docx"));
    ASSERT_EQ(Run({QStringLiteral("--docx"), righe, m_passaggio}), 0) << m_err.toStdString();
    // The summary on standard output counts the questions: three here.
    EXPECT_TRUE(m_out.contains(QStringLiteral("3 quesiti")));
    const QByteArray xmlRighe = DocumentXml(righe);
    const qsizetype primo = xmlRighe.indexOf("1. Domanda 12  (Informatica, n.1012)");
    EXPECT_GE(primo, 0);
    EXPECT_GT(xmlRighe.indexOf("2. Domanda 7  (Diritto costituzionale, n.1007)"), primo);
    EXPECT_GT(xmlRighe.indexOf("3. Domanda 30"), primo);

    // Columns layout with both detail options off: the question cell holds just the text, and the
    // table header is styled HeaderTab.
    const QString colonne = m_folder.Path(QStringLiteral("colonne.docx"));
    ASSERT_EQ(Run({QStringLiteral("--docx"), colonne, QStringLiteral("--formato"), QStringLiteral("colonne"),
                   QStringLiteral("--senza-argomenti"), QStringLiteral("--senza-codici"), m_passaggio}),
              0)
        << m_err.toStdString();
    const QByteArray xmlColonne = DocumentXml(colonne);
    EXPECT_TRUE(xmlColonne.contains("<w:t>Domanda 12</w:t>")); // no details at all
    EXPECT_TRUE(xmlColonne.contains("<w:pStyle w:val=\"HeaderTab\"/>"));
}

// The star asks for shuffling, and the bare name is looked up in the program folder that
// ProgramFolder set. The first printed question must still be code 12.
TEST_F(CliTest, AStarInFrontShufflesAndABareNameIsFoundInTheProgramFolder) {
    const QString docx = m_folder.Path(QStringLiteral("mescolato.docx"));
    ASSERT_EQ(Run({QStringLiteral("--docx"), docx, QStringLiteral("*pvprint.tmp")}), 0)
        << m_err.toStdString();
    EXPECT_TRUE(DocumentXml(docx).contains("1. Domanda 12"));
}

TEST_F(CliTest, FailuresExitWithOneAndAMessage) {
    // A bank with five topics where six are expected.
    m_folder.WriteLines(QStringLiteral("cinque.dat"), RigheArchivio(Argomenti(5), Domande(3)));
    const QString cinque =
        m_folder.WriteLines(QStringLiteral("cinque.tmp"), RighePassaggio(QStringLiteral("cinque.dat"), {1}));
    // The hand-off names manca.dat, which is never written.
    const QString senzaArchivio =
        m_folder.WriteLines(QStringLiteral("manca.tmp"), RighePassaggio(QStringLiteral("manca.dat"), {1}));
    // Code 31 lies past the 30 questions of the bank written in SetUp.
    const QString fuori =
        m_folder.WriteLines(QStringLiteral("fuori.tmp"), RighePassaggio(QStringLiteral("kap44b.dat"), {31}));
    const QString docx = m_folder.Path(QStringLiteral("out.docx"));
    // In the "output not writable" case the path runs through a folder named no that is never
    // created, so the document cannot be written there.
    const struct {
        const char* nome;
        QStringList arguments;
        const char* messaggio;
    } casi[] = {
        {"hand-off missing",
         {"--docx", docx, m_folder.Path(QStringLiteral("nessuno.tmp"))},
         "Impossibile leggere"},
        {"bank missing", {"--docx", docx, senzaArchivio}, "manca o non è leggibile"},
        {"wrong topic count", {"--docx", docx, cinque}, "contiene 5 argomenti invece di 6"},
        {"code not in bank", {"--docx", docx, fuori}, "codice 31 non è presente"},
        {"no --docx", {m_passaggio}, "manca --docx o --pdf"},
        {"no hand-off", {"--docx", docx}, "manca il file di passaggio"},
        {"unknown layout", {"--docx", docx, "--formato", "tabella", m_passaggio}, "formato sconosciuto"},
        {"unknown option", {"--docx", docx, "--colori", m_passaggio}, "opzione sconosciuta"},
        {"output not writable",
         {"--docx", m_folder.Path(QStringLiteral("no/out.docx")), m_passaggio},
         "non è stato scritto"},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(Run(caso.arguments), 1) << caso.nome;
        EXPECT_TRUE(m_err.contains(QString::fromUtf8(caso.messaggio)))
            << caso.nome << ": " << m_err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(docx)) << caso.nome;
    }
}

// A lone star applies to the next word. Followed by a file, it shuffles that file. With nothing
// after it, the hand-off is missing. Followed by a starred name as well, the call fails.
TEST_F(CliTest, AStarAsAWordOfItsOwnShufflesTheFileThatFollows) {
    const QString docx = m_folder.Path(QStringLiteral("stella.docx"));
    ASSERT_EQ(Run({QStringLiteral("--docx"), docx, QStringLiteral("*"), m_passaggio}), 0)
        << m_err.toStdString();
    EXPECT_TRUE(DocumentXml(docx).contains("1. Domanda 12"));
    EXPECT_EQ(Run({QStringLiteral("--docx"), docx, QStringLiteral("*")}), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("manca il file di passaggio")));
    EXPECT_EQ(Run({QStringLiteral("--docx"), docx, QStringLiteral("*"), QStringLiteral("*pvprint.tmp")}), 1);
}

// A single code must give the singular "(1 quesito)".
TEST_F(CliTest, OneQuestionIsCountedInTheSingular) {
    const QString uno =
        m_folder.WriteLines(QStringLiteral("uno.tmp"), RighePassaggio(QStringLiteral("kap44b.dat"), {4}));
    ASSERT_EQ(Run({QStringLiteral("--docx"), m_folder.Path(QStringLiteral("uno.docx")), uno}), 0);
    EXPECT_TRUE(m_out.contains(QStringLiteral("(1 quesito)"))) << m_out.toStdString();
}

// An arbitrary binary file given in place of a hand-off must be refused with its own message and
// must produce no document.
TEST_F(CliTest, AFileThatIsNotATestToPrintIsRefused) {
    QFile casuale(m_folder.Path(QStringLiteral("casuale.bin")));
    ASSERT_TRUE(casuale.open(QIODevice::WriteOnly));
    casuale.write(QByteArray::fromHex("00ff8a13e2c47f0d0a9bff"));
    casuale.close();
    const QString docx = m_folder.Path(QStringLiteral("out.docx"));
    EXPECT_EQ(Run({QStringLiteral("--docx"), docx, casuale.fileName()}), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("non è un test da stampare"))) << m_err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(docx));
}

// A disk of 64 KiB of its own, mounted in a private namespace: the document does not fit.
TEST_F(CliTest, AFullDiskIsNamedAsSuch) {
    // Runs the built executable rather than FogliatoreCli::Run, because the output must land on a
    // 64 KiB tmpfs mounted in a private namespace. Without the program or unshare the test is
    // skipped.
    const QString programma = QStringLiteral(PROVALTO_BIN_DIR "/FogliatoreK44");
    if (!QFileInfo::exists(programma) || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        GTEST_SKIP() << "needs the built program and unshare";
    // Replaces the SetUp bank with 400 questions and prints them all, so the PDF cannot fit in 64
    // KiB.
    m_folder.WriteLines(QStringLiteral("kap44b.dat"), RigheArchivio(Argomenti(6), Domande(400)));
    QList<int> codici;
    for (int i = 1; i <= 400; ++i)
        codici << i;
    const QString passaggio = m_folder.WriteLines(QStringLiteral("molti.tmp"),
                                                  RighePassaggio(QStringLiteral("kap44b.dat"), codici));
    const QString disco = m_folder.Path(QStringLiteral("disco"));
    ASSERT_TRUE(QDir().mkpath(disco));
    QProcess processo;
    // unshare -rm maps the user to root in a new user namespace and gives a private mount
    // namespace, so the mount needs no privileges and is not seen outside. The first "sh" becomes
    // $0, so $1 is the mount point, $2 the program and $3 the hand-off; exit code 77 signals a
    // failed mount.
    processo.start(QStringLiteral("unshare"),
                   {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("mount -t tmpfs -o size=64k none \"$1\" || exit 77; "
                                   "\"$2\" --pdf \"$1/quiz.pdf\" \"$3\""),
                    QStringLiteral("sh"), disco, programma, passaggio});
    ASSERT_TRUE(processo.waitForFinished(60000));
    // 77 is the script's signal that mounting failed, so the host offers no private mounts and the
    // test is skipped rather than failed.
    if (processo.exitCode() == 77)
        GTEST_SKIP() << "no private mounts here";
    const QString err = QString::fromUtf8(processo.readAllStandardError());
    EXPECT_EQ(processo.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("il disco è pieno"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("quiz.pdf"))) << err.toStdString();
}

// Richiesto decides from the arguments alone whether they ask for the command-line path: --help or
// --docx does, while a lone starred hand-off path does not. Help text goes to the out stream, with
// status 0.
TEST_F(CliTest, HelpGoesToStandardOutput) {
    EXPECT_TRUE(FogliatoreCli::Richiesto({QStringLiteral("--help")}));
    EXPECT_TRUE(
        FogliatoreCli::Richiesto({QStringLiteral("--docx"), QStringLiteral("a.docx"), QStringLiteral("b")}));
    EXPECT_FALSE(FogliatoreCli::Richiesto({QStringLiteral("*/tmp/pvprint.tmp")}));
    EXPECT_EQ(Run({QStringLiteral("--help")}), 0);
    EXPECT_TRUE(m_out.contains(QStringLiteral("--formato righe|colonne")));
}

} // namespace
