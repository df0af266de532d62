/*
 * Tests a single cQuesito. It covers how stored Enc-encoded texts become display text and how
 * gMinuscolo and the print variant change that. It also covers the 1 to 5 range of answer letters,
 * the eleven-field Serial string and its setter, cloning, and answer shuffling driven by
 * ModRandom. TearDown resets gMinuscolo, the variant and the seed, which are all process-wide.
 * Each test therefore starts with lower case off, the trainer variant and no fixed seed.
 */
#include "BankFixtures.h"
#include "bank/BankErrors.h"
#include "bank/BankVariant.h"
#include "bank/DisplayOptions.h"
#include "bank/ModRandom.h"
#include "bank/cArgomento.h"
#include "bank/cQuesito.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace BankFixtures;

namespace {

// Restores the process-wide switches every test here may touch.
class QuesitoTest : public ::testing::Test {
protected:
    void TearDown() override {
        gMinuscolo = false;
        SetBankVariant(BankVariant::Trainer);
        ModRandom::ClearFixedSeed();
    }
};

// The plain text is encoded first, because VisualDescrizione reads the stored form.
QString Visual(const QString& decoded) {
    cQuesito q;
    q.SetDescrizione(Enc(decoded));
    return q.VisualDescrizione();
}

} // namespace

TEST_F(QuesitoTest, DisplayConversion) {
    // Display text is trimmed, its spaces are collapsed and named entities are mapped. <U>…</u>
    // becomes << >> and <BR> becomes CRLF. &amp; is replaced only once, so &amp;lt; shows as &lt;
    // and is not decoded again, and unknown entities stay as written.
    const struct {
        QString decoded;
        QString shown;
    } cases[] = {
        {"  &ALPHA;  e  &amp;lt;  ", "alfa e &lt;"},
        {"Una <U>parola</u> sottolineata", "Una <<parola>> sottolineata"},
        {"riga<BR>seguente", "riga\r\nseguente"},
        {"a    b     c", "a b c"},
        {QString::fromUtf8("attesa…"), "attesa..."},
        {"&lt;&gt;&le;&ge;&ne;&amp;", "<><=>=<>&"},
        {"&euro;&pound;&#36;&#64;&rarr;", QString::fromUtf8("€£$@-->")},
        {"&sect;&plusmn;&deg;&middot;&sup1;&sup2;&sup3;", QString::fromUtf8("§±°·¹²³")},
        {"&beta;&gamma;&delta;&pi;&infin;&lambda;&xi;&psi;", "betagammadeltaPI[infinito][lambda][xi][psi]"},
        {QString::fromUtf8("&laquo;x&raquo; “y”"), "<x> \"y\""},
        {"&unknown;", "&unknown;"},
        {"  ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Visual(c.decoded), c.shown) << c.decoded.toStdString();
}

TEST_F(QuesitoTest, LowerCaseAppliesToQuestionsAndNotesButNeverToAnswers) {
    cQuesito q;
    q.SetDescrizione(Enc(" QUALE CITTÀ È LA CAPITALE?"));
    q.SetNote(Enc("NOTA"));
    q.SetRisposta(1, Enc("ROMA E DINTORNI"));
    EXPECT_EQ(q.VisualDescrizione(), QString::fromUtf8("QUALE CITTÀ È LA CAPITALE?"));
    gMinuscolo = true;
    // The leading space is the first character that the step keeps; the trim then removes it.
    EXPECT_EQ(q.VisualDescrizione(), QString::fromUtf8("quale città è la capitale?"));
    // The same step keeps the note's first letter and lowers the rest, so NOTA shows as Nota.
    EXPECT_EQ(q.VisualNote(), QStringLiteral("Nota"));
    // Answers are shown as stored even with gMinuscolo on.
    EXPECT_EQ(q.VisualRisposta(1), QStringLiteral("ROMA E DINTORNI"));
}

TEST_F(QuesitoTest, PrintWizardVariantDecodesEveryEntityButKeepsQuotesNoNotesAndNoLowerCase) {
    cQuesito q;
    q.SetDescrizione(Enc("&ALPHA; &euro; &le; &deg; &amp;lt; &plusmn;7 &sect;&pound;&laquo;&raquo; “ABC”"));
    q.SetNote(Enc("nota"));
    gMinuscolo = true;
    SetBankVariant(BankVariant::PrintWizard);
    // In the print variant, curly quotes stay and lower case is off, as the unchanged ABC shows.
    // The entity mapping still turns ALPHA into alfa.
    EXPECT_EQ(q.VisualDescrizione(), QString::fromUtf8("alfa € <= ° &lt; ±7 §£<> “ABC”"));
    EXPECT_EQ(q.VisualNote(), QString());
    SetBankVariant(BankVariant::Trainer);
    // Back in the trainer variant, the quotes become straight and ABC is lowered.
    EXPECT_EQ(q.VisualDescrizione(), QString::fromUtf8("alfa € <= ° &lt; ±7 §£<> \"abc\""));
}

TEST_F(QuesitoTest, AnswerLettersOutsideOneToFiveFail) {
    cQuesito q;
    for (int bad : {0, 6, -1}) {
        // Letters are limited to 1 to 5 for reading, writing and display alike.
        EXPECT_THROW(q.Risposta(bad), SubscriptOutOfRange);
        EXPECT_THROW(q.SetRisposta(bad, "X"), SubscriptOutOfRange);
        EXPECT_THROW(q.VisualRisposta(bad), SubscriptOutOfRange);
    }
}

TEST_F(QuesitoTest, StoredTextsAreIndependent) {
    cQuesito q;
    q.SetRisposta(3, "CCC");
    q.SetDescrizione("DDDDD");
    q.SetRisposta(1, "A");
    q.SetNote("NN");
    q.SetRisposta(5, "EEEE");
    q.SetDescrizione("D");
    q.SetRisposta(3, "");
    // Each text is stored on its own, so setting one never changes another, and an empty answer
    // stays empty.
    EXPECT_EQ(q.Descrizione(), "D");
    EXPECT_EQ(q.Note(), "NN");
    EXPECT_EQ(q.Risposta(1), "A");
    EXPECT_EQ(q.Risposta(2), "");
    EXPECT_EQ(q.Risposta(3), "");
    EXPECT_EQ(q.Risposta(5), "EEEE");
    // SetTesti takes the description, the note and answers 1 to 5, in that order.
    q.SetTesti({"d", "n", "1", "2", "3", "4", "5"});
    EXPECT_EQ(q.Descrizione() + q.Note() + q.Risposta(1) + q.Risposta(5), "dn15");
}

TEST_F(QuesitoTest, SerialCarriesElevenFieldsAndTheCloneNothingElse) {
    auto q = MakeQuesito(-7, 3, 2);
    q->SetDescrizione(Enc(QString::fromUtf8("Perché?")));
    q->Difficolta = 9;
    q->IDGazzetta = 1234;
    q->SetNote(Enc("nota"));
    q->SetArgomento(std::make_shared<cArgomento>());
    q->Tag = 5;
    // Fields are joined by NUL characters. Field 0 is Codice, 2 the correct answer and 10 the
    // official number.
    const QStringList fields = q->Serial().split(QChar(0));
    ASSERT_EQ(fields.size(), 11);
    EXPECT_EQ(fields.at(0), "-7");
    EXPECT_EQ(fields.at(2), "3");
    EXPECT_EQ(fields.at(10), "1234");
    const QuesitoPtr clone = q->GetClone();
    EXPECT_EQ(clone->Serial(), q->Serial());
    EXPECT_EQ(clone->Descrizione(), q->Descrizione());
    // The clone copies only what Serial holds, so its note, topic and Tag stay empty.
    EXPECT_TRUE(clone->Note().isEmpty());
    EXPECT_FALSE(clone->Argomento());
    EXPECT_FALSE(clone->Tag.isValid());
}

TEST_F(QuesitoTest, SerialLetAssignsPieceByPiece) {
    auto q = MakeQuesito(1, 2, 3);
    const QString before = q->Serial();
    // A shorter string sets only the fields it has, and the rest keep their values.
    q->SetSerial(QStringLiteral("12"));
    QStringList expected = before.split(QChar(0));
    expected[0] = "12";
    EXPECT_EQ(q->Serial(), expected.join(QChar(0)));

    QStringList pieces = expected;
    pieces[0] = "x";           // not a number: Codice stays
    pieces[2] = "99999999999"; // beyond 32 bits: stays
    pieces[3] = " 4 ";
    pieces[1] = "NEWTEXT";
    // A piece that fails to convert leaves its field alone. Spaces around a number are accepted.
    q->SetSerial(pieces.join(QChar(0)));
    EXPECT_EQ(q->Codice, 12);
    EXPECT_EQ(q->RispostaCorretta, 2);
    EXPECT_EQ(q->RispostaData, 4);
    EXPECT_EQ(q->Descrizione(), "NEWTEXT");
}

TEST_F(QuesitoTest, ShuffleIsAPermutationThatMovesTheIndicesWithTheirAnswers) {
    QSet<QByteArray> orders;
    for (quint64 seed = 1; seed <= 200; ++seed) {
        ModRandom::SetFixedSeed(seed);
        auto q = MakeQuesito(1, 3, 0); // correct answer C, not answered
        // Only the first four answers are permuted. The correct index follows C, and an unanswered
        // 0 stays 0.
        q->ShuffleAnswers(4);
        QList<QByteArray> answers;
        for (int r = 1; r <= 4; ++r)
            answers << q->Risposta(r);
        orders.insert(answers.join('|'));
        std::sort(answers.begin(), answers.end());
        QList<QByteArray> expected{Enc("A"), Enc("B"), Enc("C"), Enc("D")};
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(answers, expected) << seed;
        EXPECT_EQ(q->Risposta(q->RispostaCorretta), Enc("C"));
        EXPECT_EQ(q->RispostaData, 0);
        EXPECT_EQ(q->Risposta(5), Enc("E"));
    }
    // Four answers have 4! = 24 orders, and all of them appear across the 200 seeds.
    EXPECT_EQ(orders.size(), 24); // every arrangement of four answers turns up
}

TEST_F(QuesitoTest, ShuffleMovesTheGivenAnswerToo) {
    ModRandom::SetFixedSeed(42);
    auto q = MakeQuesito(1, 1, 2);
    q->ShuffleAnswers(3);
    EXPECT_EQ(q->Risposta(q->RispostaCorretta), Enc("A"));
    // The given answer's index moves with B, just as the correct index moves with A.
    EXPECT_EQ(q->Risposta(q->RispostaData), Enc("B"));
}

TEST_F(QuesitoTest, ShuffleWithNoAnswersOrTooManyIsSafe) {
    ModRandom::SetFixedSeed(7);
    auto q = MakeQuesito(1, 2, 0);
    const QString before = q->Serial();
    q->ShuffleAnswers(0);
    // A count of zero or below leaves the question exactly as it was.
    q->ShuffleAnswers(-3);
    EXPECT_EQ(q->Serial(), before);
    q->ShuffleAnswers(8); // more than five positions: shuffles all five, ends
    // The correct index still follows B.
    EXPECT_EQ(q->Risposta(q->RispostaCorretta), Enc("B"));
}

TEST_F(QuesitoTest, FixedSeedMakesShufflesReproducible) {
    auto shuffled = [] {
        ModRandom::SetFixedSeed(99);
        ModRandom::RandomizeFromClock(); // ignored while the seed is fixed
        auto q = MakeQuesito(1, 1, 0);
        q->ShuffleAnswers(5);
        return q->Serial();
    };
    EXPECT_EQ(shuffled(), shuffled());
    // Rnd stays within [0, 1).
    for (int i = 0; i < 1000; ++i) {
        const double r = ModRandom::Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}
