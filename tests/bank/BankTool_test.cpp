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

Result RunTool(const QStringList& args) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = BankTool().Run(args, outStream, errStream);
    return {status, out, err};
}

const QString kBundledBank = QStringLiteral(PROVALTO_SOURCE_DIR "/data/kap44b.txt");

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(BankTool, HelpAndBadCommandLines) {
    const Result help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("encode PLAIN DATA"));
    EXPECT_TRUE(help.err.isEmpty());
    for (const QStringList& args : {QStringList{}, QStringList{"frobnicate"},
                                    QStringList{"encode", "only-one"}, QStringList{"decode", "a", "b", "c"},
                                    QStringList{"check"}, QStringList{"check", "--topics", "x", "f"}}) {
        const Result r = RunTool(args);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("provalto-bank: ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1);
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(BankTool, UnreadableOrUnwritableFilesFailWithOneLine) {
    TempFolder dir;
    for (const QStringList& args : {QStringList{"encode", dir.Path("missing.txt"), dir.Path("x.dat")},
                                    QStringList{"decode", dir.Path("missing.dat"), dir.Path("x.txt")},
                                    QStringList{"check", dir.Path("missing.dat")},
                                    QStringList{"encode", kBundledBank, dir.Path("no/folder/x.dat")}}) {
        const Result r = RunTool(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.startsWith("provalto-bank: cannot ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1);
    }
    EXPECT_FALSE(QFile::exists(dir.Path("x.dat")));
}

TEST(BankTool, EncodeThenDecodeGivesTheBundledBankBackByteForByte) {
    TempFolder dir;
    ASSERT_EQ(RunTool({"encode", kBundledBank, dir.Path("kap.dat")}).status, 0);
    ASSERT_EQ(RunTool({"decode", dir.Path("kap.dat"), dir.Path("kap.txt")}).status, 0);
    const QByteArray plain = ReadFile(kBundledBank);
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(dir.ReadBytes("kap.txt"), plain);
    const QByteArray data = dir.ReadBytes("kap.dat");
    EXPECT_TRUE(data.startsWith("AM:Diritto costituzionale\r\n"));
    for (const QByteArray& line : data.split('\n')) {
        if (line.startsWith("QD:") || line.startsWith("NO:") || line.startsWith("R")) {
            EXPECT_TRUE(ModEncoding::IsEncodedText(line.mid(3).chopped(1))) << line.toStdString();
        }
    }
}

TEST(BankTool, CheckOfTheBundledBankFindsSixTopicsAndNoProblems) {
    TempFolder dir;
    ASSERT_EQ(RunTool({"encode", kBundledBank, dir.Path("kap.dat")}).status, 0);
    for (const QString& file : {kBundledBank, dir.Path("kap.dat")}) {
        const Result r = RunTool({"check", file});
        EXPECT_EQ(r.status, 0) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains("Topics: 6\n"));
        EXPECT_TRUE(r.out.contains("  1 Diritto costituzionale: "));
        EXPECT_TRUE(r.out.contains("Answers per question: 3\n"));
        EXPECT_TRUE(r.out.endsWith("No problems found.\n"));
    }
}

TEST(BankTool, CheckListsWhatTheLoaderWouldSkipWithLineNumbers) {
    TempFolder dir;
    const QString enc = QString::fromLatin1(Enc("Testo"));
    const QString path = dir.WriteLines(
        "bad.dat", {
                       "R1:" + enc,                                        // 1 before any question
                       "AM:Storia",                                        // 2
                       "AM:storia",                                        // 3 same topic
                       "NR:3",                                             // 4
                       "QI:1,1,1,2",                                       // 5 fine
                       "QD:" + enc, "R1:" + QString::fromLatin1(Enc("a")), // 6, 7
                       "R2:" + QString::fromLatin1(Enc("b")), "R3:" + QString::fromLatin1(Enc("c")), // 8, 9
                       "QI:2,4,1",                                // 10 three pieces, topic 4
                       "QD:" + enc,                               // 11 same text as line 5
                       "XY:what",                                 // 12 unknown tag
                       "QI:1,1,x,7",                              // 13 difficulty, answer 7, number 1 again
                       "QD:" + enc.left(4),                       // 14 not encoded
                       "QD:" + QString::fromLatin1(Enc("Altro")), // 15 replaces 14
                   });
    const Result r = RunTool({"check", "--topics", "1", path});
    EXPECT_EQ(r.status, 1);
    const QStringList expected = {
        "line 1: text line before the first",
        "line 3: topic \"storia\" is the same as \"Storia\" (line 2)",
        "line 10: \"QI:\" has 3 pieces",
        "line 10: topic position 4 does not exist",
        "line 12: unknown tag \"XY:\"",
        "line 13: difficulty \"x\" is not a number",
        "line 14: question text is not a valid encoded text",
        "line 15: question text given again; it replaces line 14",
        "line 10: correct answer 0 is outside 1..3",
        "line 10: answer 1 is missing or empty",
        "line 10: same question text as the question at line 5",
        "line 13: correct answer 7 is outside 1..3",
        "line 13: official number 1 already used at line 5",
    };
    for (const QString& e : expected)
        EXPECT_TRUE(r.out.contains(e)) << e.toStdString() << "\n" << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Problems found: "));
    EXPECT_TRUE(r.out.contains("  without topic: 1 questions"));
}

TEST(BankTool, CheckComparesTheTopicCountWithTheEdition) {
    TempFolder dir;
    const QString path =
        dir.WriteLines("two.txt", {"AM:A", "AM:B", "NR:1", "QI:1,1,1,1", "QD:Testo", "R1:Sì"});
    const Result edition = RunTool({"check", path});
    EXPECT_EQ(edition.status, 1);
    EXPECT_TRUE(edition.out.contains("2 topics; this edition has 6"));
    const Result any = RunTool({"check", "--topics", "0", path});
    EXPECT_EQ(any.status, 0) << any.out.toStdString();
    EXPECT_TRUE(any.out.contains("Bank: plain"));
}
