/*
 * Tests the correction of a printed test. The fixture writes a saved copy of a three-question test
 * under the name Nome. Compila picks that copy through the scripted open dialog and types the
 * answer letters, and the review that follows records the results in the bank's statistics file.
 * The tests cover the whole path from the statistics window's button, the question asked before
 * recording the same copy a second time, and the refusal of a copy made for another bank.
 */
#include "FinestreProva.h"

#include "bank/AnsiText.h"
#include "bank/CopiaStampa.h"
#include "trainer/ModGlobal.h"
#include "trainer/ui/frmCorreggiStampa.h"
#include "trainer/ui/frmRevisione.h"
#include "trainer/ui/frmStatistiche.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Gives both the copy's path, through CopiaStampa::Percorso, and the title written as its last
// line.
const QString Nome = QStringLiteral("2026-12-13 10.15.03");

// A test of questions 1, 2 and 5 (right answers B, C, B) printed with the answers in bank order.
class CorreggiStampaProva : public FinestreProva {
protected:
    void SetUp() override {
        FinestreProva::SetUp();
        gFileDatiBase = QStringLiteral("kap44b.dat");
        gFileDati = gFileDatiBase;
        m_copia = CopiaStampa::Percorso(Nome);
        ASSERT_TRUE(AnsiText::WriteLinesAtomic(
            m_copia, {QStringLiteral("provalto K44B SaveFile"),
                      QStringLiteral("13/12/2026 10:15:03|0|kap44b.dat|0|3|True|True|0|0|1"),
                      QStringLiteral("0"), QStringLiteral("1;2;5;"), QStringLiteral("000"),
                      QStringLiteral("000"), CopiaStampa::Titolo(Nome)}));
    }
    void TearDown() override {
        // Deleted before the base TearDown closes the rest. The pointer stays null, making this a
        // no-op, in tests that never open the statistics window.
        delete m_statistiche;
        FinestreProva::TearDown();
    }
    QString Lettera(int codice, bool giusta) const {
        const int c = m_banca->CorrettaDi(codice);
        // For a wrong letter, c % 3 + 1 maps right answers 1, 2, 3, 4 to 2, 3, 1, 2 (B, C, A, B),
        // so it never equals the right one and stays within A to C.
        return QString(QChar(u'A' + (giusta ? c : c % 3 + 1) - 1));
    }
    // Picks the copy and types the letters in the correction window.
    void Compila(QWidget* correzione, const QString& lettere) {
        // The queued name is what the scripted service returns to the file dialog opened by
        // cmdScegli.
        m_dialoghi->QueueFileName(m_copia);
        QTest::mouseClick(Controllo<QPushButton>(correzione, "cmdScegli"), Qt::LeftButton);
        QTest::keyClicks(Controllo<QLineEdit>(correzione, "txtRisposte"), lettere);
    }

    QString m_copia;
    frmStatistiche* m_statistiche = nullptr;
};

TEST_F(CorreggiStampaProva, TheLettersTypedShowTheReviewAndConfirmingRecordsThemFromTheStatistics) {
    gIndiceArgomento = 0;
    gNomeArgomento = QStringLiteral("TUTTI GLI ARGOMENTI");
    m_statistiche = new frmStatistiche;
    m_statistiche->show();
    auto* lista = Controllo<QTreeWidget>(m_statistiche, "lvDomande");
    ASSERT_TRUE(Attendi([&] { return lista->topLevelItemCount() > 0; }));
    auto* pulsante = Controllo<QPushButton>(m_statistiche, "cmdCorreggiStampa");
    ASSERT_NE(pulsante, nullptr);
    // Below every designed control.
    EXPECT_GE(pulsante->geometry().top(),
              Controllo<QPushButton>(m_statistiche, "cmdChiudi")->geometry().bottom());

    // Right for question 1, a space, wrong in lower case for question 2, and a hyphen for question
    // 5. The test expects the space to be skipped and the hyphen to count as not given, giving 1
    // right, 1 wrong and 1 not given.
    const QString lettere =
        Lettera(1, true) + QStringLiteral(" ") + Lettera(2, false).toLower() + QStringLiteral("-");
    bool visto = false;
    // The checks run from a zero-delay timer because the button's click returns only after the
    // correction window is done; visto shows afterwards that they ran.
    QTimer::singleShot(0, [&] {
        auto* correzione = m_statistiche->findChild<frmCorreggiStampa*>();
        ASSERT_NE(correzione, nullptr);
        // Whatever happens below, the correction window does not stay open.
        const auto chiudi = qScopeGuard([correzione] { correzione->reject(); });
        auto* rivedi = Controllo<QPushButton>(correzione, "cmdRivedi");
        EXPECT_FALSE(rivedi->isEnabled());
        // Only the first letter and the space: one answer of three, so the review stays disabled.
        Compila(correzione, lettere.left(2));
        EXPECT_EQ(Controllo<QLabel>(correzione, "lbTest")->text(),
                  QStringLiteral("Test n. %1 - 3 quesiti").arg(Nome));
        EXPECT_EQ(Controllo<QLabel>(correzione, "lbStato")->text(),
                  QStringLiteral("1 risposte su 3 quesiti."));
        EXPECT_FALSE(rivedi->isEnabled());
        QTest::keyClicks(Controllo<QLineEdit>(correzione, "txtRisposte"), lettere.mid(2));
        ASSERT_TRUE(rivedi->isEnabled());
        rivedi->click();
        auto* revisione = correzione->findChild<frmRevisione*>();
        ASSERT_NE(revisione, nullptr);
        EXPECT_TRUE(revisione->isVisible());
        EXPECT_EQ(revisione->Revisione().Esatte(), 1);
        EXPECT_EQ(revisione->Revisione().Errate(), 1);
        EXPECT_EQ(revisione->Revisione().NonDate(), 1);
        EXPECT_EQ(Controllo<QTableWidget>(revisione, "tblQuesiti")->rowCount(), 2); // the mistakes
        visto = true;
        Controllo<QPushButton>(revisione, "cmdRegistra")->click();
    });
    pulsante->click();
    ASSERT_TRUE(visto);
    EXPECT_EQ(
        m_dialoghi->Messages().back().text,
        QStringLiteral(
            "Risposte registrate nelle statistiche.\r\nEsatte: 1, Errate: 1, Non date: 1, Punteggio: 1"));
    EXPECT_TRUE(Attendi([] { return Finestra("frmCorreggiStampa") == nullptr; }));

    cRecordBase file;
    ASSERT_TRUE(file.OpenExisting(m_banca->Percorso(QStringLiteral("kap44b.dat.rec"))));
    // Question 1 is counted as right, question 2 as wrong, and the unanswered question 5 is not
    // counted as seen.
    EXPECT_EQ(file.ReadRecord(1)->nEsatte, 1);
    EXPECT_EQ(file.ReadRecord(2)->nSbagliate, 1);
    EXPECT_EQ(file.ReadRecord(5)->nVisualizzate, 0);
}

TEST_F(CorreggiStampaProva, ASecondCorrectionAsksBeforeRecordingAgain) {
    // The same copy is corrected twice: the first recording asks nothing, and the second asks and
    // is answered No.
    for (const MsgAnswer risposta : {MsgAnswer::Yes, MsgAnswer::No}) {
        frmCorreggiStampa correzione;
        correzione.show();
        Compila(&correzione, Lettera(1, true) + Lettera(2, true) + Lettera(5, true));
        Controllo<QPushButton>(&correzione, "cmdRivedi")->click();
        auto* revisione = correzione.findChild<frmRevisione*>();
        ASSERT_NE(revisione, nullptr);
        // Cleared so that only messages from the recording are counted.
        m_dialoghi->ClearRecords();
        if (risposta == MsgAnswer::No) // the second time: asked first
            m_dialoghi->QueueAnswer(MsgAnswer::No);
        Controllo<QPushButton>(revisione, "cmdRegistra")->click();
        if (risposta == MsgAnswer::No) {
            ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
            EXPECT_TRUE(m_dialoghi->Messages()[0].text.startsWith(
                QStringLiteral("Le risposte del test n. %1 sono già state registrate il ").arg(Nome)));
            EXPECT_FALSE(correzione.Registrato());
        } else {
            EXPECT_TRUE(correzione.Registrato());
        }
    }
    cRecordBase file;
    ASSERT_TRUE(file.OpenExisting(m_banca->Percorso(QStringLiteral("kap44b.dat.rec"))));
    EXPECT_EQ(file.ReadRecord(1)->nEsatte, 1); // once
}

TEST_F(CorreggiStampaProva, ACopyOfAnotherBankIsRefusedWithTheSessionMessage) {
    QStringList righe;
    AnsiText::ReadLines(m_copia, righe);
    // Points the copy's information line at another bank's data file.
    righe[1].replace(QStringLiteral("kap44b.dat"), QStringLiteral("altro.dat"));
    AnsiText::WriteLinesAtomic(m_copia, righe);
    frmCorreggiStampa correzione;
    correzione.show();
    m_dialoghi->QueueFileName(m_copia);
    QTest::mouseClick(Controllo<QPushButton>(&correzione, "cmdScegli"), Qt::LeftButton);
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(m_dialoghi->Messages()[0].text,
              QStringLiteral("Il file selezionato non è relativo alla lingua straniera selezionata."));
    EXPECT_FALSE(Controllo<QLineEdit>(&correzione, "txtRisposte")->isEnabled());
    ASSERT_EQ(m_dialoghi->OpenRequests().size(), 1u);
    // The open dialog started in the Stampe folder.
    EXPECT_TRUE(m_dialoghi->OpenRequests()[0].startFolder.endsWith(QStringLiteral("Stampe")));
}

} // namespace
