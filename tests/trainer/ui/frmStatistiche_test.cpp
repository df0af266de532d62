/*
 * Checks the statistics window against a per-question record file that the fixture writes beside
 * the bank's data file. SetUp picks questions of topic 1 (its first three listed and one cancelled
 * one) and one question of topic 2, and writes counters for each. Each test opens the window on a
 * topic through Apri, which sets the topic globals before the window is built. Results are read in
 * two places: what the window shows, through the lvDomande tree, and what it saved, through Letto,
 * which reopens the record file.
 */
#include "FinestreProva.h"

#include "bank/cRecordBase.h"
#include "trainer/ModGlobal.h"
#include "trainer/ui/frmStatistiche.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto Record = RecordStatistica;

class StatisticheProva : public FinestreProva {
protected:
    void SetUp() override {
        FinestreProva::SetUp();
        gFileDati = QStringLiteral("kap44b.dat");
        const auto argomento1 = m_banca->Codici(1);
        m_terzo = argomento1.at(2);
        // The cancelled question is the first code in Codici(1, true) that the bank marks
        // Annullato.
        for (int c : m_banca->Codici(1, true))
            if (m_banca->Annullato(c) && m_annullato == 0)
                m_annullato = c;
        m_altroArgomento = m_banca->Codici(2).at(0);
        // These ASSERTs pin codes 1 and 2 as the first two questions of topic 1, which Riga(0),
        // Riga(1) and the Letto(1) checks rely on.
        ASSERT_EQ(argomento1.at(0), 1);
        ASSERT_EQ(argomento1.at(1), 2);
        ASSERT_NE(m_annullato, 0);
        // For question 1, the counters 12, 3 and 9 appear as the list's three numeric columns, and
        // a last value of 2 shows as X in the last column; question 2, with 0, shows nothing
        // there.
        m_banca->ScriviStatistica(1, Record(12, 3, 9, 2));
        m_banca->ScriviStatistica(2, Record(9, 9, 0, 0));
        m_banca->ScriviStatistica(m_terzo, Record(5, 4, 1, 2));
        m_banca->ScriviStatistica(m_annullato, Record(4, 0, 4, 2));
        m_banca->ScriviStatistica(m_altroArgomento, Record(7, 0, 7, 2));
    }
    void TearDown() override {
        // The window was made with new and no parent, so the fixture deletes it before the base
        // TearDown.
        delete m_finestra;
        FinestreProva::TearDown();
    }

    void Apri(int argomento) {
        // The topic globals are set before construction, because the window takes its starting
        // topic from them; the wait then holds until the list is filled.
        gIndiceArgomento = argomento;
        gNomeArgomento = argomento == 0 ? QStringLiteral("TUTTI GLI ARGOMENTI")
                                        : QStringLiteral("Argomento %1").arg(argomento);
        m_finestra = new frmStatistiche;
        m_finestra->show();
        ASSERT_TRUE(Attendi([&] { return Lista()->topLevelItemCount() > 0; }));
    }
    QTreeWidget* Lista() { return Controllo<QTreeWidget>(m_finestra, "lvDomande"); }
    QStringList Riga(int indice) {
        QStringList testi;
        for (int c = 0; c < frmStatistiche::NumeroColonne; ++c)
            testi << Lista()->topLevelItem(indice)->text(c);
        return testi;
    }
    // Each text is trimmed, so right-aligned, padded numbers compare as plain digits.
    QStringList Colonna(int colonna) {
        QStringList testi;
        for (int i = 0; i < Lista()->topLevelItemCount(); ++i)
            testi << Lista()->topLevelItem(i)->text(colonna).trimmed();
        return testi;
    }
    void ClickIntestazione(int colonna) {
        QHeaderView* header = Lista()->header();
        // Clicks five pixels into the section, in the header viewport's own coordinates.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(colonna) + 5, header->height() / 2));
    }
    void Clicca(const char* nome) {
        QTest::mouseClick(Controllo<QPushButton>(m_finestra, nome), Qt::LeftButton);
    }
    cRecordSpec Letto(int codice) {
        cRecordBase file;
        // Reads the file directly, not the window, to show what was saved.
        EXPECT_TRUE(file.OpenExisting(m_banca->Percorso("kap44b.dat.rec")));
        return *file.ReadRecord(codice);
    }

    frmStatistiche* m_finestra = nullptr;
    int m_terzo = 0;          // third listed question of topic 1
    int m_annullato = 0;      // a cancelled question of topic 1
    int m_altroArgomento = 0; // first question of topic 2
};

TEST(frmStatisticheFormato, NumbersTakeSixCharacters) {
    // Numbers are right-aligned in six characters, and longer numbers are not cut.
    EXPECT_EQ(frmStatistiche::FormattaNumero(0), "     0");
    EXPECT_EQ(frmStatistiche::FormattaNumero(1275), "  1275");
    EXPECT_EQ(frmStatistiche::FormattaNumero(123456), "123456");
    EXPECT_EQ(frmStatistiche::FormattaNumero(1234567), "1234567");
}

TEST_F(StatisticheProva, ListsTheTopicsQuestionsWithTheirCounters) {
    Apri(1);
    EXPECT_EQ(m_finestra->windowTitle(), "Statistiche dell'argomento:  Argomento 1");
    auto* combo = Controllo<QComboBox>(m_finestra, "cbArgomenti");
    EXPECT_EQ(combo->count(), 7);
    EXPECT_EQ(combo->currentText(), "Argomento 1");
    // One row for each listed question of topic 1.
    ASSERT_EQ(Lista()->topLevelItemCount(), static_cast<int>(m_banca->Codici(1).size()));
    EXPECT_EQ(Riga(0),
              QStringList({"   101", "Argomento 1", "Domanda 1", "    12", "     3", "     9", "X"}));
    EXPECT_EQ(Riga(1), QStringList({"   102", "Argomento 1", "Domanda 2", "     9", "     9", "     0", ""}));
    // Cancelled questions are not listed.
    EXPECT_FALSE(Colonna(0).contains(QString::number(m_banca->IDGazzettaDi(m_annullato))));
    EXPECT_EQ(Lista()->headerItem()->text(5), "N.Err");

    // Switching the topic refills the list.
    combo->setCurrentIndex(0);
    EXPECT_EQ(m_finestra->windowTitle(), "Statistiche di tutti gli argomenti");
    EXPECT_EQ(Lista()->topLevelItemCount(), static_cast<int>(m_banca->Codici(0).size()));
}

TEST_F(StatisticheProva, ColumnClicksSortByTagThenReverse) {
    Apri(1);
    ClickIntestazione(frmStatistiche::ColErr);
    EXPECT_EQ(m_finestra->ChiaveOrdinamento(), frmStatistiche::ColErr);
    EXPECT_EQ(m_finestra->DirezioneOrdinamento(), Qt::DescendingOrder);
    // Sorting by errors, descending, puts 9 (question 1) ahead of 1 (the third question).
    EXPECT_EQ(Colonna(frmStatistiche::ColErr).mid(0, 2), QStringList({"9", "1"}));

    ClickIntestazione(frmStatistiche::ColVis);
    EXPECT_EQ(Colonna(frmStatistiche::ColVis).mid(0, 3), QStringList({"12", "9", "5"}));
    ClickIntestazione(frmStatistiche::ColVis); // reversed: 9 before 12, by value
    EXPECT_EQ(m_finestra->DirezioneOrdinamento(), Qt::AscendingOrder);
    EXPECT_EQ(Colonna(frmStatistiche::ColVis).mid(Lista()->topLevelItemCount() - 3),
              QStringList({"5", "9", "12"}));

    ClickIntestazione(frmStatistiche::ColE);
    EXPECT_EQ(m_finestra->DirezioneOrdinamento(), Qt::DescendingOrder);
    // Descending by the mark column puts the two X rows first.
    EXPECT_EQ(Colonna(frmStatistiche::ColE).mid(0, 3), QStringList({"X", "X", ""}));

    // The code column sorts ascending on its first click, unlike the counter columns.
    ClickIntestazione(frmStatistiche::ColCodice);
    EXPECT_EQ(m_finestra->DirezioneOrdinamento(), Qt::AscendingOrder);
    QStringList codici = Colonna(frmStatistiche::ColCodice);
    EXPECT_EQ(codici.first(), "101");
    EXPECT_EQ(codici.last(), "112");
}

TEST_F(StatisticheProva, ResetOfWrongMarksAsksAndKeepsCounters) {
    Apri(1);
    ClickIntestazione(frmStatistiche::ColE);
    Clicca("cmdAzzeraRispErrate"); // default answer: No
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    const MessageRequest& domanda = m_dialoghi->Messages()[0];
    EXPECT_EQ(domanda.text,
              "Vuoi davvero azzerare l'elenco delle domande a cui hai risposto in maniera errata di "
              "Argomento 1?");
    EXPECT_EQ(domanda.title, "Attenzione!");
    EXPECT_EQ(domanda.icon, MsgIcon::Warning);
    EXPECT_EQ(domanda.buttons, MsgButtons::YesNo);
    EXPECT_EQ(domanda.defaultButton, MsgAnswer::No);
    // After No, question 1 still holds its last value of 2.
    EXPECT_EQ(Letto(1).bnUltimoEsito, 2);

    m_dialoghi->QueueAnswer(MsgAnswer::Yes);
    Clicca("cmdAzzeraRispErrate");
    EXPECT_FALSE(Colonna(frmStatistiche::ColE).contains("X"));
    // Yes turns the 2 into 1 and leaves the error count at 9.
    EXPECT_EQ(Letto(1).bnUltimoEsito, 1);
    EXPECT_EQ(Letto(1).nSbagliate, 9);
    EXPECT_EQ(Letto(m_annullato).bnUltimoEsito, 1);                   // the topic's cancelled questions too
    EXPECT_EQ(Letto(m_altroArgomento).bnUltimoEsito, 2);              // another topic
    EXPECT_EQ(m_finestra->ChiaveOrdinamento(), frmStatistiche::ColE); // the sort survives the refill
}

TEST_F(StatisticheProva, ResetOfStatisticsCoversTheTopicShownOnly) {
    Apri(1);
    m_dialoghi->QueueAnswer(MsgAnswer::Yes);
    Clicca("cmdAzzera");
    EXPECT_EQ(m_dialoghi->Messages()[0].text, "Vuoi davvero azzerare tutte le statistiche di Argomento 1?");
    // The first row's three counters drop to zero and its mark clears.
    EXPECT_EQ(Riga(0).mid(3), QStringList({"     0", "     0", "     0", ""}));
    EXPECT_EQ(Letto(1).nVisualizzate, 0);
    EXPECT_EQ(Letto(m_annullato).nVisualizzate, 0); // cancelled questions of the topic are cleared too
    // The topic 2 question keeps its 7 views, because the reset covered topic 1 only.
    EXPECT_EQ(Letto(m_altroArgomento).nVisualizzate, 7);

    Controllo<QComboBox>(m_finestra, "cbArgomenti")->setCurrentIndex(0);
    m_dialoghi->QueueAnswer(MsgAnswer::Yes);
    Clicca("cmdAzzera");
    EXPECT_EQ(m_dialoghi->Messages()[1].text,
              "Vuoi davvero azzerare tutte le statistiche di TUTTI GLI ARGOMENTI?");
    // With all topics shown, the reset also clears the topic 2 question's counters and its last
    // value.
    EXPECT_EQ(Letto(m_altroArgomento).nVisualizzate, 0);
    EXPECT_EQ(Letto(m_altroArgomento).bnUltimoEsito, 0);
}

TEST_F(StatisticheProva, WithoutStatisticsFileEverythingIsZeroAndResetsWriteNothing) {
    QFile::remove(m_banca->Percorso("kap44b.dat.rec"));
    Apri(0);
    EXPECT_EQ(Riga(0).mid(3), QStringList({"     0", "     0", "     0", ""}));
    m_dialoghi->QueueAnswer(MsgAnswer::Yes);
    Clicca("cmdAzzera");
    // Without a record file, a confirmed reset does not create one, and the list is still filled
    // in full.
    EXPECT_FALSE(QFile::exists(m_banca->Percorso("kap44b.dat.rec")));
    EXPECT_EQ(Lista()->topLevelItemCount(), static_cast<int>(m_banca->Codici(0).size()));
}

TEST_F(StatisticheProva, EscapeCloses) {
    Apri(2);
    QTest::keyClick(m_finestra, Qt::Key_Escape);
    EXPECT_FALSE(m_finestra->isVisible());
}

} // namespace
