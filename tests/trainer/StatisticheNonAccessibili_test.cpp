// A statistics file that cannot be read or written is named in one message, wherever it is met:
// the drawing of the statistics sequences, the test runner, the statistics window's handle and
// resets, the resume of a session. Tests run as root here, which ignores file permissions, so the
// cases are made of things root cannot open either: a folder in place of the file, and a name whose
// folder takes no new file (a link into /proc); a read-only file joins them for other users.
#include "BancaProva.h"
#include "BancaRunner.h"

#include "bank/AnsiText.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"
#include "trainer/ModSessione.h"
#include "trainer/ModStatistiche.h"
#include "trainer/StatisticheNonAccessibili.h"
#include "trainer/TestRunner.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Guasto {
    const char* nome;
    void (*prepara)(const QString& percorso);
};

void CartellaAlPosto(const QString& percorso) {
    ASSERT_TRUE(QDir().mkdir(percorso));
}

void CartellaSenzaFileNuovi(const QString& percorso) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/provalto-statistiche.rec"), percorso));
}

void SolaLettura(const QString& percorso) {
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(20, '\0'));
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
}

std::vector<Guasto> Guasti() {
    std::vector<Guasto> guasti{{"cartella al posto del file", CartellaAlPosto},
                               {"cartella che non accetta file nuovi", CartellaSenzaFileNuovi}};
    if (geteuid() != 0)
        guasti.push_back({"file di sola lettura", SolaLettura});
    return guasti;
}

void NominaIlFile(const Avviso& avviso, const QString& percorso) {
    EXPECT_TRUE(avviso.testo.contains(QDir::toNativeSeparators(percorso))) << avviso.testo.toStdString();
    EXPECT_TRUE(avviso.testo.contains(QStringLiteral("non può essere letto o scritto")));
    EXPECT_FALSE(avviso.testo.contains(QStringLiteral("Nome o numero di file non valido")));
    EXPECT_FALSE(avviso.testo.contains(QStringLiteral("componenti di sistema")));
    EXPECT_EQ(avviso.titolo, TitoloAttenzione);
    EXPECT_EQ(avviso.icona, Avviso::Icona::Errore);
}

} // namespace

TEST(StatisticheNonAccessibili, StatisticsSequencesNameTheFileTheOthersGoOn) {
    for (const Guasto& guasto : Guasti()) {
        SCOPED_TRACE(guasto.nome);
        BancaProva banca;
        const QString percorso = banca.Percorso("kap44b.dat.rec");
        guasto.prepara(percorso);
        for (const qint32 ordine : {1, 2, 4}) {
            gOrdine = ordine;
            gQuesiti.reset();
            try {
                PreparaTest();
                ADD_FAILURE() << "sequence " << ordine << " drew without its statistics";
            } catch (const StatisticheNonAccessibili& e) {
                EXPECT_EQ(e.Percorso(), percorso);
                NominaIlFile(StatisticheNonAccessibili::AvvisoPer(e.Percorso()), percorso);
            }
            EXPECT_FALSE(gQuesiti) << ordine;
        }
        for (const qint32 ordine : {0, 3, 5}) {
            gOrdine = ordine;
            QString messaggio;
            EXPECT_NO_THROW(PreparaTest(&messaggio)) << ordine;
            EXPECT_TRUE(messaggio.isEmpty()) << ordine;
            EXPECT_GT(gQuesiti->Count(), 0) << ordine;
        }
    }
}

TEST(StatisticheNonAccessibili, ResumingAStatisticsSequenceNamesTheFile) {
    BancaProva banca;
    gOrdine = 1;
    PreparaTest();
    const QString sessione = banca.Percorso("prova.test");
    ASSERT_TRUE(SalvaSessione(sessione, 1));
    const QString percorso = banca.Percorso("kap44b.dat.rec");
    gRecordBase.reset();
    ASSERT_TRUE(QFile::remove(percorso));
    CartellaAlPosto(percorso);

    const EsitoRipresa esito = RiprendiSessione(sessione, BancaProva::RigheArgomenti());
    EXPECT_EQ(esito.azione, EsitoRipresa::Azione::MostraAvviso);
    NominaIlFile(esito.avviso, percorso);
    EXPECT_FALSE(esito.avvisoEstrazione);
}

TEST(StatisticheNonAccessibili, RunnerNamesTheFileOnceAndKeepsTheCounts) {
    BancaRunner test(BancaRunner::Semplici(2));
    test.ScriviRecord(1, cRecordSpec{3, 0, 2, 1, 0});
    gRecordBase->CloseRecordBase();
    TestRunner runner(gQuesiti, gRecordBase);
    ASSERT_EQ(runner.Avanza(), 1);
    EXPECT_EQ(runner.MostraQuesito(1, false).nVisualizzate, 0); // unreadable: shown as zeros
    const auto avviso = runner.PrelevaErroreStatistiche();
    ASSERT_TRUE(avviso.has_value());
    NominaIlFile(*avviso, PercorsoStatistiche());
    runner.Rispondi(0);
    EXPECT_FALSE(runner.PrelevaErroreStatistiche().has_value());
    EXPECT_EQ(test.Record(1).nVisualizzate, 3);

    // An open file that refuses the write (a full device) is named too.
    auto pieno = std::make_shared<cRecordBase>();
    ASSERT_TRUE(pieno->OpenExisting(QStringLiteral("/dev/full")));
    TestRunner suPieno(gQuesiti, pieno);
    const int posizione = suPieno.Avanza(); // question 2: the first has its answer
    ASSERT_EQ(posizione, 2);
    suPieno.MostraQuesito(posizione, false);
    suPieno.Rispondi(0);
    const auto avvisoPieno = suPieno.PrelevaErroreStatistiche();
    ASSERT_TRUE(avvisoPieno.has_value());
    NominaIlFile(*avvisoPieno, QStringLiteral("/dev/full"));

    // A record number no file has is no file problem: the unexpected-failure text stays.
    ASSERT_TRUE(gRecordBase->OpenExisting(PercorsoStatistiche()));
    for (const QuesitoPtr& quesito : *gQuesiti)
        quesito->RispostaData = 0;
    gQuesiti->Item(1)->Codice = 0;
    TestRunner senzaRecord(gQuesiti, gRecordBase);
    ASSERT_EQ(senzaRecord.Avanza(), 1);
    senzaRecord.MostraQuesito(1, false);
    const auto inatteso = senzaRecord.PrelevaErroreStatistiche();
    ASSERT_TRUE(inatteso.has_value());
    EXPECT_EQ(inatteso->testo,
              QStringLiteral(
                  "Errore inaspettato nell'aggiornamento delle statistiche: Numero di record non valido."));
    EXPECT_EQ(inatteso->titolo, TitoloProgramma);
}

TEST(StatisticheNonAccessibili, StatisticsWindowHandleAndResets) {
    QTemporaryDir cartella;
    const QString manca = cartella.filePath("manca.rec");
    const RecordBasePtr chiuso = ModStatistiche::ApriEsistente(manca);
    EXPECT_FALSE(chiuso->Initialized());
    EXPECT_FALSE(QFile::exists(manca)); // nothing created for a list

    const QString cartellaAlPosto = cartella.filePath("cartella.rec");
    CartellaAlPosto(cartellaAlPosto);
    try {
        ModStatistiche::ApriEsistente(cartellaAlPosto);
        ADD_FAILURE() << "a folder opened as the statistics file";
    } catch (const StatisticheNonAccessibili& e) {
        EXPECT_EQ(e.Percorso(), cartellaAlPosto);
    }

    cQuesiti elenco;
    elenco.Add(1);
    const RecordBasePtr pieno = ModStatistiche::ApriEsistente(QStringLiteral("/dev/full"));
    ASSERT_TRUE(pieno->Initialized());
    EXPECT_THROW(ModStatistiche::AzzeraStatistiche(*pieno, elenco), StatisticheNonAccessibili);
    EXPECT_THROW(ModStatistiche::AzzeraRisposteErrate(*pieno, elenco), StatisticheNonAccessibili);
}
