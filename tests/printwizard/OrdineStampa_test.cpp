/*
 * Checks how CFogliatore records and reuses the answer order of a print in the trainer's copy of
 * the hand-off. SetUp writes a 40-question bank, plus a hand-off of eight codes whose seventh line
 * is the print's title. It also writes an identical copy at CopiaStampa::Percorso. Loading with
 * shuffling on appends an eighth line, which CopiaStampa::LeggiOrdine parses into one triple per
 * question. Fixed seeds make shuffles repeatable, and TearDown clears them after each test.
 */
#include "WizardFixtures.h"
#include "bank/AnsiText.h"
#include "bank/CopiaStampa.h"
#include "bank/ModRandom.h"
#include "printwizard/CFogliatore.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace WizardFixtures;

namespace {

// The print's name: its title line goes into the hand-off, and the copy's path is derived from it.
const QString Nome = QStringLiteral("2026-12-13 10.15.03");

// A hand-off named as the trainer names a print, and the trainer's copy of it.
class OrdineStampaTest : public ::testing::Test {
protected:
    // The copy starts with the same seven lines as the hand-off and no order line yet.
    void SetUp() override {
        m_folder.WriteLines(QStringLiteral("kap44b.dat"), RigheArchivio(Argomenti(6), m_domande));
        m_righe = RighePassaggio(QStringLiteral("kap44b.dat"), {12, 7, 30, 1, 2, 3, 4, 5});
        m_righe << CopiaStampa::Titolo(Nome);
        m_passaggio = m_folder.WriteLines(QStringLiteral("pvprint.tmp"), m_righe);
        m_copia = CopiaStampa::Percorso(Nome);
        ASSERT_TRUE(AnsiText::WriteLinesAtomic(m_copia, m_righe));
    }
    // Clears the fixed seed so later tests shuffle freely again.
    void TearDown() override { ModRandom::ClearFixedSeed(); }

    QStringList RigheCopia() const {
        QStringList righe;
        AnsiText::ReadLines(m_copia, righe);
        return righe;
    }
    // The answers as printed: "A:<text>" per answer, and the key letter.
    static QStringList Stampato(const CFogliatore& fogliatore) {
        QStringList testi;
        for (const QuesitoPtr& q : fogliatore.Quesiti())
            testi << q->VisualRisposta(1) + QLatin1Char('|') + q->VisualRisposta(2) + QLatin1Char('|') +
                         q->VisualRisposta(3) + QLatin1Char('|') + QString::number(q->RispostaCorretta);
        return testi;
    }

    std::vector<Domanda> m_domande = Domande(40);
    ProgramFolder m_folder;
    QStringList m_righe;
    QString m_passaggio;
    QString m_copia;
};

// Each order triple lists, for printed letters A, B and C, which bank answer appears there. With
// the triple {2,3,1}, printed A shows bank answer 2, and if the bank's correct answer is 1 the key
// letter must be C (t = 3). Seed 11 must also move at least one answer from its place.
TEST_F(OrdineStampaTest, TheShuffledOrderGoesIntoTheCopyAndMapsEachPrintedLetterToItsBankAnswer) {
    ModRandom::SetFixedSeed(11);
    CFogliatore fogliatore;
    fogliatore.CaricaQuesitiDaSessione(m_passaggio, true);
    const QStringList copia = RigheCopia();
    ASSERT_EQ(copia.size(), 8);
    EXPECT_EQ(copia.mid(0, 7), m_righe); // the trainer's lines stay as they were
    const auto ordine = CopiaStampa::LeggiOrdine(copia[7]);
    ASSERT_TRUE(ordine);
    ASSERT_EQ(ordine->size(), 8u);
    bool mescolato = false;
    size_t i = 0;
    for (const QuesitoPtr& q : fogliatore.Quesiti()) {
        // Codes start at 1, so code c is m_domande[c - 1], and the triples come in printed
        // question order.
        const Domanda& banca = m_domande[static_cast<size_t>(q->Codice - 1)];
        const std::vector<int>& gruppo = (*ordine)[i++];
        for (int t = 1; t <= 3; ++t) {
            const int s = gruppo[static_cast<size_t>(t - 1)];
            EXPECT_EQ(q->VisualRisposta(t), banca.risposte[s - 1]) << q->Codice;
            EXPECT_EQ(t == q->RispostaCorretta, s == banca.corretta) << q->Codice;
            mescolato = mescolato || s != t;
        }
    }
    EXPECT_TRUE(mescolato);
}

// The second load runs with another seed yet prints the same answers, because the copy already
// holds the order line from the first load. Rewriting the copy without that line and loading
// unshuffled then writes the identity triple 123 for each of the eight questions.
TEST_F(OrdineStampaTest, ATestPrintedAgainKeepsItsOrderAndAnUnshuffledOneIsInBankOrder) {
    ModRandom::SetFixedSeed(11);
    CFogliatore prima;
    prima.CaricaQuesitiDaSessione(m_passaggio, true);
    const QStringList stampato = Stampato(prima);
    ModRandom::SetFixedSeed(99); // another shuffle would differ
    CFogliatore ancora;
    ancora.CaricaQuesitiDaSessione(m_passaggio, true);
    EXPECT_EQ(Stampato(ancora), stampato);

    QFile::remove(m_copia);
    ASSERT_TRUE(AnsiText::WriteLinesAtomic(m_copia, m_righe));
    CFogliatore nonMescolato;
    nonMescolato.CaricaQuesitiDaSessione(m_passaggio, false);
    EXPECT_EQ(RigheCopia().value(7), QStringLiteral("ORD:123;123;123;123;123;123;123;123;"));
}

// Loaded without shuffling. The title is "Test n. " plus the name, and each layout opens its body
// with the title as a paragraph styled Titolo documento.
TEST_F(OrdineStampaTest, TheNameIsTheFirstLineOfTheDocumentInBothLayouts) {
    CFogliatore fogliatore;
    fogliatore.CaricaQuesitiDaSessione(m_passaggio, false);
    EXPECT_EQ(fogliatore.Titolo(), QStringLiteral("Test n. 2026-12-13 10.15.03"));
    for (int formato : {int(CFogliatore::FormatoRighe), int(CFogliatore::FormatoColonne)}) {
        fogliatore.SetFormato(formato);
        fogliatore.BuildDocument();
        const auto& corpo = fogliatore.Documento().Body();
        ASSERT_FALSE(corpo.empty());
        const auto* primo = std::get_if<DocParagraph>(&corpo.front());
        ASSERT_NE(primo, nullptr) << formato;
        EXPECT_EQ(primo->text, QStringLiteral("Test n. 2026-12-13 10.15.03"));
        EXPECT_EQ(primo->style, QStringLiteral("Titolo documento"));
        if (formato == CFogliatore::FormatoColonne) { // the question table starts right after it
            EXPECT_TRUE(std::holds_alternative<DocTable>(corpo.at(1)));
        }
    }
}

// Three seventh lines are tried: none, a "Test n." title naming a path with parent folders, and a
// line without that prefix. Each gives no title and still loads all eight questions. Even with
// shuffling on, the copy keeps its seven lines and gets no order line.
TEST_F(OrdineStampaTest, AHandOffWithoutAnAcceptableNameHasNoTitleAndTouchesNoCopy) {
    for (const QString& settima :
         {QString(), QStringLiteral("Test n. ../../etc/passwd"), QStringLiteral("altro")}) {
        QStringList righe = m_righe;
        // Drops the valid title line that SetUp appended.
        righe.removeLast();
        if (!settima.isEmpty())
            righe << settima;
        CFogliatore fogliatore;
        fogliatore.CaricaQuesitiDaSessione(m_folder.WriteLines(QStringLiteral("altro.tmp"), righe), true);
        EXPECT_TRUE(fogliatore.Titolo().isEmpty()) << settima.toStdString();
        EXPECT_EQ(fogliatore.Quesiti().Count(), 8);
        EXPECT_EQ(RigheCopia().size(), 7);
    }
}

} // namespace
