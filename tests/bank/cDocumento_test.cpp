/*
 * Loads small bank files written by TempFolder into cDocumento and checks the line format. AM adds
 * a topic and NR sets the answer count. QI starts a question with its official number, topic,
 * difficulty and correct answer. QD, NO and the R lines fill in its texts, which stay encoded as
 * Enc made them. The tests also cover lines that cannot apply, missing and unreadable files,
 * saving and reloading, topic ranges, the program folder, the print variant and the blank
 * statistics file. TearDown resets the process-wide variant and program folder, so each test
 * starts from the trainer defaults.
 */
#include "BankFixtures.h"
#include "bank/BankVariant.h"
#include "bank/ProgramFolder.h"
#include "bank/cDocumento.h"
#include "bank/cRecordBase.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace BankFixtures;

namespace {

class DocumentoTest : public ::testing::Test {
protected:
    void TearDown() override {
        SetBankVariant(BankVariant::Trainer);
        SetProgramFolder(QString());
    }

    // Writes the lines to bank.dat in the fixture's temporary folder and loads that path. The
    // folder lives as long as the fixture.
    cDocumento Load(const QStringList& lines) {
        cDocumento doc;
        doc.LoadFromText(m_dir.WriteLines("bank.dat", lines));
        return doc;
    }

    TempFolder m_dir;
};

const QStringList kTwoTopics = {"AM:Storia", "AM:Geografia"};

// Produces answer lines R1 to Rn whose texts are Enc of A, B, C and so on. This lets a test tell
// which answer ended up where.
QStringList Answers(int n = 4) {
    QStringList lines;
    for (int r = 1; r <= n; ++r)
        lines << QStringLiteral("R%1:").arg(r) + QString::fromLatin1(Enc(QString(QChar('A' + r - 1))));
    return lines;
}

} // namespace

TEST_F(DocumentoTest, LoadsTopicsAndQuestionsKeepingTextsEncoded) {
    const QByteArray text = Enc(QStringLiteral("Quale?"));
    // QI:101,2,1,3 reads as official number 101, topic 2, difficulty 1 and correct answer 3. The
    // question's own Codice is its position, here 1.
    const cDocumento doc =
        Load(kTwoTopics + QStringList{"QI:101,2,1,3", "QD:" + QString::fromLatin1(text)} + Answers());
    ASSERT_EQ(doc.Argomenti().Count(), 2);
    EXPECT_EQ(doc.Argomenti().Item(1)->Descrizione, "Storia");
    EXPECT_EQ(doc.Argomenti().Item(2)->Codice, 2);
    ASSERT_EQ(doc.Quesiti()->Count(), 1);
    const QuesitoPtr q = doc.Quesiti()->Item(1);
    EXPECT_EQ(q->Codice, 1);
    EXPECT_EQ(q->IDGazzetta, 101);
    EXPECT_EQ(q->Argomento(), doc.Argomenti().Item(2));
    EXPECT_EQ(q->Difficolta, 1);
    EXPECT_EQ(q->RispostaCorretta, 3);
    EXPECT_EQ(q->Descrizione(), text);
    // Descrizione returns the stored bytes unchanged, while VisualDescrizione decodes them for
    // display.
    EXPECT_EQ(q->VisualDescrizione(), "Quale?");
    EXPECT_EQ(q->VisualRisposta(4), "D");
    // There is no NR line, so the count stays at 4, the same value Clear restores below.
    EXPECT_EQ(doc.NumRisposte(), 4);
}

TEST_F(DocumentoTest, LinesThatCannotApplyAreSkippedOneByOne) {
    const cDocumento doc = Load({
        "QD:before any question", // no current question
        "AM:Storia",
        "AM:STORIA", // same topic
        "NR:3",
        "NR:tre",     // not a number: stays 3
        "QI:1,2,1,2", // topic 2 does not exist
        "QD:first",
        "QD:second",             // replaces
        "qd:lower-case tag",     // unknown tag
        "QI:2,1,9",              // three pieces: no correct answer
        "QI:x,0,99999999999,-1", // only the last piece converts
        "QI: 4 , 1 ,2,3",        // spaces around numbers are fine
        "",
        "R",
        "R9:not an answer",
    });
    // The second AM differs only in case, so it names the existing topic.
    EXPECT_EQ(doc.Argomenti().Count(), 1);
    EXPECT_EQ(doc.NumRisposte(), 3);
    ASSERT_EQ(doc.Quesiti()->Count(), 4);
    const QuesitoPtr first = doc.Quesiti()->Item(1);
    // The first QI names topic 2, which never appeared. The question is still created, just
    // without a topic.
    EXPECT_EQ(first->Argomento(), nullptr);
    // A second QD replaces the first one's text. The lower-case qd tag is not recognised and is
    // ignored.
    EXPECT_EQ(first->Descrizione(), "second");
    const QuesitoPtr second = doc.Quesiti()->Item(2);
    // With only three pieces, QI sets difficulty 9 and leaves the correct answer at 0.
    EXPECT_EQ(second->Difficolta, 9);
    EXPECT_EQ(second->RispostaCorretta, 0);
    EXPECT_TRUE(second->Descrizione().isEmpty());
    const QuesitoPtr third = doc.Quesiti()->Item(3);
    // In QI:x,0,99999999999,-1 only the -1 converts. The x and the out-of-range number leave the
    // official number and difficulty at 0, topic 0 gives no topic, and the correct answer becomes
    // -1.
    EXPECT_EQ(third->IDGazzetta, 0);
    EXPECT_EQ(third->Argomento(), nullptr);
    EXPECT_EQ(third->Difficolta, 0);
    EXPECT_EQ(third->RispostaCorretta, -1);
    const QuesitoPtr fourth = doc.Quesiti()->Item(4);
    // Spaces around the numbers are trimmed, so this line loads normally.
    EXPECT_EQ(fourth->IDGazzetta, 4);
    EXPECT_EQ(fourth->Argomento(), doc.Argomenti().Item(1));
    EXPECT_EQ(fourth->RispostaCorretta, 3);
}

TEST_F(DocumentoTest, AnswerCountReachesTheCollectionsShuffle) {
    cDocumento doc = Load({"NR:3"});
    EXPECT_EQ(doc.NumRisposte(), 3);
    // Clear puts the answer count back to 4.
    doc.Clear();
    EXPECT_EQ(doc.NumRisposte(), 4);
}

TEST_F(DocumentoTest, HostileFilesLoadWhatTheyCanWithoutCrashing) {
    QByteArray garbage;
    for (int i = 0; i < 100000; ++i)
        garbage.append(static_cast<char>((i * 7919) % 256));
    // The QD line is 1 << 20, that is 1048576 bytes, long.
    const QByteArray longLine = "QI:1,1,1,1\r\nQD:" + QByteArray(1 << 20, 'Q') + "\r\n";
    for (const QByteArray& bytes :
         {QByteArray(), garbage, "AM:Storia\r\n" + longLine, QByteArray("QI:"), QByteArray("\n\n\r\r")}) {
        cDocumento doc;
        doc.LoadFromText(m_dir.WriteBytes("hostile.dat", bytes));
        // Loading must finish, and no input here may produce more questions than its single QI
        // line allows.
        EXPECT_LE(doc.Quesiti()->Count(), 1);
    }
    cDocumento doc;
    doc.LoadFromText(m_dir.WriteBytes("long.dat", "AM:Storia\r\n" + longLine));
    // The long description is kept whole, with no truncation.
    EXPECT_EQ(doc.Quesiti()->Item(1)->Descrizione().size(), 1 << 20);
}

TEST_F(DocumentoTest, MissingFileLeavesAnEmptyDocument) {
    cDocumento doc = Load(kTwoTopics + QStringList{"NR:3", "QI:1,1,1,1"});
    // The old collection pointer shows that a reload swaps in a new collection instead of emptying
    // the existing one in place.
    const QuesitiPtr old = doc.Quesiti();
    doc.LoadFromText(m_dir.Path("missing.dat"));
    EXPECT_EQ(doc.Argomenti().Count(), 0);
    EXPECT_EQ(doc.Quesiti()->Count(), 0);
    EXPECT_EQ(doc.NumRisposte(), 4);
    EXPECT_EQ(old->Count(), 1); // a selection held elsewhere keeps its questions
}

TEST_F(DocumentoTest, SaveAndLoadRoundTrip) {
    const QByteArray note = Enc(QString::fromUtf8("Nota con è"));
    const cDocumento doc = Load(kTwoTopics +
                                QStringList{"QI:7,2,3,4", "QD:" + QString::fromLatin1(Enc("Uno")),
                                            "NO:" + QString::fromLatin1(note)} +
                                Answers() + QStringList{"QI:8,1,9,1", "QD:plain è text"} + Answers());
    // Save writes CRLF lines: topics first, then each question's lines. At the default count of 4
    // there is no NR line and no answer line beyond R4.
    ASSERT_TRUE(doc.SaveToFile(m_dir.Path("saved.dat")));
    const QByteArray bytes = m_dir.ReadBytes("saved.dat");
    EXPECT_TRUE(bytes.startsWith("AM:Storia\r\nAM:Geografia\r\nQI:7,2,3,4\r\nQD:"));
    // The plain è, which was not Enc-encoded, is saved as the single Latin-1 byte E8.
    EXPECT_TRUE(bytes.contains("QD:plain \xe8 text\r\nR1:"));
    EXPECT_FALSE(bytes.contains("NR:"));
    EXPECT_FALSE(bytes.contains("R5:"));
    cDocumento again;
    again.LoadFromText(m_dir.Path("saved.dat"));
    ASSERT_EQ(again.Quesiti()->Count(), 2);
    for (int i = 1; i <= 2; ++i) {
        const QuesitoPtr a = doc.Quesiti()->Item(i);
        const QuesitoPtr b = again.Quesiti()->Item(i);
        EXPECT_EQ(a->Serial(), b->Serial());
        EXPECT_EQ(a->Note(), b->Note());
        // Topics are compared by name because the reloaded document holds its own topic objects.
        EXPECT_EQ(a->Argomento()->Descrizione, b->Argomento()->Descrizione);
    }
    EXPECT_EQ(again.Quesiti()->Item(1)->Note(), note);
}

TEST_F(DocumentoTest, SaveWritesTheAnswerCountAndFailsWithoutTouchingTheOldFile) {
    cDocumento doc =
        Load(kTwoTopics + QStringList{"NR:3", "QI:1,1,1,1"} + Answers(3) + QStringList{"QI:2,5,1,1"});
    const QString target = m_dir.WriteBytes("target.dat", "previous content\r\n");
    // QI:2,5,1,1 names topic 5 when only two exist, so the second question has no topic. Save
    // refuses and leaves the existing file as it was.
    EXPECT_FALSE(doc.SaveToFile(target)); // the second question has no topic
    EXPECT_EQ(m_dir.ReadBytes("target.dat"), QByteArray("previous content\r\n"));
    doc.Quesiti()->Item(2)->SetArgomento(doc.Argomenti().Item(1));
    ASSERT_TRUE(doc.SaveToFile(target));
    // NR:3 is written after the topics and before the first question.
    EXPECT_TRUE(m_dir.ReadBytes("target.dat").contains("AM:Geografia\r\nNR:3\r\nQI:1,1,1,1\r\n"));
}

TEST_F(DocumentoTest, TopicRangeIsTheFirstUnbrokenRun) {
    const cDocumento doc =
        Load(kTwoTopics + QStringList{"QI:10,1,1,1", "QI:11,1,1,1", "QI:12,2,1,1", "QI:13,1,1,1"});
    qint32 primo = -1;
    qint32 ultimo = -1;
    // Storia's run is 10 and 11. Question 12 breaks the run, so the later 13 is not counted.
    doc.GetRangePerArgomento(doc.Argomenti().Item(1), primo, ultimo);
    EXPECT_EQ(primo, 10);
    EXPECT_EQ(ultimo, 11);
    doc.GetRangePerArgomento(doc.Argomenti().Item(2), primo, ultimo);
    EXPECT_EQ(primo, 12);
    EXPECT_EQ(ultimo, 12);
    cDocumento other;
    // A topic from another document is matched by identity, not by name. No question belongs to
    // it, so both ends come back as 0.
    doc.GetRangePerArgomento(other.Argomenti().Add("Storia"), primo, ultimo);
    EXPECT_EQ(primo, 0);
    EXPECT_EQ(ultimo, 0);
}

TEST_F(DocumentoTest, TopicsAloneFromTheHeadOfTheFileInTheProgramFolder) {
    SetProgramFolder(m_dir.Path(""));
    m_dir.WriteLines("kap.dat", {"NR:3", "AM:Storia", "AM:Geografia", "QI:1,1,1,1", "AM:Tardi"});
    cDocumento doc = Load(kTwoTopics);
    doc.Argomenti().Add("Old");
    // kap.dat is found in the program folder. Only AM lines before the first question are read, so
    // Tardi is skipped, and the list is replaced, which drops Old.
    doc.LoadArgomentiFromText("kap.dat");
    ASSERT_EQ(doc.Argomenti().Count(), 2);
    EXPECT_EQ(doc.Argomenti().Item(2)->Descrizione, "Geografia");
    doc.LoadArgomentiFromText("missing.dat");
    // A missing file leaves no topics at all.
    EXPECT_EQ(doc.Argomenti().Count(), 0);
}

TEST_F(DocumentoTest, PrintWizardReadsFromTheProgramFolderAndSkipsNotes) {
    SetProgramFolder(m_dir.Path(""));
    m_dir.WriteLines("kap.dat",
                     kTwoTopics + QStringList{"QI:1,1,1,1", "NO:" + QString::fromLatin1(Enc("nota"))});
    SetBankVariant(BankVariant::PrintWizard);
    cDocumento doc;
    // In the print variant the name is resolved in the program folder and NO lines are skipped.
    doc.LoadFromText("kap.dat");
    ASSERT_EQ(doc.Quesiti()->Count(), 1);
    EXPECT_TRUE(doc.Quesiti()->Item(1)->Note().isEmpty());
    doc.LoadFromText("/elsewhere/entirely/kap.dat"); // the folder part is not followed
    // The folder part of the path is ignored, so the same kap.dat with its single question is read
    // again.
    EXPECT_EQ(doc.Quesiti()->Count(), 1);
    SetBankVariant(BankVariant::Trainer);
    doc.LoadFromText(m_dir.Path("kap.dat"));
    EXPECT_FALSE(doc.Quesiti()->Item(1)->Note().isEmpty());
}

TEST_F(DocumentoTest, InitializeRecordBaseLaysDownOneZeroRecordPerQuestion) {
    const cDocumento doc = Load(kTwoTopics + QStringList{"QI:1,1,1,1", "QI:2,1,1,1", "QI:3,1,1,1"});
    const QString path = m_dir.WriteBytes("stats.rec", QByteArray(200, '\x7f'));
    doc.InitializeRecordBase(path);
    // Three questions give 60 zero bytes, 20 per question. The file is cut to that size, so the
    // old 200 bytes are gone.
    EXPECT_EQ(m_dir.ReadBytes("stats.rec"), QByteArray(60, '\0'));
    cDocumento empty;
    // With no questions the file is still created, and it is empty.
    empty.InitializeRecordBase(path);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}
