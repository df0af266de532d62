/*
 * Tests how CFogliatore turns a loaded list of questions into a document model of paragraphs,
 * tables, styles, page setup and properties. The fixture writes a question bank and a hand-off
 * file listing question codes into a program folder and loads them with CaricaQuesitiDaSessione.
 * It then sets the layout and the detail flags and calls BuildDocument, and each test reads the
 * resulting model back. The rows layout gives one question paragraph and three answer paragraphs
 * per question, and the columns layout gives one table row per question. Both are followed by a
 * page break and an answer-key table of ten number-letter pairs a row, while any other format
 * value gives the key alone.
 */
#include "WizardFixtures.h"
#include "bank/Edizione.h"
#include "printwizard/CFogliatore.h"
#include "printwizard/FogliatoreImpaginazione.h"

#include <gtest/gtest.h>

using namespace WizardFixtures;

namespace {

// Three questions printed in the order 3, 1, 2: the first has a line break in its text, the second
// difficulty 0.
std::vector<Domanda> TreDomande() {
    // Each entry gives the code, topic number, difficulty, correct answer (1 to 3), text and
    // answers; correct answers 1, 3 and 2 in print order 3, 1, 2 make the key read A, B, C.
    return {
        {101,
         2,
         2,
         2,
         QStringLiteral("Quale organo<br>decide?"),
         {QStringLiteral("Il Consiglio"), QStringLiteral("La Giunta"), QStringLiteral("Il Sindaco")}},
        {202,
         1,
         0,
         3,
         QStringLiteral("Seconda domanda"),
         {QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")}},
        {303,
         6,
         3,
         1,
         QStringLiteral("Terza domanda"),
         {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}},
    };
}

class BuildTest : public ::testing::Test {
protected:
    // Writes a bank with six topics and the given questions, then a hand-off naming that bank and
    // the codes to print, and loads it without shuffling the answers.
    void Carica(const std::vector<Domanda>& domande, const QList<int>& codici) {
        m_folder.WriteLines(QStringLiteral("kap44b.dat"), RigheArchivio(Argomenti(6), domande));
        m_fogliatore.CaricaQuesitiDaSessione(
            m_folder.WriteLines(QStringLiteral("pvprint.tmp"),
                                RighePassaggio(QStringLiteral("kap44b.dat"), codici)),
            false);
        ASSERT_EQ(m_fogliatore.Quesiti().Count(), codici.size());
    }
    // Sets the layout and the flags that add topic, code and difficulty to each question line;
    // they must be set before BuildDocument is called.
    void Opzioni(int formato, bool argomenti, bool codici, bool difficolta) {
        m_fogliatore.SetFormato(formato);
        m_fogliatore.SetMostraArgomenti(argomenti);
        m_fogliatore.SetMostraCodici(codici);
        m_fogliatore.SetMostraDifficolta(difficolta);
    }
    // Paragrafo and Tabella throw std::bad_variant_access if block i is of the other kind, and
    // at() throws when i is out of range, so a wrong layout fails the test instead of reading the
    // wrong block.
    const std::vector<DocBlock>& Body() const { return m_fogliatore.Documento().Body(); }
    const DocParagraph& Paragrafo(size_t i) const { return std::get<DocParagraph>(Body().at(i)); }
    const DocTable& Tabella(size_t i) const { return std::get<DocTable>(Body().at(i)); }
    QStringList NomiStili() const {
        QStringList nomi;
        for (const DocStyle& style : m_fogliatore.Documento().Styles())
            nomi << style.name;
        return nomi;
    }
    // Collects the text of every cell in one row, from left to right.
    static QStringList Testi(const DocTable& table, int row) {
        QStringList testi;
        for (int c = 0; c < table.ColumnCount(); ++c)
            testi << table.Cell(row, c).text;
        return testi;
    }

    ProgramFolder m_folder;
    CFogliatore m_fogliatore;
};

TEST_F(BuildTest, RowsLayoutWritesAQuestionAndThreeAnswersEachThenTheKeyOnANewPage) {
    // Codes 3, 1, 2 print Terza domanda, the first question and the second question as numbers 1,
    // 2 and 3.
    Carica(TreDomande(), {3, 1, 2});
    Opzioni(CFogliatore::FormatoRighe, true, true, false);
    m_fogliatore.BuildDocument();

    // 12 question and answer paragraphs, one page-break paragraph, one empty paragraph and the key
    // table: 15 blocks.
    ASSERT_EQ(Body().size(), 15u);
    // The <br> in the first text becomes two blanks; topic name and code follow in brackets after
    // two blanks, and difficulty is left out because its flag is off.
    const QString righe[] = {QStringLiteral("1. Terza domanda  (Informatica, n.303)"),
                             QStringLiteral("A) X"),
                             QStringLiteral("B) Y"),
                             QStringLiteral("C) Z"),
                             QStringLiteral("2. Quale organo  decide?  (Diritto amministrativo, n.101)"),
                             QStringLiteral("A) Il Consiglio"),
                             QStringLiteral("B) La Giunta"),
                             QStringLiteral("C) Il Sindaco"),
                             QStringLiteral("3. Seconda domanda  (Diritto costituzionale, n.202)"),
                             QStringLiteral("A) Uno"),
                             QStringLiteral("B) Due"),
                             QStringLiteral("C) Tre")};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Paragrafo(i).text, righe[i]);
        // Every fourth paragraph, starting at 0, is a question, and the three after it are its
        // answers.
        EXPECT_EQ(Paragrafo(i).style, i % 4 == 0 ? QStringLiteral("Domanda") : QStringLiteral("Risposta"))
            << i;
    }
    EXPECT_TRUE(Paragrafo(12).pageBreak);
    EXPECT_EQ(Paragrafo(13).text, QString());
    EXPECT_EQ(Paragrafo(13).style, QString());
    // Only the first key row is checked; with three questions it holds every pair.
    EXPECT_EQ(Testi(Tabella(14), 0), (QStringList{"1", "A", "2", "B", "3", "C"}));

    // Styles are listed in creation order, and the rows layout creates neither HeaderTab nor
    // NumeroDom.
    EXPECT_EQ(NomiStili(), (QStringList{"Titolo documento", "Domanda", "Risposta", "Griglia domanda",
                                        "Griglia risposta"}));
    const DocStyle* domanda = m_fogliatore.Documento().Style(QStringLiteral("Domanda"));
    EXPECT_EQ(domanda->font, QStringLiteral("Arial"));
    EXPECT_EQ(domanda->size, 8);
    EXPECT_EQ(domanda->bold, true);
    EXPECT_EQ(domanda->alignment, DocAlignment::Justify);
    EXPECT_EQ(domanda->spaceBefore, 6);
    EXPECT_EQ(domanda->spaceAfter, 1);
    const DocStyle* risposta = m_fogliatore.Documento().Style(QStringLiteral("Risposta"));
    EXPECT_EQ(risposta->leftIndent, 24);
    // The first line starts 11.5 to the left of the 24 indent, so the letter hangs outside the
    // wrapped lines of the answer.
    EXPECT_EQ(risposta->firstLineIndent, -11.5);
    // italic is left unset (nullopt), which differs from an explicit false.
    EXPECT_EQ(risposta->italic, std::nullopt);
}

TEST_F(BuildTest, ColumnsLayoutWritesOneTableRowPerQuestion) {
    Carica(TreDomande(), {3, 1, 2});
    Opzioni(CFogliatore::FormatoColonne, false, true, false);
    m_fogliatore.BuildDocument();

    // The questions table, a page-break paragraph, a third block, and the key table at index 3.
    ASSERT_EQ(Body().size(), 4u);
    const DocTable& tabella = Tabella(0);
    ASSERT_EQ(tabella.RowCount(), 4);
    EXPECT_EQ(Testi(tabella, 0), (QStringList{"N.", "Domanda", "A", "B", "C"}));
    // With argomenti off, the brackets hold only the code.
    EXPECT_EQ(Testi(tabella, 1), (QStringList{"1", "Terza domanda  (n.303)", "X", "Y", "Z"}));
    EXPECT_EQ(Testi(tabella, 2), (QStringList{"2", "Quale organo  decide?  (n.101)", "Il Consiglio",
                                              "La Giunta", "Il Sindaco"}));
    EXPECT_EQ(Testi(tabella, 3), (QStringList{"3", "Seconda domanda  (n.202)", "Uno", "Due", "Tre"}));
    const QStringList stiliColonne{"NumeroDom", "Domanda", "Risposta", "Risposta", "Risposta"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(tabella.Cell(0, c).style, QStringLiteral("HeaderTab")) << c;
        for (int r = 1; r < 4; ++r)
            EXPECT_EQ(tabella.Cell(r, c).style, stiliColonne[c]) << r << "," << c;
    }
    // No row may split across pages, so a question and its answers stay on one page.
    for (int r = 0; r < 4; ++r)
        EXPECT_FALSE(tabella.Row(r).allowBreakAcrossPages) << r;
    EXPECT_NEAR(tabella.TopPadding(), 2.835, 0.001);
    EXPECT_NEAR(tabella.BottomPadding(), 2.835, 0.001);
    EXPECT_NEAR(tabella.LeftPadding(), 3.402, 0.001);
    EXPECT_NEAR(tabella.RightPadding(), 3.402, 0.001);
    // The question table is sized by FitContents, whereas the key table below uses fixed column
    // widths with AllowAutoFit off.
    EXPECT_EQ(tabella.Widths(), DocTableWidths::FitContents);
    for (DocBorderEdge edge :
         {DocBorderEdge::Top, DocBorderEdge::Left, DocBorderEdge::Bottom, DocBorderEdge::Right,
          DocBorderEdge::InsideHorizontal, DocBorderEdge::InsideVertical}) {
        EXPECT_EQ(tabella.Border(edge).lineStyle, DocBorder::LineStyle::Single);
        EXPECT_EQ(tabella.Border(edge).width, 0.5);
    }
    // All six straight edges get a single 0.5 line, while the diagonals get no line.
    EXPECT_EQ(tabella.Border(DocBorderEdge::DiagonalDown).lineStyle, DocBorder::LineStyle::None);
    EXPECT_TRUE(Paragrafo(1).pageBreak);
    EXPECT_EQ(Testi(Tabella(3), 0), (QStringList{"1", "A", "2", "B", "3", "C"}));

    // The columns layout adds HeaderTab and NumeroDom, and its Domanda style is not bold and is
    // left aligned, unlike the rows layout.
    EXPECT_EQ(NomiStili(), (QStringList{"Titolo documento", "HeaderTab", "NumeroDom", "Domanda", "Risposta",
                                        "Griglia domanda", "Griglia risposta"}));
    const DocStyle* domanda = m_fogliatore.Documento().Style(QStringLiteral("Domanda"));
    EXPECT_EQ(domanda->bold, false);
    EXPECT_EQ(domanda->alignment, DocAlignment::Left);
    EXPECT_EQ(m_fogliatore.Documento().Style(QStringLiteral("Risposta"))->italic, true);
    EXPECT_EQ(m_fogliatore.Documento().Style(QStringLiteral("HeaderTab"))->alignment, DocAlignment::Center);
}

TEST_F(BuildTest, ATabInATextBecomesABlankInBothLayouts) {
    std::vector<Domanda> domande = TreDomande();
    // A tab in both the question text and one answer, to check that each layout prints it as one
    // blank.
    domande[0].testo = QStringLiteral("Quale\torgano decide?");
    domande[0].risposte[1] = QStringLiteral("La\tGiunta");
    Carica(domande, {1});
    Opzioni(CFogliatore::FormatoColonne, false, false, false);
    m_fogliatore.BuildDocument();
    const DocTable& tabella = Tabella(0);
    // Still five columns, so the tab did not add a cell.
    EXPECT_EQ(tabella.ColumnCount(), 5);
    EXPECT_EQ(Testi(tabella, 1),
              (QStringList{"1", "Quale organo decide?", "Il Consiglio", "La Giunta", "Il Sindaco"}));
    // BuildDocument runs again on the same object; the new body replaces the old one, so indices
    // start at 0 again.
    Opzioni(CFogliatore::FormatoRighe, false, false, false);
    m_fogliatore.BuildDocument();
    EXPECT_EQ(Paragrafo(0).text, QStringLiteral("1. Quale organo decide?"));
    EXPECT_EQ(Paragrafo(2).text, QStringLiteral("B) La Giunta"));
}

TEST_F(BuildTest, RowsLayoutKeepsEachQuestionWithItsAnswersAndTheTableRepeatsItsHeader) {
    Carica(TreDomande(), {3, 1});
    Opzioni(CFogliatore::FormatoRighe, false, false, false);
    m_fogliatore.BuildDocument();
    // Keep-with-next binds each question to its three answers, and the break after the third
    // answer lets the next question start a new page; no paragraph may split its own lines.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Paragrafo(i).keepWithNext, i % 4 != 3) << i; // all but the last answer
        EXPECT_TRUE(Paragrafo(i).keepLinesTogether) << i;
    }
    Opzioni(CFogliatore::FormatoColonne, false, false, false);
    m_fogliatore.BuildDocument();
    // The header row repeats on every page the question table spans.
    EXPECT_EQ(Tabella(0).HeadingRows(), 1);
    EXPECT_EQ(Tabella(3).HeadingRows(), 0); // the answer key has no header
}

TEST_F(BuildTest, AnyOtherLayoutWritesOnlyTheAnswerKey) {
    Carica(TreDomande(), {1, 2, 3});
    // Format 0 is neither layout, so no question text is written.
    Opzioni(0, true, true, false);
    m_fogliatore.BuildDocument();
    ASSERT_EQ(Body().size(), 3u);
    EXPECT_TRUE(Paragrafo(0).pageBreak);
    // Printed in code order 1, 2, 3, the correct answers 2, 3, 1 give B, C, A.
    EXPECT_EQ(Testi(Tabella(2), 0), (QStringList{"1", "B", "2", "C", "3", "A"}));
    // Only the title and the key styles exist, because no question layout ran.
    EXPECT_EQ(NomiStili(), (QStringList{"Titolo documento", "Griglia domanda", "Griglia risposta"}));
}

// Returns codes 1 to n in order, or an empty list for n below 1.
QList<int> PrimiCodici(int n) {
    QList<int> codici;
    for (int i = 1; i <= n; ++i)
        codici << i;
    return codici;
}

TEST_F(BuildTest, AnswerKeyHoldsTenPairsARow) {
    // 25 questions fill three key rows (two full, one with five pairs), and 10 fill exactly one;
    // each Carica replaces the list loaded before it.
    for (int n : {25, 10}) {
        Carica(Domande(40), PrimiCodici(n));
        Opzioni(CFogliatore::FormatoRighe, true, true, false);
        m_fogliatore.BuildDocument();
        const DocTable& griglia = std::get<DocTable>(Body().back());
        // (n + 9) / 10 rounds up: 25 gives 34 / 10 = 3, and 10 gives 19 / 10 = 1.
        ASSERT_EQ(griglia.RowCount(), (n + 9) / 10) << n;
        // Ten pairs of number and letter columns make 20 columns, even when the last row is not
        // full.
        ASSERT_EQ(griglia.ColumnCount(), 20);
        EXPECT_EQ(Testi(griglia, 0).mid(0, 6), (QStringList{"1", "A", "2", "B", "3", "C"}));
        EXPECT_EQ(griglia.Cell(0, 18).text, QStringLiteral("10"));
        EXPECT_EQ(griglia.Cell(0, 19).text, QStringLiteral("A")); // question 10: ((10 - 1) % 3) + 1
        EXPECT_FALSE(griglia.AllowAutoFit());
        for (int c = 0; c < 20; ++c) {
            const bool numero = c % 2 == 0;
            // Even columns hold a number, right aligned against its letter in the odd column to
            // the right.
            EXPECT_EQ(griglia.ColumnWidth(c), numero ? 32 : 20) << c;
            EXPECT_EQ(griglia.Cell(0, c).alignment, numero ? DocAlignment::Right : DocAlignment::Left) << c;
            EXPECT_EQ(griglia.Cell(0, c).style,
                      numero ? QStringLiteral("Griglia domanda") : QStringLiteral("Griglia risposta"));
        }
        EXPECT_TRUE(griglia.Row(0).allowBreakAcrossPages);
        EXPECT_NEAR(griglia.TopPadding(), 4.252, 0.001);
        EXPECT_NEAR(griglia.LeftPadding(), 3.402, 0.001);
        if (n == 25) {
            // Question 25 is the fifth pair of row 3, at columns 8 and 9; (25 - 1) % 3 + 1 = 1
            // gives A.
            EXPECT_EQ(griglia.Cell(2, 8).text, QStringLiteral("25"));
            EXPECT_EQ(griglia.Cell(2, 9).text, QStringLiteral("A"));
            EXPECT_EQ(griglia.Cell(2, 10).text, QString()); // the last row holds five pairs
        }
    }
}

TEST_F(BuildTest, ProgressFillsOnceForTheQuestionsAndOnceForTheKey) {
    Carica(Domande(40), PrimiCodici(25));
    QStringList eventi;
    QObject::connect(&m_fogliatore, &CFogliatore::OnSetMax,
                     [&](int n) { eventi << QStringLiteral("max%1").arg(n); });
    QObject::connect(&m_fogliatore, &CFogliatore::OnSetCurrent, [&](int n) { eventi << QString::number(n); });
    // Question pass: max25, 0, one step per question from 1 to 25, then a closing 25. Key pass:
    // max25, 0, then 10 and 20 as the first two rows of ten fill, and 25 at the end.
    QStringList attesi{"max25", "0"};
    for (int i = 1; i <= 25; ++i)
        attesi << QString::number(i);
    attesi << "25"
           << "max25"
           << "0"
           << "10"
           << "20"
           << "25";
    // Both layouts must emit the same sequence, so progress does not depend on the layout chosen.
    for (int formato : {CFogliatore::FormatoRighe, CFogliatore::FormatoColonne}) {
        eventi.clear();
        Opzioni(formato, true, true, false);
        m_fogliatore.BuildDocument();
        EXPECT_EQ(eventi, attesi) << formato;
    }
}

TEST_F(BuildTest, QuestionLineAddsTheDetailsAsked) {
    Carica(TreDomande(), {1, 2, 3});
    // Item counts from 1.
    const cQuesito& primo = *m_fogliatore.Quesiti().Item(1);   // topic 2, n.101, difficulty 2
    const cQuesito& secondo = *m_fogliatore.Quesiti().Item(2); // topic 1, n.202, difficulty 0
    const cQuesito& terzo = *m_fogliatore.Quesiti().Item(3);   // topic 6, n.303, difficulty 3
    // Each case sets the three detail flags and the number prefix, and gives the line expected for
    // question number 4.
    const struct {
        const cQuesito& quesito;
        bool numerato, argomenti, codici, difficolta;
        const char* atteso;
    } casi[] = {
        {primo, false, false, false, false, "Quale organo  decide?"},
        {primo, true, false, false, false, "4. Quale organo  decide?"},
        {primo, false, false, true, false, "Quale organo  decide?  (n.101)"},
        {primo, true, true, true, false, "4. Quale organo  decide?  (Diritto amministrativo, n.101)"},
        {primo, false, true, false, true, "Quale organo  decide?  (Diritto amministrativo, **)"},
        {primo, false, true, true, true, "Quale organo  decide?  (Diritto amministrativo, n.101, **)"},
        {secondo, false, true, false, true, "Seconda domanda  (Diritto costituzionale, )"},
        {terzo, false, false, false, true, "Terza domanda  (***)"},
    };
    // Difficulty prints one star per level, so difficulty 0 leaves nothing after the comma;
    // QuestionLine reads the flags from the object, so Opzioni runs before each call.
    for (const auto& caso : casi) {
        Opzioni(CFogliatore::FormatoRighe, caso.argomenti, caso.codici, caso.difficolta);
        EXPECT_EQ(m_fogliatore.QuestionLine(4, caso.quesito, caso.numerato), QString::fromUtf8(caso.atteso));
    }
    // \r\n counts as one break and becomes two blanks, while a lone \n or \r becomes one blank.
    EXPECT_EQ(CFogliatore::FlattenText(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a  b c d"));
}

TEST_F(BuildTest, PageIsA4WithTheMarginsAndPropertiesNameTheMaker) {
    Carica(TreDomande(), {1});
    Opzioni(CFogliatore::FormatoRighe, true, true, false);
    m_fogliatore.BuildDocument();
    const DocPageSetup& page = m_fogliatore.Documento().PageSetup();
    // A4 in points at 72 per inch: 210 mm and 297 mm give 595.276 and 841.890.
    EXPECT_NEAR(page.pageWidth, 595.276, 0.001);
    EXPECT_NEAR(page.pageHeight, 841.890, 0.001);
    EXPECT_NEAR(page.topMargin, 34.016, 0.001);
    EXPECT_NEAR(page.bottomMargin, 34.016, 0.001);
    EXPECT_NEAR(page.leftMargin, 28.346, 0.001);
    EXPECT_NEAR(page.rightMargin, 28.346, 0.001);
    EXPECT_NEAR(page.headerDistance, 35.433, 0.001);
    EXPECT_EQ(page.gutter, 0);
    EXPECT_EQ(page.orientation, DocPageSetup::Orientation::Portrait);
    EXPECT_EQ(page.sectionStart, DocPageSetup::SectionStart::NewPage);
    EXPECT_FALSE(page.lineNumbering);

    const DocProperties& properties = m_fogliatore.Documento().Properties();
    // Author and comments are compared with Edizione::SitoProduttore itself, so the test holds
    // whatever that value is.
    const QString sito = QString::fromUtf8(Edizione::SitoProduttore);
    EXPECT_EQ(properties.subject, QStringLiteral("Quiz a risposta multipla"));
    EXPECT_EQ(properties.author, sito);
    EXPECT_EQ(properties.comments,
              QStringLiteral("Documento creato con Fogliatore, scaricabile dal sito ") + sito +
                  QStringLiteral(", il portale gratuito per la preparazione ai concorsi pubblici"));
    EXPECT_FALSE(properties.showSpellingErrors);
    EXPECT_FALSE(properties.showGrammaticalErrors);
}

TEST(FogliatoreImpaginazione, AStyleThatExistsAlreadyIsLeftUnchanged) {
    DocDocument document;
    // A style made beforehand with only font and size set.
    DocStyle* modello = document.AddStyle(QStringLiteral("Domanda"));
    modello->font = QStringLiteral("Verdana");
    modello->size = 14;
    // CreateStyles skips a name already present, so Domanda keeps Verdana 14 and gains no bold
    // setting, and the total is still the five styles of the rows layout.
    FogliatoreImpaginazione::CreateStyles(document, CFogliatore::FormatoRighe);
    const DocStyle* domanda = document.Style(QStringLiteral("Domanda"));
    EXPECT_EQ(domanda->font, QStringLiteral("Verdana"));
    EXPECT_EQ(domanda->size, 14);
    EXPECT_EQ(domanda->bold, std::nullopt);
    EXPECT_EQ(document.Styles().size(), 5u);
}

} // namespace
