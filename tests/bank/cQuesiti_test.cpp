/*
 * Tests the cQuesiti collection. Items can be found by 1-based position, by a cod-prefixed key and
 * by Codice, and duplicate keys are rejected. Selections hold the same question objects as their
 * source, and filters work by official number and by topic identity. Answer strings save and
 * restore given and correct answers, one digit per question. Make builds its collections from
 * MakeQuesito, whose correct answer is A, so the results are easy to predict.
 */
#include "BankFixtures.h"
#include "bank/BankErrors.h"
#include "bank/ModRandom.h"
#include "bank/cDocumento.h"
#include "bank/cQuesiti.h"

#include <gtest/gtest.h>

using namespace BankFixtures;

namespace {

// Questions with codes 1..n, official numbers as given (code when none), correct answer A.
QuesitiPtr Make(int n, const std::vector<qint32>& ids = {}) {
    auto quesiti = std::make_shared<cQuesiti>();
    for (int i = 1; i <= n; ++i) {
        // The key comes from MakeQuesito's code i, so position and code coincide.
        QuesitoPtr q = quesiti->AddObject(MakeQuesito(i));
        if (static_cast<size_t>(i) <= ids.size())
            q->IDGazzetta = ids[static_cast<size_t>(i - 1)];
    }
    return quesiti;
}

std::vector<qint32> Codes(const cQuesiti& quesiti) {
    std::vector<qint32> codes;
    for (const QuesitoPtr& q : quesiti)
        codes.push_back(q->Codice);
    return codes;
}

using Codes_ = std::vector<qint32>;

} // namespace

TEST(cQuesiti, ItemsByPositionKeyAndCode) {
    QuesitiPtr quesiti = Make(3);
    EXPECT_EQ(quesiti->Item(2)->Codice, 2);
    EXPECT_EQ(quesiti->Item(QStringLiteral("cod3"))->Codice, 3);
    EXPECT_EQ(quesiti->Item(QStringLiteral("COD1"))->Codice, 1);
    EXPECT_EQ(quesiti->ItemByCodice(2), quesiti->Item(2));
    // ItemByCodice returns null instead of throwing.
    EXPECT_EQ(quesiti->ItemByCodice(4), nullptr);
    for (int bad : {0, 4, -1})
        EXPECT_THROW(quesiti->Item(bad), MissingItem);
    // A key is cod followed by the code without padding, matched in any case. A bare number, cod03
    // or anything with a prefix fails.
    for (const char* bad : {"cod4", "3", "cod03", "cod", "xcod1"})
        EXPECT_THROW(quesiti->Item(QString::fromLatin1(bad)), MissingItem) << bad;
}

TEST(cQuesiti, KeysAreUnique) {
    QuesitiPtr quesiti = Make(2);
    EXPECT_THROW(quesiti->Add(2), DuplicateKey);
    // A duplicate added through AddObject also throws, and the collection is left unchanged.
    EXPECT_THROW(quesiti->AddObject(MakeQuesito(1)), DuplicateKey);
    EXPECT_EQ(quesiti->Count(), 2);
    // Codes need not be consecutive, and a new item goes at the end.
    EXPECT_EQ(quesiti->Add(7)->Codice, 7);
    EXPECT_EQ(Codes(*quesiti), (Codes_{1, 2, 7}));
}

TEST(cQuesiti, SelectionsShareTheQuestionObjects) {
    QuesitiPtr all = Make(5);
    all->Item(2)->Difficolta = 9;
    EXPECT_EQ(Codes(*all->GetFirstN(0)), Codes_{});
    // A zero or negative count gives an empty selection, and a count above the size gives
    // everything.
    EXPECT_EQ(Codes(*all->GetFirstN(-2)), Codes_{});
    EXPECT_EQ(Codes(*all->GetFirstN(2)), (Codes_{1, 2}));
    EXPECT_EQ(Codes(*all->GetFirstN(99)), (Codes_{1, 2, 3, 4, 5}));
    const QuesitiPtr valid = all->EliminaQuesitiAnnullati();
    EXPECT_EQ(Codes(*valid), (Codes_{1, 3, 4, 5}));
    valid->Item(1)->RispostaData = 4;
    // The change made through the filtered selection shows in the source, because both hold the
    // same object.
    EXPECT_EQ(all->Item(1)->RispostaData, 4);
}

TEST(cQuesiti, OfficialRanges) {
    QuesitiPtr all = Make(5, {1, 50, 100, 999999, 1000000});
    all->Item(3)->Difficolta = 9;
    // An upper bound of 0 or below acts as 999999, so 1000000 appears only when asked for
    // explicitly. Cancelled question 3 is always dropped.
    EXPECT_EQ(Codes(*all->GetRangeGazzetta(1, 0)), (Codes_{1, 2, 4}));
    EXPECT_EQ(Codes(*all->GetRangeGazzetta(50, 100)), (Codes_{2}));
    EXPECT_EQ(Codes(*all->GetRangeGazzetta(2, 1000000)), (Codes_{2, 4, 5}));
    // An upper bound below the lower one selects nothing.
    EXPECT_EQ(Codes(*all->GetRangeGazzetta(60, 10)), Codes_{});
    EXPECT_EQ(Codes(*all->GetRangeGazzetta(60, -1)), (Codes_{4}));
}

TEST(cQuesiti, FilterByTopicGoesByIdentityNotName) {
    cDocumento doc;
    ArgomentoPtr storia = doc.Argomenti().Add("Storia");
    cDocumento other;
    ArgomentoPtr storiaAltrove = other.Argomenti().Add("Storia");
    QuesitiPtr all = Make(3);
    all->Item(1)->SetArgomento(storia);
    all->Item(3)->SetArgomento(storia);
    EXPECT_EQ(Codes(*all->FilterByArgomento(storia)), (Codes_{1, 3}));
    // The same name in another document is a different object, so nothing matches.
    EXPECT_EQ(Codes(*all->FilterByArgomento(storiaAltrove)), Codes_{});
}

TEST(cQuesiti, AnswerStringsRoundTrip) {
    QuesitiPtr a = Make(3);
    a->Item(1)->RispostaData = 2;
    a->Item(3)->RispostaData = 5;
    // One digit per question in order, with 0 meaning unanswered.
    EXPECT_EQ(a->RisposteDate(), "205");
    QuesitiPtr b = Make(3);
    b->SetRisposteDate("205");
    EXPECT_EQ(b->RisposteDate(), "205");
    b->SetRisposteCorrette("314");
    EXPECT_EQ(b->RisposteCorrette(), "314");
    // NumberOfCorrectAnswers counts the questions whose correct answer is the given letter: one
    // for 1 and none for 2.
    EXPECT_EQ(b->NumberOfCorrectAnswers(1), 1);
    EXPECT_EQ(b->NumberOfCorrectAnswers(2), 0);
}

TEST(cQuesiti, AnswerStringErrorsStopAtTheFaultyQuestion) {
    // Before the fault the new values stay; from the fault on nothing changes.
    const struct {
        const char* text;
        const char* after;
    } cases[] = {{"1x3", "100"}, {"12", "120"}, {"1 3", "100"}, {"", "000"}};
    for (const auto& c : cases) {
        QuesitiPtr q = Make(3);
        EXPECT_THROW(q->SetRisposteDate(QString::fromLatin1(c.text)), ConversionError) << c.text;
        EXPECT_EQ(q->RisposteDate(), QString::fromLatin1(c.after)) << c.text;
    }
}

TEST(cQuesiti, CountsOfRightAnswersIgnoreUnanswered) {
    QuesitiPtr q = Make(4);
    EXPECT_EQ(q->NumRisposteEsatte(), 0);
    q->Item(1)->RispostaCorretta = 0; // even a broken correct index never matches "not answered"
    EXPECT_EQ(q->NumRisposteEsatte(), 0);
    q->SetRisposteDate("0112");
    // Given 0, 1, 1, 2 against correct 0, 1, 1, 1, only questions 2 and 3 count, even though
    // question 1 shows 0 on both sides.
    EXPECT_EQ(q->NumRisposteEsatte(), 2);
}

TEST(cQuesiti, RisposteCorretteFixRestoresTheSavedArrangementOfAnsweredQuestions) {
    QuesitiPtr q = Make(3);
    // Fresh load: correct answers A, A, A. Saved test had them at C, B, A.
    q->Item(1)->RispostaData = 3; // answered, correct answer was C when saved
    q->Item(2)->RispostaData = 0; // not answered: keeps the fresh arrangement
    q->Item(3)->RispostaData = 2; // answered, correct stays A
    // For each answered question, the current correct answer swaps places with the answer at the
    // saved letter. Unanswered question 2 ignores its digit.
    q->SetRisposteCorretteFix("321");
    EXPECT_EQ(q->Item(1)->RispostaCorretta, 3);
    EXPECT_EQ(q->Item(1)->Risposta(3), Enc("A"));
    EXPECT_EQ(q->Item(1)->Risposta(1), Enc("C"));
    EXPECT_EQ(q->Item(1)->Risposta(2), Enc("B"));
    EXPECT_EQ(q->Item(2)->RispostaCorretta, 1);
    EXPECT_EQ(q->Item(2)->Risposta(1), Enc("A"));
    EXPECT_EQ(q->Item(3)->RispostaCorretta, 1);
    EXPECT_EQ(q->Item(3)->Risposta(1), Enc("A"));
    // Given 3, 0, 2 against correct 3, 1, 1, only the first question matches.
    EXPECT_EQ(q->NumRisposteEsatte(), 1);
}

TEST(cQuesiti, ShuffleUsesTheAnswerCountOfTheBanksOwnCollectionOnly) {
    ModRandom::SetFixedSeed(3);
    cDocumento doc;
    doc.SetNumRisposte(3);
    for (int i = 1; i <= 30; ++i)
        doc.Quesiti()->AddObject(MakeQuesito(i));
    // GetFirstN makes a new collection that shares the questions but not the count set on the
    // document.
    const QuesitiPtr selection = doc.Quesiti()->GetFirstN(30);
    selection->ShuffleAnswers();
    EXPECT_EQ(selection->RisposteCorrette(), QString(30, '1')); // answer count 0: nothing moves
    doc.Quesiti()->ShuffleAnswers();
    const QString corrette = doc.Quesiti()->RisposteCorrette();
    EXPECT_NE(corrette, QString(30, '1'));
    // With a count of 3 only the first three answers move. The correct answer is still A wherever
    // it lands, and D stays fourth.
    for (const QuesitoPtr& item : *doc.Quesiti()) {
        EXPECT_LE(item->RispostaCorretta, 3);
        EXPECT_EQ(item->Risposta(item->RispostaCorretta), Enc("A"));
        EXPECT_EQ(item->Risposta(4), Enc("D"));
    }
    ModRandom::ClearFixedSeed();
}
