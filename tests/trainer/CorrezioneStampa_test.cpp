/*
 * Covers correcting a test that was printed on paper. The fixture prepares a print, finds the
 * single copy saved under CopiaStampa::Cartella, appends the printed-order line and drops the
 * loaded bank, so each test rebuilds the questions from the copy alone. TestStampato::Carica
 * reloads the copy. CorrezioneStampa reads a typed answer sheet, reviews it and records it into
 * the statistics, the log and the spaced-review plan. CorreggiCli runs the same steps from the
 * command line.
 */
#include "BancaRunner.h"
#include "bank/AppPaths.h"
#include "bank/CopiaStampa.h"
#include "trainer/CorreggiCli.h"
#include "trainer/CorrezioneStampa.h"
#include "trainer/ModRipasso.h"
#include "trainer/ModSessione.h"
#include "trainer/TestStampato.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Five questions of three answers printed in bank order; the print wizard then printed them in the
// order 3-1-2 (its line is written here as the wizard writes it). Question k's right answer in the
// bank is (k % 3) + 1, so on paper it is: 1 -> B is bank 2 -> printed C (3), and so on.
class CorrezioneStampaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pointing user-scope settings at a temporary folder keeps whatever these tests store
        // through QSettings out of the real user settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_impostazioni.path());
        m_banca = std::make_unique<BancaRunner>(BancaRunner::Semplici(5, 3), 3);
        gNonMescolare = false;
        const EsitoStampa esito = PreparaStampa(m_banca->Percorso(QStringLiteral("pvprint.tmp")));
        ASSERT_EQ(esito.azione, EsitoStampa::Azione::Scritto);
        ASSERT_FALSE(esito.avviso);
        gStampaInSospeso = false;
        const QStringList copie =
            QDir(AppPaths::WritableFile(CopiaStampa::Cartella)).entryList({QStringLiteral("*.test")});
        ASSERT_EQ(copie.size(), 1);
        m_copia = QDir(AppPaths::WritableFile(CopiaStampa::Cartella)).filePath(copie[0]);
        QStringList righe = BancaRunner::Righe(m_copia);
        // The copy has seven lines before any order line. Index 6 is the title that NomeDaTitolo
        // turns into the test's name, and the hand-off file must hold exactly the same lines.
        ASSERT_EQ(righe.size(), 7);
        m_nome = CopiaStampa::NomeDaTitolo(righe[6]);
        ASSERT_FALSE(m_nome.isEmpty()) << righe[6].toStdString();
        EXPECT_EQ(BancaRunner::Righe(m_banca->Percorso(QStringLiteral("pvprint.tmp"))), righe);
        // One three-digit group per question: printed answers A, B and C show bank answers 3, 1
        // and 2.
        righe << QStringLiteral("ORD:312;312;312;312;312;");
        ASSERT_TRUE(AnsiText::WriteLinesAtomic(m_copia, righe));
        // Dropping the loaded document, questions and statistics forces loading and correction to
        // work from the copy file alone.
        gDocumento.reset();
        gQuesiti.reset();
        gRecordBase.reset();
    }
    // Printed letter of the right answer of question k: bank answer (k % 3) + 1 printed where the
    // order 3-1-2 puts it.
    static int Stampata(int k) {
        // Worked: k = 1 has bank answer 2, which is printed third, so C. k = 2 has bank answer 3,
        // printed first, so A. k = 3 has bank answer 1, printed B. Esatte therefore yields 3, 1,
        // 2, 3, 1.
        const int banca = k % 3 + 1;
        return banca == 3 ? 1 : banca + 1;
    }
    static QString Lettera(int n) { return QString(QChar(u'A' + n - 1)); }
    std::vector<int> Esatte() const {
        std::vector<int> r;
        for (int k = 1; k <= 5; ++k)
            r.push_back(Stampata(k));
        return r;
    }

    QTemporaryDir m_impostazioni;
    std::unique_ptr<BancaRunner> m_banca;
    QString m_copia;
    QString m_nome;
};

TEST_F(CorrezioneStampaTest, APrintedTestComesBackWithItsAnswersInThePrintedOrder) {
    TestStampato test;
    Avviso avviso;
    ASSERT_TRUE(test.Carica(m_copia, &avviso)) << avviso.testo.toStdString();
    EXPECT_EQ(test.Nome(), m_nome);
    EXPECT_EQ(test.Count(), 5);
    EXPECT_EQ(test.Risposte(), 3);
    for (int k = 1; k <= 5; ++k) {
        const QuesitoPtr q = test.Quesiti()->Item(k);
        EXPECT_EQ(q->Codice, k);
        // Printed position 1 shows bank answer 3 and position 2 shows bank answer 1, as the group
        // 312 says.
        EXPECT_EQ(q->VisualRisposta(1), BancaRunner::TestoRisposta(k, 3));
        EXPECT_EQ(q->VisualRisposta(2), BancaRunner::TestoRisposta(k, 1));
        EXPECT_EQ(q->RispostaCorretta, Stampata(k));
        EXPECT_EQ(q->RispostaData, 0);
    }
}

TEST_F(CorrezioneStampaTest, TheAnswerSheetIsReadAsTyped) {
    struct Caso {
        const char* testo;
        std::vector<int> attese; // empty = refused
        const char* errore;
    };
    // Spaces are skipped and lower case is accepted. A dash means no answer (0). The count must
    // match the five questions. A letter past C, or any other sign, is refused and named with its
    // 1-based position.
    const Caso casi[] = {
        {"ABCA-", {1, 2, 3, 1, 0}, ""},
        {" a b c a - ", {1, 2, 3, 1, 0}, ""},
        {"ABCA", {}, "Sono state indicate 4 risposte, ma il test ha 5 quesiti."},
        {"ABCA-B", {}, "Sono state indicate 6 risposte, ma il test ha 5 quesiti."},
        {"ABDA-", {}, "\"D\" (risposta 3) non è una risposta del test: usare le lettere da A a C"},
        {"AB?A-", {}, "\"?\" (risposta 3)"},
    };
    for (const Caso& caso : casi) {
        QString errore;
        const auto letto = CorrezioneStampa::LeggiRisposte(QString::fromUtf8(caso.testo), 5, 3, &errore);
        if (caso.attese.empty()) {
            EXPECT_FALSE(letto) << caso.testo;
            EXPECT_TRUE(errore.startsWith(QString::fromUtf8(caso.errore))) << errore.toStdString();
        } else {
            ASSERT_TRUE(letto) << caso.testo;
            EXPECT_EQ(*letto, caso.attese);
        }
    }
    // Digitate counts the signs typed, dash included but spaces not: " AB -" gives 3.
    EXPECT_EQ(CorrezioneStampa::Digitate(QStringLiteral(" AB -")), 3);
}

TEST_F(CorrezioneStampaTest, RecordingCountsAsTheTestWindowWouldAndIsKnownAfterwards) {
    TestStampato test;
    Avviso avviso;
    ASSERT_TRUE(test.Carica(m_copia, &avviso));
    // 1 right, 2 wrong, 3 blank, 4 right, 5 wrong.
    std::vector<int> risposte = Esatte();
    // Within 1..3, v % 3 + 1 always differs from v. Question 2's right A (1) becomes B (2), a
    // wrong answer.
    risposte[1] = risposte[1] % 3 + 1;
    risposte[2] = 0;
    risposte[4] = risposte[4] % 3 + 1;
    // Rivedi only compares: it returns the counts and, per line, the letter given and the right
    // answer's text. The loaded test is left with RispostaData 0.
    const RevisioneTest revisione = CorrezioneStampa::Rivedi(test, risposte);
    EXPECT_EQ(revisione.Esatte(), 2);
    EXPECT_EQ(revisione.Errate(), 2);
    EXPECT_EQ(revisione.NonDate(), 1);
    EXPECT_EQ(revisione.Righe()[1].letteraData, Lettera(risposte[1]));
    EXPECT_EQ(revisione.Righe()[1].rispostaCorretta, BancaRunner::TestoRisposta(2, 2 % 3 + 1));
    EXPECT_EQ(test.Quesiti()->Item(2)->RispostaData, 0); // the review leaves the test untouched
    // CorrettoIl tells whether a copy with this name has already been recorded, which is not yet
    // the case before Registra.
    EXPECT_FALSE(CorrezioneStampa::CorrettoIl(m_nome));

    const int righeLog = m_banca->RigheLog().size();
    // Registra yields false here, and the records below show what it wrote. Each answered question
    // gets one display and a right or wrong count, a wrong one gets last result 2, and the blank
    // question is left untouched.
    EXPECT_FALSE(CorrezioneStampa::Registra(test, risposte));
    EXPECT_EQ(m_banca->Record(1).nEsatte, 1);
    EXPECT_EQ(m_banca->Record(1).nVisualizzate, 1);
    EXPECT_EQ(m_banca->Record(2).nSbagliate, 1);
    EXPECT_EQ(m_banca->Record(2).bnUltimoEsito, 2);
    EXPECT_EQ(m_banca->Record(3).nVisualizzate, 0); // left blank: not recorded
    EXPECT_EQ(m_banca->Record(4).nEsatte, 1);
    EXPECT_EQ(m_banca->Record(5).nSbagliate, 1);
    // Only lines added by Registra are checked. There is one DOM line per answered question,
    // ending in the code and 1 or 0. A RIS line follows, ending in the summary's numbers: 2 right,
    // 2 wrong, 1 blank, score 2.
    const QStringList log = m_banca->RigheLog().mid(righeLog);
    ASSERT_EQ(log.size(), 5); // four answers and the result
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("DOM:")));
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("|1|1")));
    EXPECT_TRUE(log[1].endsWith(QStringLiteral("|2|0")));
    EXPECT_TRUE(log[2].endsWith(QStringLiteral("|4|1")));
    EXPECT_TRUE(log[4].startsWith(QStringLiteral("RIS:")));
    EXPECT_TRUE(log[4].endsWith(QStringLiteral("|2|2|1|2")));
    EXPECT_TRUE(CorrezioneStampa::CorrettoIl(m_nome));
    // The spaced review learns from the paper answers as from answers on screen.
    const PianoRipassoPtr piano = ApriPianoRipasso(5);
    ASSERT_NE(piano, nullptr);
    EXPECT_EQ(piano->Scheda(1).ripetizioni, 1);
    EXPECT_EQ(piano->Scheda(2).ripetizioni, 1);
    EXPECT_EQ(piano->Scheda(3).ripetizioni, 0);
    EXPECT_LT(piano->Scheda(2).scadenza, piano->Scheda(1).scadenza); // the wrong one comes back first
    EXPECT_EQ(CorrezioneStampa::Riepilogo(revisione, RegolePunteggio()),
              QStringLiteral("Esatte: 2, Errate: 2, Non date: 1, Punteggio: 2"));
}

TEST_F(CorrezioneStampaTest, DamagedCopiesAndCopiesOfAnotherBankAreRefusedWithTheSessionMessages) {
    struct Caso {
        const char* nome;
        std::function<void(QStringList&)> guasto;
        const char* messaggio;
    };
    // Each case spoils one line of an intact copy: index 0 is the header, index 1 names the bank
    // file, index 3 lists the codes and index 7 is the order line. An order line with two groups
    // for five questions, a group naming answer 7 of three, a missing order line and a three-line
    // file are all refused.
    const Caso casi[] = {
        {"header", [](QStringList& r) { r[0] = QStringLiteral("altro"); },
         "Il file selezionato non è una sessione creata con questo programma!"},
        {"bank",
         [](QStringList& r) { r[1].replace(QStringLiteral("kap44b.dat"), QStringLiteral("altro.dat")); },
         "Il file selezionato non è relativo alla lingua straniera selezionata."},
        {"code", [](QStringList& r) { r[3] = QStringLiteral("1;2;999;4;5;"); },
         "Errore inaspettato nel caricamento della sessione: "},
        {"order", [](QStringList& r) { r[7] = QStringLiteral("ORD:312;312;"); },
         "Errore inaspettato nel caricamento della sessione: l'ordine delle risposte stampate è "
         "danneggiato."},
        {"answer beyond the paper",
         [](QStringList& r) { r[7] = QStringLiteral("ORD:312;312;3127;312;312;"); },
         "Errore inaspettato nel caricamento della sessione: l'ordine delle risposte stampate è "
         "danneggiato."},
        {"never printed", [](QStringList& r) { r.removeLast(); },
         "Errore inaspettato nel caricamento della sessione: il test non risulta stampato"},
        {"short", [](QStringList& r) { r = r.mid(0, 3); },
         "Errore inaspettato nel caricamento della sessione: "},
    };
    const QStringList buone = BancaRunner::Righe(m_copia);
    for (const Caso& caso : casi) {
        QStringList righe = buone;
        caso.guasto(righe);
        const QString percorso = m_banca->Percorso(QStringLiteral("guasto.test"));
        ASSERT_TRUE(AnsiText::WriteLinesAtomic(percorso, righe));
        TestStampato test;
        Avviso avviso;
        EXPECT_FALSE(test.Carica(percorso, &avviso)) << caso.nome;
        EXPECT_TRUE(avviso.testo.startsWith(QString::fromUtf8(caso.messaggio))) << avviso.testo.toStdString();
    }
}

TEST_F(CorrezioneStampaTest, HeadlessCorrectionRecordsOnceAndRefusesBadSheets) {
    // Runs CorreggiCli as the command line would and returns its exit code, with standard output
    // and error joined into one text.
    const auto esegui = [](const QStringList& args, QString* uscita) {
        QString out;
        QString err;
        QTextStream so(&out);
        QTextStream se(&err);
        const int esito = CorreggiCli().Run(args, so, se);
        so.flush();
        se.flush();
        *uscita = out + err;
        return esito;
    };
    QString testo;
    QString sbagliate;
    // For every right answer v, v % 3 + 1 is a different valid letter, so this lower-case sheet is
    // wrong on all five questions.
    for (int v : Esatte())
        sbagliate += Lettera(v % 3 + 1).toLower();
    // A wrong count and an out-of-range letter both exit with 1 before anything is recorded.
    EXPECT_EQ(esegui({QStringLiteral("--correggi"), m_copia, QStringLiteral("ABC")}, &testo), 1);
    EXPECT_TRUE(testo.contains(QStringLiteral("il test ha 5 quesiti"))) << testo.toStdString();
    EXPECT_EQ(esegui({QStringLiteral("--correggi"), m_copia, QStringLiteral("ABCDA")}, &testo), 1);
    EXPECT_EQ(m_banca->Record(1).nVisualizzate, 0); // nothing recorded

    EXPECT_EQ(esegui({QStringLiteral("--correggi"), m_copia, sbagliate}, &testo), 0);
    EXPECT_EQ(testo, QStringLiteral("Esatte: 0, Errate: 5, Non date: 0, Punteggio: 0\n"));
    EXPECT_EQ(m_banca->Record(1).nSbagliate, 1);
    // Correcting the same copy again is refused with a hint at --ripeti and records nothing. With
    // --ripeti it is recorded again, bringing question 1's wrong count to 2.
    EXPECT_EQ(esegui({QStringLiteral("--correggi"), m_copia, sbagliate}, &testo), 1);
    EXPECT_TRUE(testo.contains(QStringLiteral("--ripeti")));
    EXPECT_EQ(m_banca->Record(1).nSbagliate, 1);
    EXPECT_EQ(esegui({QStringLiteral("--correggi"), m_copia, sbagliate, QStringLiteral("--ripeti")}, &testo),
              0);
    EXPECT_EQ(m_banca->Record(1).nSbagliate, 2);
}

} // namespace
