/*
 * Tests the spaced-review schedule kept beside a question bank. Answers given through the test
 * runner update each question's review card and the ordinary answer statistics. A review session
 * is then assembled from the cards, and the command-line tools report counts and prepare prints
 * from them. Each test starts from the BancaProva bank, with settings redirected to a temporary
 * folder and a fixed clock, so due dates are exact timestamps. Rispondi drives the runner as the
 * window would, Al moves the clock between rounds, and Stato reads the counts through RipassoCli.
 */
#include "BancaProva.h"

#include "bank/cRecordBase.h"
#include "trainer/DataOra.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"
#include "trainer/ModRipasso.h"
#include "trainer/ModSessione.h"
#include "trainer/PreparaStampaCli.h"
#include "trainer/RipassoCli.h"
#include "trainer/TestRunner.h"
#include "util/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ModelloFSRS::Voto;

// Readable texts in failure reports.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

constexpr qint64 Giorno = SchedaRipasso::SecondiGiorno;

// The bank of BancaProva (topic 1 holds codes 1 to 12, of which 4 and 9 are cancelled), an empty
// settings store and a clock fixed at 10 March 2026, 10:00.
class RipassoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // INI settings at user scope are pointed at the temporary folder, so each test starts from
        // an empty store and its writes vanish with the fixture.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_impostazioni.path());
        // The clock is fixed before the bank and its schedule are opened, so every answer below
        // gets a known instant.
        Al(10, 10);
        PreparaTest(); // the bank, its statistics and its schedule, as a test opens them
    }
    // Puts a null QDateTime back so no fixed instant is left for the next test.
    void TearDown() override { OrologioFisso() = QDateTime(); }

    static void Al(int giorno, int ore) {
        OrologioFisso() = QDateTime(QDate(2026, 3, giorno), QTime(ore, 0));
    }
    // Built the same way as the time Al fixes, so Istante(d, h) equals the stamp of an answer
    // given after Al(d, h).
    static qint64 Istante(int giorno, int ore) {
        return QDateTime(QDate(2026, 3, giorno), QTime(ore, 0)).toSecsSinceEpoch();
    }

    // A test of these questions answered as told, through the test runner as the window drives it.
    void Rispondi(const std::vector<std::pair<int, bool>>& risposte, int rivelata = 0) {
        // A fresh list that shares the loaded bank's question objects, in the order the pairs are
        // given.
        auto test = std::make_shared<cQuesiti>();
        for (const auto& [codice, esatta] : risposte) {
            test->AddObject(gDocumento->Quesiti()->ItemByCodice(codice));
            // The objects are shared across calls, so an answer left by an earlier Rispondi must
            // be cleared or the runner would see it as already given.
            test->ItemByCodice(codice)->RispostaData = 0; // a new test of the same bank
        }
        TestRunner runner(test, gRecordBase);
        runner.Azzera();
        for (const auto& [codice, esatta] : risposte) {
            // The assertion below relies on the runner keeping list order, since each answer is
            // matched to its pair by code.
            const int posizione = runner.Avanza();
            runner.MostraQuesito(posizione, false);
            ASSERT_EQ(runner.QuesitoCorrente()->Codice, codice);
            // The default 0 is no question code, so nothing is revealed unless a code is passed.
            if (codice == rivelata)
                runner.RivelaRisposta();
            const int corretta = runner.QuesitoCorrente()->RispostaCorretta;
            // The runner takes a zero-based choice and RispostaCorretta is one-based. Correct 3
            // gives choice 2 when right, and 3 % 4 = 3, the fourth, when wrong. Correct 4 gives 4
            // % 4 = 0, the first.
            runner.Rispondi(esatta ? corretta - 1 : corretta % 4);
        }
        // Writing the review cards after the answers must not leave a pending error behind.
        EXPECT_FALSE(runner.PrelevaErroreRipasso().has_value());
    }

    static std::vector<int> Codici(const cQuesiti& quesiti) {
        std::vector<int> codici;
        for (const QuesitoPtr& q : quesiti)
            codici.push_back(q->Codice);
        return codici;
    }

    // Runs the status command as from a command line and returns its output; a nonzero exit fails
    // the test and shows the error text.
    static QString Stato() {
        QString out;
        QString err;
        QTextStream sOut(&out);
        QTextStream sErr(&err);
        EXPECT_EQ(RipassoCli().Run({"--ripasso-stato"}, sOut, sErr), 0) << err.toStdString();
        return out;
    }

    BancaProva m_banca;
    QTemporaryDir m_impostazioni;
};

TEST_F(RipassoTest, TwoWrongAndTwoRightTodayAreDueWithinADayAndInAFewDays) {
    // Taken before any answer; the four answered below leave nuove - 4 new ones.
    const int nuove = static_cast<int>(m_banca.Codici(0).size());
    Rispondi({{1, false}, {2, true}, {3, false}, {5, true}});

    const SchedaRipasso& sbagliata = gRipasso->Scheda(1);
    // A wrong first answer falls due one day later at the same hour. A right one falls due three
    // days later, since a first Good stability of about 3.17 days rounds to 3 at 90%.
    EXPECT_EQ(sbagliata.scadenza, Istante(11, 10));
    EXPECT_EQ(gRipasso->Scheda(3).scadenza, Istante(11, 10));
    EXPECT_EQ(gRipasso->Scheda(2).scadenza, Istante(13, 10));
    EXPECT_EQ(gRipasso->Scheda(5).scadenza, Istante(13, 10));
    // At day 10 10:00 nothing is due. The two wrong answers fall tomorrow, and the "within 7 days"
    // bucket counts all four, tomorrow's included.
    EXPECT_EQ(Stato(),
              QString("Da ripassare oggi: 0\nDomani: 2\nEntro 7 giorni: 4\nNuove: %1\n").arg(nuove - 4));

    // The total over all topics comes first, then the topics in order.
    const std::vector<RigaRiepilogo> righe = Riepilogo(*gDocumento, *gRipasso, MomentiRipasso::Da(Adesso()));
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[0].argomento, "TUTTI GLI ARGOMENTI");
    EXPECT_EQ(righe[1].argomento, "Argomento 1");
    // Topic 1 has 12 codes with two cancelled, so 10 count; the four answered leave 6 new.
    EXPECT_EQ(righe[1].conteggi, (ConteggiRipasso{0, 2, 4, 10 - 4}));
    EXPECT_EQ(righe[2].conteggi, (ConteggiRipasso{0, 0, 0, static_cast<int>(m_banca.Codici(2).size())}));

    // The statistics of the answers are those of any test.
    cRecordBase statistiche;
    // The same answers also went into the ordinary statistics file: question 1 was wrong once with
    // last result 2, and question 2 was right and shown once.
    ASSERT_TRUE(statistiche.OpenExisting(m_banca.Percorso("kap44b.dat.rec")));
    EXPECT_EQ(statistiche.ReadRecord(1)->nSbagliate, 1);
    EXPECT_EQ(statistiche.ReadRecord(1)->bnUltimoEsito, 2);
    EXPECT_EQ(statistiche.ReadRecord(2)->nEsatte, 1);
    EXPECT_EQ(statistiche.ReadRecord(2)->nVisualizzate, 1);

    // At day 11 12:00 the wrong answers, due at 10:00, are today's. The right ones stay within 7
    // days, so that bucket still holds all four.
    Al(11, 12); // the right answers fall due the day after tomorrow
    EXPECT_EQ(Stato(),
              QString("Da ripassare oggi: 2\nDomani: 0\nEntro 7 giorni: 4\nNuove: %1\n").arg(nuove - 4));
}

TEST_F(RipassoTest, RightAfterAPeekIsHardAndThePeekEndsWithItsQuestion) {
    // Question 1 is revealed, then answered right; question 2 is answered right with no reveal.
    Rispondi({{1, true}, {2, true}}, 1);
    // The expected card is built by grading an empty card directly, at the same instant and the
    // default 90% retention.
    EXPECT_EQ(gRipasso->Scheda(1), SchedaRipasso{}.DopoRisposta(Voto::Difficile, Istante(10, 10), 0.9));
    EXPECT_EQ(gRipasso->Scheda(2), SchedaRipasso{}.DopoRisposta(Voto::Bene, Istante(10, 10), 0.9));
    EXPECT_EQ(gRipasso->Scheda(2).scadenza, Istante(13, 10));
    // 1.18385 days at 90%: one day.
    EXPECT_EQ(gRipasso->Scheda(1).scadenza, Istante(11, 10));
}

TEST_F(RipassoTest, TheLogRebuildsWhatTheAnswersWrote) {
    // Two rounds on different days give questions 1 and 2 two answers each and question 3 one, so
    // the rebuild must replay histories of more than one step.
    Rispondi({{1, false}, {2, true}});
    Al(12, 9);
    Rispondi({{1, true}, {3, false}, {2, false}});
    // Schede is indexed by code, as the loop below reads it, and is copied before the plan is
    // released.
    const std::vector<SchedaRipasso> scritte = gRipasso->Schede();
    gRipasso.reset();
    // With the plan released and its .rip file deleted, ApriPianoRipasso has to rebuild every
    // card.
    ASSERT_TRUE(QFile::remove(m_banca.Percorso("kap44b.dat.rip")));

    QString errore;
    const PianoRipassoPtr ricostruito = ApriPianoRipasso(gDocumento->Quesiti()->Count(), &errore);
    ASSERT_NE(ricostruito, nullptr) << errore.toStdString();
    // Three questions had answers, so three cards are rebuilt.
    EXPECT_EQ(ricostruito->Ricostruiti(), 3);
    for (int codice = 1; codice <= 3; ++codice)
        EXPECT_EQ(ricostruito->Scheda(codice), scritte[static_cast<size_t>(codice)]) << codice;
}

TEST_F(RipassoTest, SessionAsksTheMostOverdueFirstThenNewOnesUpToTheDailyLimit) {
    // At most three new questions a day.
    SalvaNuoveAlGiorno(3);
    Al(1, 10);
    Rispondi({{6, true}, {9, false}}); // 6 due on the 4th; 9 is cancelled
    Al(2, 10);
    Rispondi({{2, false}}); // due on the 3rd
    Al(2, 11);
    Rispondi({{13, false}}); // topic 2, due on the 3rd an hour later
    Al(3, 10);
    Rispondi({{7, true}}); // due on the 6th
    Al(1, 9);
    Rispondi({{1, false}}); // due on the 2nd
    // At day 5 08:00 question 1 has been due since the 2nd, 2 since the 3rd, 13 an hour later
    // (topic 2), and 6 since the 4th. Question 7 (due the 6th) and the cancelled 9 stay out.
    Al(5, 8);

    gIndiceArgomento = 1;
    EseguiRipasso();
    const std::vector<int> codici = Codici(*gQuesiti);
    ASSERT_EQ(codici.size(), 6u);
    // The due questions of topic 1 come first, most overdue first, followed by three new,
    // non-cancelled topic-1 questions up to the daily limit.
    EXPECT_EQ(std::vector<int>(codici.begin(), codici.begin() + 3), (std::vector<int>{1, 2, 6}));
    for (size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(m_banca.ArgomentoDi(codici[i]), 1);
        EXPECT_FALSE(m_banca.Annullato(codici[i]));
        EXPECT_TRUE(gRipasso->Scheda(codici[i]).Nuova());
    }
    // A review session starts unanswered, in order 0, with its size in gNumeroQuesiti.
    for (const QuesitoPtr& q : *gQuesiti)
        EXPECT_EQ(q->RispostaData, 0);
    EXPECT_EQ(gOrdine, 0);
    EXPECT_EQ(gNumeroQuesiti, 6);
    // The log's last line records topic 1, the bank, order 0 and six questions.
    EXPECT_TRUE(m_banca.Righe(m_banca.Percorso("kap44b.log")).last().contains("|1|kap44b.dat|0|6|"));

    // A saved review comes back whole.
    const QString sessione = m_banca.Percorso("ripasso.test");
    ASSERT_TRUE(SalvaSessione(sessione, 1));
    const EsitoRipresa ripresa = RiprendiSessione(sessione, BancaProva::RigheArgomenti());
    ASSERT_EQ(ripresa.azione, EsitoRipresa::Azione::ApriTest);
    EXPECT_EQ(Codici(*gQuesiti), codici);

    // New questions answered today count against the limit; every topic takes question 13 too.
    Rispondi({{codici[3], true}, {codici[4], false}});
    gIndiceArgomento = 0;
    // With all topics, the topic-2 question 13 joins the due ones in overdue order: 1, 2, 13, then
    // 6.
    EseguiRipasso();
    const std::vector<int> tutti = Codici(*gQuesiti);
    ASSERT_EQ(tutti.size(), 5u);
    EXPECT_EQ(std::vector<int>(tutti.begin(), tutti.begin() + 4), (std::vector<int>{1, 2, 13, 6}));
    EXPECT_TRUE(gRipasso->Scheda(tutti[4]).Nuova());
}

TEST_F(RipassoTest, ThePrintPreparationTakesTheReview) {
    Rispondi({{3, false}});
    // Question 3 falls due on day 11 at 10:00 and 14 at 11:00, so both are due at 12:00.
    Al(10, 11);
    Rispondi({{14, false}});
    Al(11, 12);
    // With no new questions allowed, the print holds only the two due ones.
    SalvaNuoveAlGiorno(0);
    const QString file = m_banca.Percorso("ripasso.tmp");
    QString out;
    QString err;
    QTextStream sOut(&out);
    QTextStream sErr(&err);
    ASSERT_EQ(PreparaStampaCli().Run({"--prepara-stampa", file, "--ripasso"}, sOut, sErr), 0)
        << err.toStdString();
    const QStringList righe = m_banca.Righe(file);
    ASSERT_EQ(righe.size(), 7); // the session's six lines and the print's name
    // Codes appear in session order, each followed by ';'.
    EXPECT_EQ(righe[3], "3;14;");
    // The settings line records all topics (0) and two questions.
    EXPECT_TRUE(righe[1].contains("|0|kap44b.dat|0|2|")) << righe[1].toStdString();
}

TEST_F(RipassoTest, SettingsKeepTheirLimits) {
    // Defaults when nothing is stored: 90% retention and 20 new questions a day.
    EXPECT_EQ(RitenzioneImpostata(), 90);
    EXPECT_EQ(NuoveAlGiornoImpostate(), 20);
    // Retention is held within 70 to 97: 99 reads back 97 and 50 reads back 70.
    SalvaRitenzione(99);
    EXPECT_EQ(RitenzioneImpostata(), 97);
    SalvaRitenzione(50);
    EXPECT_EQ(RitenzioneImpostata(), 70);
    // A stored value that is not a number reads back as the default 90.
    SaveSetting("ProvAlto", "KAP44", "RipassoRitenzione", "molta");
    EXPECT_EQ(RitenzioneImpostata(), 90);
    // A negative daily limit reads back 0.
    SalvaNuoveAlGiorno(-5);
    EXPECT_EQ(NuoveAlGiornoImpostate(), 0);
}

} // namespace
