// Downloads against a real web server on 127.0.0.1 that misbehaves on request: every fault ends in
// a failure that names its cause, and nothing is left under the file's name.
#include "ImportFixture.h"
#include "ServerHttpLocale.h"
#include "bank/AnsiText.h"
#include "trainer/importer/impScaricatore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture with two temporary folders: the site the local server publishes, and the program folder
// whose "Doc" subfolder receives the downloads.
class ScaricatoreProva : public ::testing::Test {
protected:
    // Puts two identical 3000-byte files in the server's bacheca path. Byte i is (i*7)%256, so
    // byte 40 is 280%256 = 24. Because 7 is odd, the first 256 bytes take every value, so any
    // change made in transfer or saving shows up in a byte comparison. "2-guasto.pdf" is the file
    // the misbehaving server targets.
    void SetUp() override {
        m_bacheca = m_sito.filePath(QStringLiteral("binary/Intranet/bacheca"));
        QDir().mkpath(m_bacheca);
        for (int i = 0; i < 3000; ++i) {
            m_pdf += static_cast<char>((i * 7) % 256);
        }
        ImportFixture::ScriviBytes(m_bacheca + QStringLiteral("/1-buono.pdf"), m_pdf);
        ImportFixture::ScriviBytes(m_bacheca + QStringLiteral("/2-guasto.pdf"), m_pdf);
    }
    QString Doc() const { return m_programma.filePath(QStringLiteral("Doc")); }
    // Lists plain and hidden files sorted by name, so a hidden partial file left by a failed
    // download would also break the comparison.
    QStringList FileInDoc() const { return QDir(Doc()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir m_sito;
    QTemporaryDir m_programma;
    QString m_bacheca;
    QByteArray m_pdf;
};

} // namespace

// Each fault targets only "2-guasto.pdf". The good file must still download first, which shows the
// fault is tied to the named file and not to the server as a whole.
TEST_F(ScaricatoreProva, EveryMisbehavingServerEndsInANamedFailureWithNothingLeftBehind) {
    struct Caso {
        QString guasto;
        QString motivo;
    };
    const std::vector<Caso> casi = {
        {QStringLiteral("404"), QStringLiteral(" (il server ha risposto 404)")},
        {QStringLiteral("corto"), QStringLiteral(" (trasferimento interrotto dopo 5.000 di 100.000 byte)")},
        {QStringLiteral("intestazioni"), QStringLiteral(" (intestazioni della risposta troppo grandi)")},
        {QStringLiteral("ciclo"), QStringLiteral(" (troppi reindirizzamenti)")},
        {QStringLiteral("stallo"),
         QStringLiteral(" (nessun progresso per 2 secondi: trasferimento interrotto dopo ")},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.guasto.toStdString());
        // Empties Doc for each case, so that files from the previous case do not count.
        QDir(Doc()).removeRecursively();
        ServerHttpLocale server(m_sito.path(), caso.guasto, QStringLiteral("2-guasto.pdf"));
        ASSERT_TRUE(server.Avviato()) << server.Errore().toStdString();
        impScaricatore scaricatore(server.Server(), Doc());
        // The 2-second idle limit keeps the "stallo" case short. The 30-second bound below checks
        // that no fault makes the download hang.
        scaricatore.SetLimiteInattivita(2);
        ASSERT_TRUE(scaricatore.AssicuraCartellaDoc());
        // A file of that name from an earlier attempt must not pass for the download.
        ImportFixture::ScriviBytes(Doc() + QStringLiteral("/2-guasto.pdf"), "vecchio");

        ASSERT_EQ(scaricatore.Scarica(QStringLiteral("1-buono.pdf")), impScaricatore::Esito::Ok);
        QString motivo;
        QElapsedTimer tempo;
        tempo.start();
        EXPECT_EQ(scaricatore.Scarica(QStringLiteral("2-guasto.pdf"), &motivo),
                  impScaricatore::Esito::RispostaNonValida);
        EXPECT_LT(tempo.elapsed(), 30000);
        // Uses startsWith because the stall message goes on with a byte count that differs from
        // run to run.
        EXPECT_TRUE(motivo.startsWith(caso.motivo)) << motivo.toStdString();
        // Only the good file remains: the stale "vecchio" copy was removed as well, not just the
        // partial data.
        EXPECT_EQ(FileInDoc(), QStringList{QStringLiteral("1-buono.pdf")});
    }
}

TEST_F(ScaricatoreProva, AStallCutsAfterTheIdleLimitAndSaysHowFarItCame) {
    ServerHttpLocale server(m_sito.path(), QStringLiteral("stallo"));
    ASSERT_TRUE(server.Avviato()) << server.Errore().toStdString();
    impScaricatore scaricatore(server.Server(), Doc());
    scaricatore.SetLimiteInattivita(2);
    ASSERT_TRUE(scaricatore.AssicuraCartellaDoc());
    QString motivo;
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_EQ(scaricatore.Scarica(QStringLiteral("1-buono.pdf"), &motivo),
              impScaricatore::Esito::RispostaNonValida);
    // The lower bound, just under the limit, shows that the cut waited for the idle limit and did
    // not fail at once.
    EXPECT_GE(tempo.elapsed(), 1900);
    EXPECT_LT(tempo.elapsed(), 20000);
    // The message ends with the total size the server announced, after the bytes actually
    // received.
    EXPECT_TRUE(motivo.contains(QStringLiteral(" di 100.000 byte)"))) << motivo.toStdString();
    EXPECT_TRUE(FileInDoc().isEmpty());
}

TEST_F(ScaricatoreProva, AGoodServerGivesByteIdenticalFilesAndNonAsciiNamesTravelAsWindows1252) {
    ServerHttpLocale server(m_sito.path());
    ASSERT_TRUE(server.Avviato()) << server.Errore().toStdString();
    impScaricatore scaricatore(server.Server(), Doc());
    ASSERT_TRUE(scaricatore.AssicuraCartellaDoc());
    ASSERT_EQ(scaricatore.Scarica(QStringLiteral("1-buono.pdf")), impScaricatore::Esito::Ok);
    QByteArray scaricato;
    ASSERT_TRUE(AnsiText::ReadBytes(Doc() + QStringLiteral("/1-buono.pdf"), scaricato));
    EXPECT_EQ(scaricato, m_pdf);

    QString motivo;
    // The server has no such file, so a 404 is expected. The point of the test is the request
    // path: è and ù travel as the single Windows-1252 bytes E8 and F9, percent-encoded.
    EXPECT_EQ(scaricatore.Scarica(QStringLiteral("Bando_è_più.pdf"), &motivo),
              impScaricatore::Esito::RispostaNonValida);
    EXPECT_EQ(motivo, QStringLiteral(" (il server ha risposto 404)"));
    EXPECT_TRUE(server.Richieste().contains(QStringLiteral("/binary/Intranet/bacheca/Bando_%E8_pi%F9.pdf")))
        << server.Richieste().join(QLatin1Char(' ')).toStdString();
    // The 404 leaves no file under the non-ASCII name.
    EXPECT_EQ(FileInDoc(), QStringList{QStringLiteral("1-buono.pdf")});
}
