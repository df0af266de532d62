// The bank that ships with the trainer: candidates judge the program by it.
#include "bank/BankChecker.h"
#include "bank/Edizione.h"
#include "bank/cDocumento.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Path under the source tree's data folder. The fixture and the checker test both read this one
// file.
const QString kShippedBank = QStringLiteral(PROVALTO_SOURCE_DIR "/data/kap44b.txt");

class ShippedBank : public ::testing::Test {
protected:
    // The file is loaded again before every test, so nothing one test does to m_doc carries into
    // the next.
    void SetUp() override { m_doc.LoadFromText(kShippedBank); }
    cDocumento m_doc;
};

} // namespace

TEST_F(ShippedBank, PassesTheBankCheck) {
    BankChecker checker(Edizione::NumeroArgomentiEdizione);
    QString error;
    // If Check itself fails, the test stops and prints its error text. The collected problems are
    // only examined after a successful check, and on failure they are printed one per line.
    ASSERT_TRUE(checker.Check(kShippedBank, &error)) << error.toStdString();
    EXPECT_TRUE(checker.Problems().isEmpty()) << checker.Problems().join('\n').toStdString();
}

TEST_F(ShippedBank, HasTheEditionsTopicsEachWithEnoughQuestions) {
    ASSERT_EQ(m_doc.Argomenti().Count(), Edizione::NumeroArgomentiEdizione);
    EXPECT_EQ(m_doc.NumRisposte(), 3);
    EXPECT_GE(m_doc.Quesiti()->Count(), 600);
    for (const auto& topic : m_doc.Argomenti()) {
        // Cancelled questions are dropped first, so the floor of 80 counts only questions a
        // candidate can actually be given.
        const int count = m_doc.Quesiti()->FilterByArgomento(topic)->EliminaQuesitiAnnullati()->Count();
        EXPECT_GE(count, 80) << topic->Descrizione.toStdString();
    }
}

TEST_F(ShippedBank, NoTwoQuestionsAskTheSameThing) {
    QHash<QByteArray, qint32> seen;
    for (const auto& q : *m_doc.Quesiti()) {
        // The key ignores letter case and runs of whitespace, so two descriptions that differ only
        // in spacing or capitals count as the same question.
        const QByteArray key = q->Descrizione().simplified().toLower();
        EXPECT_FALSE(seen.contains(key))
            << "official numbers " << seen.value(key) << " and " << q->IDGazzetta;
        seen.insert(key, q->IDGazzetta);
    }
}

TEST_F(ShippedBank, EveryQuestionIsUsableAndRightLettersAreSpreadPerTopic) {
    for (const auto& topic : m_doc.Argomenti()) {
        int perLetter[4] = {0, 0, 0, 0};
        int cancelled = 0;
        const auto questions = m_doc.Quesiti()->FilterByArgomento(topic);
        for (const auto& q : *questions) {
            SCOPED_TRACE(q->IDGazzetta);
            // Difficulty 9 marks a cancelled question. Every other question must have a difficulty
            // of 1 to 3.
            EXPECT_TRUE(q->Difficolta == 9 || (q->Difficolta >= 1 && q->Difficolta <= 3));
            ASSERT_GE(q->RispostaCorretta, 1);
            ASSERT_LE(q->RispostaCorretta, 3);
            QSet<QByteArray> answers;
            // Each answer is trimmed and lower-cased before it goes into the set, so two answers
            // that differ only in case or outer spaces shrink the set below 3.
            for (int letter = 1; letter <= 3; ++letter)
                answers.insert(q->Risposta(letter).trimmed().toLower());
            EXPECT_EQ(answers.size(), 3) << "two answers are the same";
            if (q->Difficolta == 9) {
                ++cancelled;
                EXPECT_FALSE(q->Note().isEmpty()) << "a cancelled question says why";
            } else {
                // perLetter is indexed by letter 1 to 3, and slot 0 stays unused. The ASSERTs
                // above guarantee the index is in range.
                ++perLetter[q->RispostaCorretta];
            }
        }
        const int usable = perLetter[1] + perLetter[2] + perLetter[3];
        // Each letter must be the right one for at least a quarter of the usable questions. With
        // 100 usable questions, every letter needs at least 25.
        for (int letter = 1; letter <= 3; ++letter)
            EXPECT_GE(perLetter[letter] * 4, usable)
                << topic->Descrizione.toStdString() << " letter " << letter;
        // Every topic must contain at least one cancelled question.
        EXPECT_GE(cancelled, 1) << topic->Descrizione.toStdString();
    }
}

TEST_F(ShippedBank, EachTopicsOfficialNumbersRunTogether) {
    qint32 previousLast = 0;
    for (const auto& topic : m_doc.Argomenti()) {
        qint32 first = 0;
        qint32 last = 0;
        m_doc.GetRangePerArgomento(topic, first, last);
        // Topics, taken in order, cover consecutive official numbers. If one topic ends at 120,
        // the next must start at 121. The run's length must equal the topic's question count, so
        // there are no gaps and no strays.
        EXPECT_EQ(first, previousLast + 1) << topic->Descrizione.toStdString();
        EXPECT_EQ(last - first + 1, m_doc.Quesiti()->FilterByArgomento(topic)->Count());
        previousLast = last;
    }
}
