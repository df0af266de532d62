/*
 * Tests how CFogliatore loads the questions to print from a hand-off file. SetUp writes a
 * 40-question bank with six topics into the program folder. Each case writes a hand-off whose line
 * at index 3 lists question codes separated by semicolons, calls CaricaQuesitiDaSessione, and
 * checks the loaded list or the kind of LoadFailure thrown. The cases cover code order, the
 * skipping of blank and non-numeric entries, refusal of files without the expected header,
 * failures that leave the list empty, answer shuffling under a fixed seed, and how a bare file
 * name is resolved.
 */
#include "WizardFixtures.h"
#include "bank/ModRandom.h"
#include "printwizard/CFogliatore.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace WizardFixtures;

namespace {

class CaricamentoTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.WriteLines(QStringLiteral("kap44b.dat"), RigheArchivio(Argomenti(6), Domande(40)));
    }

    // Each call writes a file of its own, so that a table of cases can hold several.
    QString Passaggio(const QStringList& righe) {
        return m_folder.WriteLines(QStringLiteral("pvprint%1.tmp").arg(++m_passaggi), righe);
    }
    // Starts from a valid hand-off with no codes and puts the given text on the code line, so
    // malformed lists can be tried exactly as written.
    QString PassaggioConCodici(const QString& codici) {
        QStringList righe = RighePassaggio(QStringLiteral("kap44b.dat"), {});
        righe[3] = codici;
        return Passaggio(righe);
    }
    // Returns the codes of the loaded questions in list order.
    static QList<int> Codici(const CFogliatore& fogliatore) {
        QList<int> codici;
        for (const QuesitoPtr& q : fogliatore.Quesiti())
            codici << q->Codice;
        return codici;
    }

    ProgramFolder m_folder;
    CFogliatore m_fogliatore;
    int m_passaggi = 0;
};

TEST_F(CaricamentoTest, QuestionsComeInTheOrderOfTheCodeList) {
    m_fogliatore.CaricaQuesitiDaSessione(Passaggio(RighePassaggio(QStringLiteral("kap44b.dat"), {12, 7, 30})),
                                         false);
    // The list follows the order written in the hand-off, not the order of the bank.
    EXPECT_EQ(Codici(m_fogliatore), (QList<int>{12, 7, 30}));
    const cQuesito& primo = *m_fogliatore.Quesiti().Item(1);
    EXPECT_EQ(primo.VisualDescrizione(), QStringLiteral("Domanda 12"));
    EXPECT_EQ(primo.IDGazzetta, 1012);
    ASSERT_TRUE(primo.Argomento()); // topics outlive the bank they came from
    // (12 - 1) % 6 = 5 selects the sixth topic name.
    EXPECT_EQ(primo.Argomento()->Descrizione, Argomenti(6)[(12 - 1) % 6]);
}

TEST_F(CaricamentoTest, BlankAndNonNumericElementsAreSkipped) {
    // Only entries that are whole numbers once blanks are trimmed count: 12, 7 and ' 30 ' pass,
    // while ' ', 'abc', the empty entries and '3a' are dropped.
    m_fogliatore.CaricaQuesitiDaSessione(PassaggioConCodici(QStringLiteral("12; ;abc;;7; 30 ;3a;")), false);
    EXPECT_EQ(Codici(m_fogliatore), (QList<int>{12, 7, 30}));
}

TEST_F(CaricamentoTest, AFileThatIsNotATestToPrintIsRefused) {
    QStringList vecchia = RighePassaggio(QStringLiteral("kap44b.dat"), {1, 2});
    // The first line must match the expected header exactly, case included; both altered headers
    // are refused the same way.
    vecchia[0] = QStringLiteral("__pv_dummyK44B SaveFile");
    QStringList minuscola = vecchia;
    minuscola[0] = QStringLiteral("provalto k44b savefile");
    QFile casuale(m_folder.Path(QStringLiteral("casuale.tmp")));
    ASSERT_TRUE(casuale.open(QIODevice::WriteOnly));
    // Bytes with no valid header, so that binary input is refused as not a hand-off rather than
    // reported as unreadable.
    casuale.write(QByteArray::fromHex("8f00ff13c4e2a7910d0a7e5bff00"));
    casuale.close();
    // The last two cases parse but list no usable code, and they are refused as not a hand-off
    // rather than giving an empty test.
    const struct {
        const char* nome;
        QString path;
    } casi[] = {
        {"older header", Passaggio(vecchia)},
        {"header in other case", Passaggio(minuscola)},
        {"random bytes", casuale.fileName()},
        {"empty file", Passaggio({})},
        {"no code listed", PassaggioConCodici(QString())},
        {"only blank and non-numeric codes", PassaggioConCodici(QStringLiteral(" ;abc;;"))},
    };
    for (const auto& caso : casi) {
        try {
            m_fogliatore.CaricaQuesitiDaSessione(caso.path, false);
            ADD_FAILURE() << caso.nome << ": accepted";
        } catch (const LoadFailure& failure) {
            EXPECT_EQ(failure.What(), LoadFailure::Kind::NotAHandOff) << caso.nome;
            EXPECT_TRUE(failure.Description().contains(QStringLiteral("non è un test da stampare")))
                << caso.nome;
        }
        EXPECT_EQ(m_fogliatore.Quesiti().Count(), 0) << caso.nome;
    }
}

TEST_F(CaricamentoTest, TheBankIsAlwaysTakenFromTheProgramFolder) {
    // The bank is named with a full path that does not exist, yet it loads, because only the file
    // name is looked up, in the program folder.
    m_fogliatore.CaricaQuesitiDaSessione(
        Passaggio(RighePassaggio(QStringLiteral("/non/esiste/kap44b.dat"), {5})), false);
    EXPECT_EQ(Codici(m_fogliatore), (QList<int>{5}));
}

TEST_F(CaricamentoTest, EveryFailureIsReportedAndLeavesTheListEmpty) {
    m_folder.WriteLines(QStringLiteral("cinque.dat"), RigheArchivio(Argomenti(5), Domande(3)));
    m_folder.WriteLines(QStringLiteral("vuoto.dat"), {});
    const QStringList buone = RighePassaggio(QStringLiteral("kap44b.dat"), {1, 2});
    QStringList corta = buone;
    // The settings line is cut to two '|' fields, fewer than the loader needs.
    corta[1] = QStringLiteral("01/02/2026 10:00:00|0");
    // An empty bank has no topics at all, so it fails the same topic-count check as a bank with
    // five; 99999999999 does not fit in 32 bits and is reported as not in the bank rather than
    // being wrapped into a smaller code.
    const struct {
        const char* nome;
        QString path;
        LoadFailure::Kind kind;
    } casi[] = {
        {"hand-off missing", m_folder.Path(QStringLiteral("manca.tmp")),
         LoadFailure::Kind::HandOffUnreadable},
        {"no code line", Passaggio(buone.mid(0, 3)), LoadFailure::Kind::LineMissing},
        {"settings line short", Passaggio(corta), LoadFailure::Kind::SettingsLineShort},
        {"bank missing", Passaggio(RighePassaggio(QStringLiteral("altro.dat"), {1})),
         LoadFailure::Kind::BankUnreadable},
        {"five topics", Passaggio(RighePassaggio(QStringLiteral("cinque.dat"), {1})),
         LoadFailure::Kind::WrongTopicCount},
        {"empty bank", Passaggio(RighePassaggio(QStringLiteral("vuoto.dat"), {1})),
         LoadFailure::Kind::WrongTopicCount},
        {"code not in bank", PassaggioConCodici(QStringLiteral("1;41;")), LoadFailure::Kind::CodeNotInBank},
        {"code beyond 32 bits", PassaggioConCodici(QStringLiteral("1;99999999999;")),
         LoadFailure::Kind::CodeNotInBank},
        {"code twice", PassaggioConCodici(QStringLiteral("7;3;7;")), LoadFailure::Kind::CodeListedTwice},
    };
    for (const auto& caso : casi) {
        // A fresh object per case, so a list left by an earlier case cannot hide a load that
        // failed to leave the list empty.
        CFogliatore fogliatore;
        try {
            fogliatore.CaricaQuesitiDaSessione(caso.path, false);
            ADD_FAILURE() << caso.nome << ": no failure";
        } catch (const LoadFailure& failure) {
            EXPECT_EQ(failure.What(), caso.kind) << caso.nome;
            EXPECT_FALSE(failure.Description().isEmpty()) << caso.nome;
        }
        EXPECT_EQ(fogliatore.Quesiti().Count(), 0) << caso.nome;
    }
}

// Returns the three answers in positions 1 to 3 as raw bytes, so any change of order shows.
QList<QByteArray> Risposte(const cQuesito& q) {
    return {q.Risposta(1), q.Risposta(2), q.Risposta(3)};
}

TEST_F(CaricamentoTest, AnswersAreShuffledOnlyWhenAsked) {
    QList<int> tutti;
    for (int i = 1; i <= 40; ++i)
        tutti << i;
    const QString path = Passaggio(RighePassaggio(QStringLiteral("kap44b.dat"), tutti));
    // Loaded unshuffled as a reference: answer A is Risposta n.A, and the correct answer is (code
    // - 1) % 3 + 1.
    CFogliatore originale;
    originale.CaricaQuesitiDaSessione(path, false);
    for (const QuesitoPtr& q : originale.Quesiti()) {
        EXPECT_EQ(q->VisualRisposta(1), QStringLiteral("Risposta %1.A").arg(q->Codice));
        EXPECT_EQ(q->RispostaCorretta, (q->Codice - 1) % 3 + 1);
    }

    // A fixed seed makes the shuffle repeatable, and it is cleared at once so later code draws
    // random values again.
    ModRandom::SetFixedSeed(44);
    m_fogliatore.CaricaQuesitiDaSessione(path, true);
    ModRandom::ClearFixedSeed();
    int mossi = 0;
    for (int i = 1; i <= 40; ++i) {
        const cQuesito& prima = *originale.Quesiti().Item(i);
        const cQuesito& dopo = *m_fogliatore.Quesiti().Item(i);
        QList<QByteArray> a = Risposte(prima), b = Risposte(dopo);
        // Counts the questions whose answer order changed.
        mossi += a != b ? 1 : 0;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "question " << i << " keeps its three answers";
        // The correct index follows its answer, so it still points at the same text after the
        // shuffle.
        EXPECT_EQ(dopo.Risposta(dopo.RispostaCorretta), prima.Risposta(prima.RispostaCorretta)) << i;
    }
    // With 40 questions, more than 10 must change order, so a load that did not shuffle fails
    // here.
    EXPECT_GT(mossi, 10);
}

TEST(ResolveSessionPath, ABareNameIsLookedForInTheProgramFolder) {
    ProgramFolder folder;
    // A bare name gets the program folder prepended; an absolute path, and a relative path with a
    // folder part, come back unchanged.
    EXPECT_EQ(CFogliatore::ResolveSessionPath(QStringLiteral("pvprint.tmp")),
              folder.Path(QStringLiteral("pvprint.tmp")));
    EXPECT_EQ(CFogliatore::ResolveSessionPath(QStringLiteral("/tmp/x/pvprint.tmp")),
              QStringLiteral("/tmp/x/pvprint.tmp"));
    EXPECT_EQ(CFogliatore::ResolveSessionPath(QStringLiteral("sub/pvprint.tmp")),
              QStringLiteral("sub/pvprint.tmp"));
}

} // namespace
