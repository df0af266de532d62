// What the test window shows while its start raises a message, and its clock for every limit the
// set-up window accepts.
#include "FinestraTestProva.h"

#include "FinestreAperte.h"
#include "trainer/TempoLimite.h"
#include "ui/WindowMetrics.h"

namespace {

// Records, at each message, whether a test window was on screen.
class DialoghiOsservati : public ScriptedDialogService {
public:
    MsgAnswer Message(const MessageRequest& request) override {
        finestraVisibile.push_back(FinestreAperte::Trova("frmMain") != nullptr);
        return ScriptedDialogService::Message(request);
    }
    std::vector<bool> finestraVisibile;
};

class frmMainAvvio : public FinestraTestProva {
protected:
    // Opens the test window with the messages of its start observed.
    std::vector<bool> ApriOsservando() {
        auto osservati = std::make_shared<DialoghiOsservati>();
        const auto precedenti = SetDialogService(osservati);
        Apri();
        SetDialogService(precedenti);
        return osservati->finestraVisibile;
    }
};

} // namespace

TEST_F(frmMainAvvio, NoHalfBuiltWindowBehindTheMessageOfANewTest) {
    std::vector<QuesitoProva> quesiti = BancaRunner::Semplici(3);
    quesiti[0].difficolta = 9;
    Prepara(quesiti);
    gOreLimite = 1;
    EXPECT_EQ(ApriOsservando(), std::vector<bool>{false});
    ASSERT_NE(m_finestra, nullptr);
    EXPECT_EQ(Controllo<QLabel>(m_finestra, "lbHdrTempo")->y(), Twips(3490));
    EXPECT_EQ(Posizione(), 1);
}

TEST_F(frmMainAvvio, NoHalfBuiltWindowBehindTheMessagesOfAResume) {
    std::vector<QuesitoProva> quesiti = BancaRunner::Semplici(3);
    quesiti[0].difficolta = 9;
    quesiti[2].difficolta = 9;
    Prepara(quesiti);
    gQuesitoIniziale = 2; // the saved position is the cancelled question 3
    // The first question's message, then the saved one's.
    EXPECT_EQ(ApriOsservando(), (std::vector<bool>{false, false}));
    ASSERT_NE(m_finestra, nullptr);
    EXPECT_FALSE(Controllo<QLabel>(m_finestra, "lbHdrTempo")->isVisible());
    EXPECT_EQ(Posizione(), 3);
}

TEST_F(frmMainAvvio, ClockShowsTheSecondsForEveryAcceptedLimit) {
    const TempoLimite massimo = TempoLimite::Leggi(QStringLiteral("596523"), QString());
    ASSERT_EQ(massimo.esito, TempoLimite::Esito::Valido);
    const struct {
        qint32 ore, minuti;
        const char* testo;
    } casi[] = {{0, 1, "00:01:00"}, {99, 59, "99:59:00"}, {massimo.ore, massimo.minuti, "596523:00:00"}};
    for (const auto& caso : casi) {
        Prepara(BancaRunner::Semplici(2));
        gOreLimite = caso.ore;
        gMinutiLimite = caso.minuti;
        Apri();
        ASSERT_NE(m_finestra, nullptr);
        auto* orologio = Controllo<QLabel>(m_finestra, "lbTempo");
        const int colonna = Controllo<QWidget>(m_finestra, "picSide")->width();
        EXPECT_EQ(orologio->text(), QString::fromLatin1(caso.testo));
        EXPECT_LE(orologio->x() + orologio->fontMetrics().horizontalAdvance(orologio->text()), colonna)
            << caso.testo;
        EXPECT_LE(orologio->geometry().right(), colonna - 1) << caso.testo;
        if (caso.ore < 100) { // short limits keep the design size
            EXPECT_EQ(orologio->font().pointSizeF(), frmMain::PuntiTempo) << caso.testo;
        }
        m_finestra->timCountDown_Timer();
        EXPECT_TRUE(orologio->text().endsWith(QStringLiteral(":59"))) << caso.testo;
        ChiudiTutto();
    }
}
