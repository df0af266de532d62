/*
 * Checks the contest registry. Registra imports a plain bank text under a numeric code into a
 * concorsi folder inside the program folder, stores it encoded as crc<code>.dat and lists code and
 * title in the catalog crc.con. Offerti offers nothing while no contest is registered; otherwise
 * it puts the edition's bank first and adds each catalogued contest whose bank file still exists.
 * Trova picks an offer by code, and Imposta points the global data file and title at it.
 * AppPaths::BankFile resolves bank names by their file-name part only, and the headless print
 * preparation accepts --concorso; the fixture uses a temporary program folder and clears global
 * state after each test.
 */
#include "bank/AnsiText.h"
#include "bank/AppPaths.h"
#include "bank/Edizione.h"
#include "bank/ModEncoding.h"
#include "bank/ProgramFolder.h"
#include "bank/cDocumento.h"
#include "trainer/ModGlobal.h"
#include "trainer/PreparaStampaCli.h"
#include "trainer/RegistroConcorsi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RegistroProva : public ::testing::Test {
protected:
    // Every bank and catalog path derives from the program folder, so pointing it at a fresh
    // folder keeps each test apart.
    void SetUp() override { SetProgramFolder(m_programma.path()); }
    // Resetting the folder and the globals set by Imposta keeps one test's chosen bank from
    // leaking into the next.
    void TearDown() override {
        SetProgramFolder(QString());
        AzzeraStatoGlobale();
    }

    // A plain bank text of `quanti` questions in two topics, as the importer writes it.
    QString BancaTesto(const QString& nome, int quanti) const {
        cDocumento documento;
        documento.SetNumRisposte(3);
        const auto primo = documento.Argomenti().Add(QStringLiteral("Cultura generale"));
        const auto secondo = documento.Argomenti().Add(QStringLiteral("Test attitudinali"));
        for (int i = 1; i <= quanti; ++i) {
            const auto quesito = documento.Quesiti()->Add(i);
            quesito->SetArgomento(i % 2 ? primo : secondo);
            quesito->SetDescrizione(AnsiText::ToAnsi(QStringLiteral("Perché %1?").arg(i)));
            for (int r = 1; r <= 3; ++r) {
                quesito->SetRisposta(r, AnsiText::ToAnsi(QStringLiteral("R%1").arg(r)));
            }
            quesito->RispostaCorretta = 2;
        }
        const QString path = m_lavoro.filePath(nome);
        EXPECT_TRUE(documento.SaveToFile(path));
        return path;
    }
    // Catalog lines as plain text, one per registered contest in code;title form.
    QStringList Catalogo() const {
        QStringList righe;
        AnsiText::ReadLines(RegistroConcorsi::Catalogo(), righe);
        return righe;
    }

    QTemporaryDir m_programma;
    QTemporaryDir m_lavoro;
};

} // namespace

TEST_F(RegistroProva, ARegisteredContestIsEncodedListedOnceAndOfferedBesideTheEditionsBank) {
    // With nothing imported, Offerti is empty and does not even list the edition's bank.
    EXPECT_TRUE(RegistroConcorsi::Offerti().empty()); // nothing imported: no picker at all
    QString errore;
    ASSERT_TRUE(
        RegistroConcorsi::Registra(7, QStringLiteral("Vecchio titolo"), BancaTesto("a.txt", 4), &errore))
        << errore.toStdString();
    ASSERT_TRUE(RegistroConcorsi::Registra(12, QStringLiteral("Dodici"), BancaTesto("b.txt", 2), &errore));
    // Registering code 7 again replaces both its title and its bank, and the catalog keeps a
    // single line for it.
    ASSERT_TRUE(RegistroConcorsi::Registra(7, QStringLiteral("Sette"), BancaTesto("c.txt", 6), &errore));
    EXPECT_EQ(m_programma.filePath(QStringLiteral("concorsi/crc.con")), RegistroConcorsi::Catalogo());
    EXPECT_EQ(Catalogo(), (QStringList{QStringLiteral("7;Sette"), QStringLiteral("12;Dodici")}));

    cDocumento banca;
    // The imported bank is read back through the same name resolution the trainer uses.
    banca.LoadFromText(AppPaths::BankFile(QStringLiteral("crc7.dat")));
    ASSERT_EQ(banca.Quesiti()->Count(), 6);
    EXPECT_TRUE(ModEncoding::IsEncodedText(banca.Quesiti()->Item(1)->Descrizione()));
    EXPECT_EQ(banca.Quesiti()->Item(1)->VisualDescrizione(), QStringLiteral("Perché 1?"));

    // A catalog line whose bank is gone is not offered.
    ASSERT_TRUE(QFile::remove(m_programma.filePath(QStringLiteral("concorsi/crc12.dat"))));
    const auto offerti = RegistroConcorsi::Offerti();
    ASSERT_EQ(offerti.size(), 2u);
    EXPECT_EQ(offerti[0].Codice, QLatin1String(RegistroConcorsi::CodiceEdizione));
    EXPECT_EQ(offerti[0].NomeFile, QLatin1String(Edizione::FileDati));
    EXPECT_EQ(offerti[1].Codice, QStringLiteral("7"));
    EXPECT_EQ(offerti[1].Descrizione, QStringLiteral("Sette"));
    EXPECT_EQ(offerti[1].NomeFile, QStringLiteral("crc7.dat"));

    // Trova ignores spaces around the code.
    const auto sette = RegistroConcorsi::Trova(offerti, QStringLiteral(" 7 "));
    ASSERT_TRUE(sette);
    RegistroConcorsi::Imposta(*sette);
    EXPECT_EQ(gFileDati, QStringLiteral("crc7.dat"));
    // The contest's title comes before the exam's own title.
    EXPECT_EQ(gTitoloConcorso, QStringLiteral("Sette - ") + QString::fromUtf8(Edizione::TitoloEsame));
    EXPECT_EQ(NomeFileStatistiche(), QStringLiteral("crc7.dat.rec")); // statistics of its own
    // Choosing the edition entry puts back the edition's bank and clears the contest title.
    RegistroConcorsi::Imposta(offerti[0]);
    EXPECT_EQ(gFileDati, QLatin1String(Edizione::FileDati));
    EXPECT_TRUE(gTitoloConcorso.isEmpty());
    // Trova only searches the offers it is given, so the removed contest 12 is not found.
    EXPECT_FALSE(RegistroConcorsi::Trova(offerti, QStringLiteral("12")));
}

// Names from sessions and hand-offs are outside input: only their file-name part picks a bank.
TEST_F(RegistroProva, ABankNameChoosesOnlyAFileNameInTheContestOrProgramFolder) {
    QString errore;
    ASSERT_TRUE(RegistroConcorsi::Registra(7, QStringLiteral("Sette"), BancaTesto("a.txt", 2), &errore));
    const QString concorsi = m_programma.filePath(QStringLiteral("concorsi"));
    // Directory parts are dropped, so a relative climb still lands in the contest folder.
    EXPECT_EQ(AppPaths::BankFile(QStringLiteral("crc7.dat")), concorsi + QStringLiteral("/crc7.dat"));
    EXPECT_EQ(AppPaths::BankFile(QStringLiteral("../../altrove/crc7.dat")),
              concorsi + QStringLiteral("/crc7.dat"));
    // A name that is not a contest bank resolves into the program folder; here an absolute system
    // path is reduced to its last part.
    EXPECT_EQ(AppPaths::BankFile(QStringLiteral("/etc/passwd")),
              m_programma.filePath(QStringLiteral("passwd")));
    // IsContestBank also looks only at the file-name part; crc8.dat, never registered, does not
    // count.
    EXPECT_TRUE(AppPaths::IsContestBank(QStringLiteral("sub/crc7.dat")));
    EXPECT_FALSE(AppPaths::IsContestBank(QStringLiteral("crc8.dat")));
    // The edition's own bank is never taken from the contest folder.
    ASSERT_TRUE(
        QFile::copy(concorsi + QStringLiteral("/crc7.dat"), concorsi + QStringLiteral("/kap44b.dat")));
    EXPECT_EQ(AppPaths::BankFile(QStringLiteral("kap44b.dat")),
              m_programma.filePath(QStringLiteral("kap44b.dat")));
    EXPECT_FALSE(AppPaths::IsContestBank(QStringLiteral("kap44b.dat")));
}

// A plain file named concorsi stands where the folder must be created, so Registra fails with a
// message naming that path and registers nothing.
TEST_F(RegistroProva, AFolderThatCannotBeCreatedIsNamedAndNothingIsRegistered) {
    ASSERT_TRUE(AnsiText::WriteBytesAtomic(m_programma.filePath(QStringLiteral("concorsi")), "un file"));
    QString errore;
    EXPECT_FALSE(RegistroConcorsi::Registra(7, QStringLiteral("Sette"), BancaTesto("a.txt", 2), &errore));
    EXPECT_EQ(errore, QStringLiteral("Impossibile creare la cartella \"%1\".")
                          .arg(m_programma.filePath(QStringLiteral("concorsi"))));
    EXPECT_TRUE(RegistroConcorsi::Importati().empty());
}

TEST_F(RegistroProva, HeadlessPrintPreparationDrawsFromTheChosenContest) {
    // Each run gets fresh text streams over the caller's strings, so the tests read exactly what
    // that run printed.
    const auto esegui = [](const QStringList& args, QString& out, QString& err) {
        QTextStream o(&out);
        QTextStream e(&err);
        return PreparaStampaCli().Run(args, o, e);
    };
    const QString file = m_programma.filePath(QStringLiteral("passaggio.tmp"));
    QString out;
    QString err;
    EXPECT_EQ(
        esegui({QStringLiteral("--prepara-stampa"), file, QStringLiteral("--concorso"), QStringLiteral("7")},
               out, err),
        1);
    // With nothing imported, the error says so instead of listing codes.
    EXPECT_EQ(err, QStringLiteral("Concorso \"7\" sconosciuto. Nessun concorso importato.\n"));

    QString errore;
    ASSERT_TRUE(RegistroConcorsi::Registra(7, QStringLiteral("Sette"), BancaTesto("a.txt", 6), &errore));
    out.clear();
    err.clear();
    ASSERT_EQ(esegui({QStringLiteral("--prepara-stampa"), file, QStringLiteral("--concorso"),
                      QStringLiteral("7"), QStringLiteral("--argomento"), QStringLiteral("2")},
                     out, err),
              0)
        << err.toStdString();
    QStringList righe;
    ASSERT_TRUE(AnsiText::ReadLines(file, righe));
    ASSERT_EQ(righe.size(), 7); // the session's six lines and the print's name
    // Session fields 1 and 2 hold the topic and the contest's bank file.
    EXPECT_EQ(righe[1].section(QLatin1Char('|'), 1, 2), QStringLiteral("2|crc7.dat"));
    // Six questions alternate between the two topics, so topic 2 holds codes 2, 4 and 6.
    EXPECT_EQ(righe[3].split(QLatin1Char(';'), Qt::SkipEmptyParts).size(), 3); // the second topic's three
    // The log is named after the contest's bank and sits in the program folder, apart from the
    // edition's log.
    EXPECT_TRUE(QFile::exists(m_programma.filePath(QStringLiteral("crc7.log"))));

    err.clear();
    EXPECT_EQ(
        esegui({QStringLiteral("--prepara-stampa"), file, QStringLiteral("--concorso"), QStringLiteral("99")},
               out, err),
        1);
    // With contests registered, an unknown code lists every offer: 0 for the edition's bank, then
    // each contest with its title.
    EXPECT_EQ(err, QStringLiteral(
                       "Concorso \"99\" sconosciuto. Codici disponibili: 0 (Banca dati dell'edizione: ") +
                       QString::fromUtf8(Edizione::TitoloEsame) + QStringLiteral("), 7 (Sette).\n"));
}
