/*
 * Checks the progress window: per-topic stacked bars and a coverage line, a daily curve for the
 * whole bank and for a chosen topic, the test scores, the exam-readiness estimate under stored
 * scoring rules, saving a chart as PNG through the dialog service, and opening from the statistics
 * window. ProgressiProva seeds statistics, a log and settings before each test. Each test calls
 * Apri only after any change it makes to that data. TearDown deletes the window before the base
 * fixture's own tear-down.
 */
#include "FinestreAperte.h"
#include "FinestreProva.h"

#include "trainer/ModGlobal.h"
#include "trainer/StimaEsame.h"
#include "trainer/ui/frmProgressi.h"
#include "trainer/ui/frmStatistiche.h"

#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QHorizontalStackedBarSeries>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

// The test bank with a few answered questions of topics 1 and 2, a log of two days and two
// finished tests, and the notice's rules in the settings store.
class ProgressiProva : public FinestreProva {
protected:
    void SetUp() override {
        FinestreProva::SetUp();
        // gFileDati names the bank's data file; the log written below and the statistics file
        // removed in a later test share its base name.
        gFileDati = QStringLiteral("kap44b.dat");
        // Questions 1 and 2 belong to topic 1 and the third record goes to the first question of
        // topic 2; the bars test reads them as one right and one wrong in topic 1 and one wrong in
        // topic 2.
        m_banca->ScriviStatistica(1, RecordStatistica(3, 3, 0, 0));
        m_banca->ScriviStatistica(2, RecordStatistica(2, 1, 1, 2));
        m_banca->ScriviStatistica(m_banca->Codici(2).at(0), RecordStatistica(1, 0, 1, 2));
        QFile log(m_banca->Percorso("kap44b.log"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        // The code of topic 2's first question is put into the second day's log, so that day holds
        // an answer for topic 2.
        const int altro = m_banca->Codici(2).at(0);
        // DOM lines are answers and RIS lines finished tests; the line between the two days
        // matches neither shape and must be skipped without ending the read.
        log.write(QStringLiteral("DOM:07/12/2026 10:00:00|0|kap44b.dat|0|0|False|True|0|0|1\r\n"
                                 "DOM:07/12/2026 10:00:05|1|1\r\n"
                                 "DOM:07/12/2026 10:00:09|2|0\r\n"
                                 "RIS:07/12/2026 10:01:00|1|1|0|0.67\r\n"
                                 "\xff garbage\r\n"
                                 "DOM:08/12/2026 10:00:05|1|1\r\n"
                                 "DOM:08/12/2026 10:00:09|%1|0\r\n"
                                 "RIS:08/12/2026 10:01:00|1|1|0|0.67\r\n")
                      .arg(altro)
                      .toLatin1());
        log.close();
        // Written with an Italian decimal comma; the readiness test relies on a third of a point
        // lost per wrong answer and a pass mark of 30.
        ScriviImpostazione("PuntiErrata", QStringLiteral("-0,33"));
        ScriviImpostazione("SogliaSuperamento", QStringLiteral("30"));
    }
    void TearDown() override {
        // m_finestra is still null when a test never called Apri, and deleting a null pointer does
        // nothing.
        delete m_finestra;
        FinestreProva::TearDown();
    }
    void Apri() {
        m_finestra = new frmProgressi;
        m_finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_finestra));
    }
    QString Testo(const char* nome) { return Controllo<QLabel>(m_finestra, nome)->text(); }
    QChart* Grafico(const char* nome) { return Controllo<QChartView>(m_finestra, nome)->chart(); }

    frmProgressi* m_finestra = nullptr;
};

} // namespace

TEST_F(ProgressiProva, BarsPerTopicWithCountsAndCoverage) {
    Apri();
    EXPECT_EQ(m_finestra->windowTitle(), QStringLiteral("Progressi"));
    // Codici(0) gives every code in the bank; three questions have statistics, so coverage is
    // 300/total with one decimal and an Italian comma, e.g. 3 of 600 prints 0,5%.
    const int totale = static_cast<int>(m_banca->Codici(0).size());
    EXPECT_EQ(Testo("lbCopertura"),
              QStringLiteral("Copertura della banca: %1 (3 quesiti su %2 risposti almeno una volta)")
                  .arg(QLocale(QLocale::Italian).toString(300.0 / totale, 'f', 1) + QLatin1Char('%'))
                  .arg(totale));
    auto* serie = qobject_cast<QHorizontalStackedBarSeries*>(Grafico("grArgomenti")->series().value(0));
    ASSERT_NE(serie, nullptr);
    ASSERT_EQ(serie->count(), 3);
    EXPECT_TRUE(serie->isLabelsVisible());
    // Bars run from the last topic (index 0) to the first (index 5).
    const QBarSet* esatte = serie->barSets().at(0);
    const QBarSet* errate = serie->barSets().at(1);
    const QBarSet* maiViste = serie->barSets().at(2);
    EXPECT_EQ(esatte->at(5), 1);
    EXPECT_EQ(errate->at(5), 1);
    // Topic 1's never-seen count is its size less its two answered questions.
    EXPECT_EQ(maiViste->at(5), static_cast<int>(m_banca->Codici(1).size()) - 2);
    EXPECT_EQ(errate->at(4), 1);
    // The last topic has no answered question at all.
    EXPECT_EQ(esatte->at(0) + errate->at(0), 0);
}

TEST_F(ProgressiProva, DailyCurveForTheWholeBankAndAChosenTopicAndTheScores) {
    Apri();
    auto linee = [&] {
        QList<QLineSeries*> trovate;
        for (QAbstractSeries* s : Grafico("grAndamento")->series())
            trovate << qobject_cast<QLineSeries*>(s);
        return trovate;
    };
    ASSERT_EQ(linee().size(), 1);
    // With no topic chosen there is one curve for the whole bank, one point per logged day: x is
    // the day index and y is 50 on both days, one right out of two.
    EXPECT_EQ(linee()[0]->points(), (QList<QPointF>{{0, 50}, {1, 50}}));
    auto* argomento = Controllo<QComboBox>(m_finestra, "cbArgomento");
    // Entry 0 leaves out the topic curve, and entry 2 is topic 2.
    ASSERT_EQ(argomento->count(), 7);
    argomento->setCurrentIndex(2);
    ASSERT_EQ(linee().size(), 2);
    EXPECT_EQ(linee()[1]->name(), QStringLiteral("Argomento 2"));
    // Topic 2 was answered only on the second day, and wrongly, so its curve has a single point at
    // day index 1 with value 0.
    EXPECT_EQ(linee()[1]->points(), (QList<QPointF>{{1, 0}}));
    argomento->setCurrentIndex(0);
    // Going back to entry 0 drops the topic curve again.
    EXPECT_EQ(linee().size(), 1);

    auto* punteggi = qobject_cast<QLineSeries*>(Grafico("grPunteggi")->series().value(0));
    ASSERT_NE(punteggi, nullptr);
    // One point per RIS line, numbered from 1, with the score taken from that line.
    EXPECT_EQ(punteggi->points(), (QList<QPointF>{{1, 0.67}, {2, 0.67}}));
}

TEST_F(ProgressiProva, ReadinessShowsTheSeededEstimateUnderTheStoredRules) {
    Apri();
    const auto& stima = m_finestra->Stima();
    ASSERT_TRUE(stima.probabilita);
    // The window runs the default number of simulations.
    EXPECT_EQ(stima.simulazioni, StimaEsame::SimulazioniPredefinite);
    const RegolePunteggio regole = RegolePunteggio::Carica();
    // Recomputing with the same data, rules, exam sets and the window's fixed seed must give the
    // same mean, so the estimate is reproducible.
    const auto attesa = StimaEsame::Calcola(m_finestra->Dati().Documento(), m_finestra->Dati().Statistiche(),
                                            gSetsEsame, regole, frmProgressi::SemeStima);
    EXPECT_EQ(stima.media, attesa.media);
    // Nearly every question unseen: a coin toss among four answers, a third of a point lost per miss.
    EXPECT_NEAR(stima.media, stima.quesitiMedi * (0.25 - 0.75 * 0.33), 1.0);
    EXPECT_EQ(Testo("lbAtteso"),
              QStringLiteral("Punteggio atteso: ") + RegolePunteggio::FormaItaliana(stima.media));
    EXPECT_EQ(Testo("lbIntervallo"), QStringLiteral("Nel 90% delle simulazioni: da %1 a %2")
                                         .arg(RegolePunteggio::FormaItaliana(stima.minimo),
                                              RegolePunteggio::FormaItaliana(stima.massimo)));
    // With an expected score near zero, no simulation reaches 30, so the probability is 0%.
    EXPECT_EQ(Testo("lbProbabilita"), QStringLiteral("Probabilità di raggiungere la soglia di 30: 0%"));
}

TEST_F(ProgressiProva, ChartsAreSavedAsPngThroughTheDialogs) {
    Apri();
    auto* schede = Controllo<QTabWidget>(m_finestra, "schede");
    // Tab 1 holds the chart that cmdSalva saves; the queued name has no extension, and the image
    // is expected with .png added.
    schede->setCurrentIndex(1);
    const QString percorso = m_banca->Percorso("andamento");
    m_dialoghi->QueueFileName(percorso);
    QTest::mouseClick(Controllo<QPushButton>(m_finestra, "cmdSalva"), Qt::LeftButton);
    ASSERT_EQ(m_dialoghi->SaveRequests().size(), 1u);
    EXPECT_TRUE(m_dialoghi->SaveRequests()[0].filter.contains(QStringLiteral("*.png")));
    const QImage immagine(percorso + QStringLiteral(".png"));
    // The saved image is the current tab page's size times the window's device pixel ratio.
    EXPECT_EQ(immagine.size(), schede->currentWidget()->size() * m_finestra->devicePixelRatio());
    EXPECT_TRUE(m_dialoghi->Messages().empty());

    // Cancelled: nothing written, nothing said.
    QTest::mouseClick(Controllo<QPushButton>(m_finestra, "cmdSalva"), Qt::LeftButton);
    EXPECT_TRUE(m_dialoghi->Messages().empty());

    // A folder that does not exist: a warning naming the file.
    const QString impossibile = m_banca->Percorso("manca/grafico.png");
    m_dialoghi->QueueFileName(impossibile);
    // The folder under the bank path is missing, so writing fails and exactly one warning follows.
    QTest::mouseClick(Controllo<QPushButton>(m_finestra, "cmdSalva"), Qt::LeftButton);
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    EXPECT_EQ(m_dialoghi->Messages()[0].text,
              QStringLiteral("Impossibile salvare il grafico in ") + impossibile + ".");
    EXPECT_EQ(m_dialoghi->Messages()[0].icon, MsgIcon::Warning);
}

TEST_F(ProgressiProva, AGarbledLogAndNoStatisticsStillOpen) {
    // Removing the statistics file leaves no answered question; the last check makes sure opening
    // the window does not create it again.
    QFile::remove(m_banca->Percorso("kap44b.dat.rec"));
    QFile log(m_banca->Percorso("kap44b.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    // The log is replaced by a long run of control bytes and by record lines with empty fields.
    log.write(QByteArray(5000, '\x01') + "\nDOM:|||\nRIS:\n");
    log.close();
    Apri();
    EXPECT_TRUE(Testo("lbCopertura").startsWith(QStringLiteral("Copertura della banca: 0,0% (0 quesiti")));
    // Even with no readable result, the score chart still has one series.
    EXPECT_TRUE(Grafico("grPunteggi")->series().size() == 1);
    EXPECT_FALSE(QFile::exists(m_banca->Percorso("kap44b.dat.rec")));
}

TEST_F(ProgressiProva, TheStatisticsWindowOpensItAndEscapeClosesIt) {
    // The statistics window is built after the global topic index is set to 0.
    gIndiceArgomento = 0;
    auto* statistiche = new frmStatistiche;
    statistiche->show();
    auto* lista = Controllo<QTreeWidget>(statistiche, "lvDomande");
    // The question list fills after the window is shown, so the test waits for rows before
    // pressing cmdProgressi.
    ASSERT_TRUE(Attendi([&] { return lista->topLevelItemCount() > 0; }));
    EXPECT_TRUE(FinestreAperte::ApriEChiudiConEsc<frmProgressi>(
        statistiche, Controllo<QPushButton>(statistiche, "cmdProgressi")));
    // After Escape, no frmProgressi child may remain, and the statistics window must still be
    // open.
    EXPECT_EQ(statistiche->findChild<frmProgressi*>(), nullptr);
    EXPECT_TRUE(statistiche->isVisible());
    delete statistiche;
}
