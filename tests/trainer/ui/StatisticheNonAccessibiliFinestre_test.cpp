// The windows name a statistics file that cannot be read or written, in one message, instead of the
// drawing's failure text. A folder in place of the file stands for it: root cannot open that either.
#include "FinestreProva.h"

#include "trainer/ModGlobal.h"
#include "trainer/ui/frmStart.h"
#include "trainer/ui/frmStatistiche.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class StatisticheNonAccessibiliFinestre : public FinestreProva {
protected:
    void SetUp() override {
        FinestreProva::SetUp();
        m_percorso = m_banca->Percorso(QStringLiteral("kap44b.dat.rec"));
        ASSERT_TRUE(QDir().mkdir(m_percorso));
    }

    void ControllaMessaggio(const MessageRequest& messaggio) const {
        EXPECT_TRUE(messaggio.text.contains(QDir::toNativeSeparators(m_percorso)))
            << messaggio.text.toStdString();
        EXPECT_TRUE(messaggio.text.contains(QStringLiteral("non può essere letto o scritto")));
        EXPECT_EQ(messaggio.title, QStringLiteral("Attenzione!"));
        EXPECT_EQ(messaggio.icon, MsgIcon::Error);
    }

    QString m_percorso;
};

} // namespace

TEST_F(StatisticheNonAccessibiliFinestre, SetUpWindowNamesTheFileForTheStatisticsSequences) {
    ScriviImpostazione("Ordine", QStringLiteral("1")); // "Prima le risposte errate"
    QPointer<frmStart> finestra = ApriStart();
    QTest::mouseClick(Controllo<QPushButton>(finestra, "cmdInizia"), Qt::LeftButton);
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u) << m_dialoghi->MessageTexts().join("|").toStdString();
    ControllaMessaggio(m_dialoghi->Messages()[0]);
    EXPECT_EQ(m_testAperti, 0);
    // The window starts again, ready for other choices.
    EXPECT_TRUE(Attendi([&] { return !finestra && Finestra("frmStart") != nullptr; }));
}

TEST_F(StatisticheNonAccessibiliFinestre, StatisticsWindowNamesTheFileOnceAndAgainOnAReset) {
    gFileDati = QStringLiteral("kap44b.dat");
    gIndiceArgomento = 0;
    auto* finestra = new frmStatistiche;
    finestra->show();
    auto* lista = Controllo<QTreeWidget>(finestra, "lvDomande");
    ASSERT_TRUE(Attendi([&] { return lista->topLevelItemCount() > 0; }));
    EXPECT_EQ(lista->topLevelItem(0)->text(frmStatistiche::ColVis).trimmed(), QStringLiteral("0"));
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    ControllaMessaggio(m_dialoghi->Messages()[0]);

    m_dialoghi->QueueAnswer(MsgAnswer::Yes);
    QTest::mouseClick(Controllo<QPushButton>(finestra, "cmdAzzera"), Qt::LeftButton);
    ASSERT_EQ(m_dialoghi->Messages().size(), 3u); // the question, then the file again
    ControllaMessaggio(m_dialoghi->Messages()[2]);
    delete finestra;
}
