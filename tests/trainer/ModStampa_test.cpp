/*
 * Tests preparing a print and the session file handed to the print wizard. PreparaStampa refuses
 * more than 500 questions. When it writes, it keeps a copy named by the file's seventh line and
 * sets gStampaInSospeso; on a write failure it reports and leaves the flag false. SalvaSessione
 * must leave an earlier file byte-for-byte intact when a write fails. The wizard's path and
 * argument come from the bank folder and the no-shuffle flag, and LanciaStampa starts it.
 */
#include "BancaProva.h"

#include "bank/CopiaStampa.h"
#include "bank/ProgramFolder.h"
#include "trainer/ModGlobal.h"
#include "trainer/ModSessione.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// A test of `quanti` bare questions with codes 1 to quanti.
void TestDi(int quanti) {
    gQuesiti = std::make_shared<cQuesiti>();
    for (int c = 1; c <= quanti; ++c)
        gQuesiti->Add(c)->RispostaCorretta = 1;
}

QByteArray Contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files written by this process may grow to `limite` bytes at most while it lives.
class LimiteDimensioneFile {
public:
    explicit LimiteDimensioneFile(rlim_t limite) {
        getrlimit(RLIMIT_FSIZE, &m_prima);
        // Ignored first, so going past the size limit makes the write fail instead of killing the
        // process.
        m_segnale = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a killed process
        rlimit nuovo = m_prima;
        // Only the soft limit is lowered; the hard limit stays, so the destructor can raise it
        // back.
        nuovo.rlim_cur = limite;
        setrlimit(RLIMIT_FSIZE, &nuovo);
    }
    ~LimiteDimensioneFile() {
        // Undoes the constructor's steps in reverse order.
        setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }

private:
    rlimit m_prima{};
    void (*m_segnale)(int) = nullptr;
};

} // namespace

TEST(Stampa, LimitOf500Questions) {
    BancaProva banca;
    const QString percorso = banca.Percorso("pvprint.tmp");

    // A null list and an empty one both give NessunQuesito.
    gQuesiti.reset();
    EXPECT_EQ(PreparaStampa(percorso).azione, EsitoStampa::Azione::NessunQuesito);
    TestDi(0);
    EXPECT_EQ(PreparaStampa(percorso).azione, EsitoStampa::Azione::NessunQuesito);

    // 501 is refused without writing the file or setting the pending flag.
    TestDi(501);
    const EsitoStampa troppi = PreparaStampa(percorso);
    EXPECT_EQ(troppi.azione, EsitoStampa::Azione::TroppiQuesiti);
    ASSERT_TRUE(troppi.avviso);
    EXPECT_EQ(troppi.avviso->testo, "E' possibile stampare solo fino a 500 quesiti per volta.");
    EXPECT_EQ(troppi.avviso->titolo, "Attenzione!");
    EXPECT_EQ(troppi.avviso->icona, Avviso::Icona::Avviso);
    EXPECT_FALSE(QFileInfo::exists(percorso));
    EXPECT_FALSE(gStampaInSospeso);

    // Exactly 500 is accepted.
    TestDi(500);
    const EsitoStampa scritto = PreparaStampa(percorso);
    EXPECT_EQ(scritto.azione, EsitoStampa::Azione::Scritto);
    EXPECT_FALSE(scritto.avviso);
    EXPECT_TRUE(gStampaInSospeso);
    const QStringList righe = banca.Righe(percorso);
    ASSERT_EQ(righe.size(), 7);
    EXPECT_EQ(righe[2], "0");
    // Named in a seventh line, and kept under that name for the correction of the paper test.
    const QString nome = CopiaStampa::NomeDaTitolo(righe[6]);
    ASSERT_FALSE(nome.isEmpty()) << righe[6].toStdString();
    EXPECT_EQ(banca.Righe(CopiaStampa::Percorso(nome)), righe);
    EXPECT_EQ(QFileInfo(CopiaStampa::Percorso(nome)).absolutePath(), banca.Percorso("Stampe"));
    // One ';' per code, in list order.
    EXPECT_EQ(righe[3].count(';'), 500);
    EXPECT_TRUE(righe[3].startsWith("1;2;3;"));
}

TEST(Stampa, FailedWriteReportsAndStartsNoWizard) {
    BancaProva banca;
    TestDi(3);
    // The folder does not exist, so the write fails. The action is still Scritto but carries an
    // error notice, and the pending flag stays false so no wizard is started.
    const EsitoStampa esito = PreparaStampa(banca.Percorso("manca/pvprint.tmp"));
    EXPECT_EQ(esito.azione, EsitoStampa::Azione::Scritto);
    ASSERT_TRUE(esito.avviso);
    EXPECT_TRUE(esito.avviso->testo.startsWith("Errore inaspettato nella registrazione della sessione: "));
    EXPECT_TRUE(esito.avviso->testo.endsWith('.'));
    EXPECT_EQ(esito.avviso->titolo, "Provalto");
    EXPECT_EQ(esito.avviso->icona, Avviso::Icona::Errore);
    EXPECT_FALSE(gStampaInSospeso);
}

TEST(Stampa, FailedWriteLeavesTheEarlierFileIntact) {
    BancaProva banca;
    const QString percorso = banca.Percorso("lavoro.test");
    TestDi(3);
    ASSERT_TRUE(SalvaSessione(percorso, 1));
    const QByteArray prima = Contenuto(percorso);
    ASSERT_FALSE(prima.isEmpty());

    TestDi(400); // a longer file than the limit below lets the process write
    QString errore;
    {
        // Just above the earlier file's size, so the 400-question content cannot be written in
        // full.
        LimiteDimensioneFile limite(static_cast<rlim_t>(prima.size()) + 10);
        EXPECT_FALSE(SalvaSessione(percorso, 7, &errore));
    }
    EXPECT_TRUE(errore.startsWith("Errore inaspettato nella registrazione della sessione: "))
        << errore.toStdString();
    EXPECT_GT(errore.size(), 60) << "the failure's description follows";
    EXPECT_EQ(Contenuto(percorso), prima);
    EXPECT_EQ(QDir(banca.Cartella()).entryList({"lavoro.test*"}, QDir::Files), QStringList{"lavoro.test"})
        << "no half-written file left beside it";

    // Once the limit is lifted, the same save succeeds.
    ASSERT_TRUE(SalvaSessione(percorso, 7));
    EXPECT_EQ(banca.Righe(percorso).at(2), "7");
}

TEST(Stampa, WizardCommandLine) {
    BancaProva banca;
    // The hand-off file lives in the system temp folder.
    EXPECT_EQ(PercorsoFileStampa(), QDir::tempPath() + "/pvprint.tmp");
    const QString file = QDir::tempPath() + "/pvprint.tmp";
    gNonMescolare = false;
    // With shuffling allowed, the path is prefixed by '*'; with gNonMescolare it is passed as is.
    ComandoStampa comando = ComandoLanciaStampa(file);
    EXPECT_EQ(comando.programma, banca.Cartella() + "/FogliatoreK44");
    EXPECT_EQ(comando.argomenti, QStringList{"*" + file});
    gNonMescolare = true;
    comando = ComandoLanciaStampa(file);
    EXPECT_EQ(comando.argomenti, QStringList{file});
}

TEST(Stampa, WizardIsStartedWithTheHandOffPath) {
    BancaProva banca;
    Avviso avviso;
    // No wizard exists in the bank folder yet, so launching fails with an error that names it.
    EXPECT_FALSE(LanciaStampa("/tmp/x y/pvprint.tmp", &avviso));
    EXPECT_EQ(avviso.icona, Avviso::Icona::Errore);
    EXPECT_TRUE(avviso.testo.contains("FogliatoreK44"));

    // A stand-in wizard that records its arguments, one per line.
    const QString programma = banca.Percorso("FogliatoreK44");
    QFile script(programma);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes to a temporary name and then renames it, so the test never reads a
    // half-written record.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/argomenti.tmp\"\nmv "
                 "\"$(dirname \"$0\")/argomenti.tmp\" \"$(dirname \"$0\")/argomenti.txt\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    gNonMescolare = false;
    ASSERT_TRUE(LanciaStampa("/tmp/x y/pvprint.tmp"));
    const QString registro = banca.Percorso("argomenti.txt");
    // The wizard runs on its own, so the test polls every 20 ms for up to 10 seconds.
    QDeadlineTimer scadenza(10000);
    while (!QFileInfo::exists(registro) && !scadenza.hasExpired())
        QThread::msleep(20);
    // One argument: the '*'-prefixed path, with its space kept inside it.
    EXPECT_EQ(banca.Righe(registro), (QStringList{"1", "*/tmp/x y/pvprint.tmp"}));
}
