/*
 * Runs the built program as a separate process and checks what it does from the command line when
 * no display is given, when the hand-off argument is blank or missing, and when help or version
 * text is asked for. SetUp copies the executable into a fresh program folder. It writes a bank of
 * six topics and eight questions beside it, plus a hand-off file naming questions 3, 1 and 2. Each
 * test calls Esegui with arguments and, if it wants one, a platform, then checks the exit status
 * and the output streams that come back.
 */
#include "WizardFixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// The program itself, copied into a folder with a bank and a hand-off file of its own.
class FogliatoreProgramma : public ::testing::Test {
protected:
    void SetUp() override {
        m_programma = m_cartella.Path(QStringLiteral("FogliatoreK44"));
        // ASSERT inside SetUp stops the test at once if the executable cannot be copied, so Esegui
        // never starts a path that does not exist.
        ASSERT_TRUE(QFile::copy(QStringLiteral(PROVALTO_BIN_DIR "/FogliatoreK44"), m_programma));
        // The bank is written as kap44b.dat because the hand-off file below names the bank by that
        // name.
        m_cartella.WriteLines(
            QStringLiteral("kap44b.dat"),
            WizardFixtures::RigheArchivio(WizardFixtures::Argomenti(6), WizardFixtures::Domande(8)));
        // Tests put "*" in front of this path to pass the hand-off in its asterisk form.
        m_passaggio =
            m_cartella.WriteLines(QStringLiteral("pvprint.tmp"),
                                  WizardFixtures::RighePassaggio(QStringLiteral("kap44b.dat"), {3, 1, 2}));
    }

    // status keeps -1 when the program did not finish within the time-out and becomes -2 when it
    // did not exit normally; otherwise it holds the exit code.
    struct Esito {
        int status = -1;
        QByteArray out, err;
    };

    // Runs the program with no display at all unless `piattaforma` names one.
    Esito Esegui(const QStringList& argomenti, const QString& piattaforma = QString()) {
        // Every variable through which Qt could find a display is stripped. That includes
        // QT_QPA_PLATFORM, which this test executable's own main sets to offscreen and which the
        // child would otherwise inherit.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(QStringLiteral("DISPLAY"));
        ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
        ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!piattaforma.isEmpty())
            ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), piattaforma);
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.start(m_programma, argomenti);
        Esito esito;
        // After 30 seconds the process is killed and waited for, and the result is returned with
        // status -1 and empty output.
        if (!processo.waitForFinished(30000)) {
            processo.kill();
            processo.waitForFinished();
            return esito;
        }
        // Both streams are read only after the process has finished, so they hold everything it
        // wrote.
        esito.status = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -2;
        esito.out = processo.readAllStandardOutput();
        esito.err = processo.readAllStandardError();
        return esito;
    }

    WizardFixtures::ProgramFolder m_cartella;
    QString m_programma;
    QString m_passaggio;
};

TEST_F(FogliatoreProgramma, ABlankCommandLineEndsAtOnceWithoutTouchingTheDisplay) {
    // Both an empty argument list and a whitespace-only argument must end with status 0 even
    // though no display is available.
    EXPECT_EQ(Esegui({}).status, 0);
    EXPECT_EQ(Esegui({QStringLiteral("   ")}).status, 0);
}

TEST_F(FogliatoreProgramma, TheHeadlessBuildNeedsNoDisplay) {
    const QString documento = m_cartella.Path(QStringLiteral("quiz.docx"));
    // The --docx form writes the document straight from the hand-off, so it has to succeed with no
    // display; the check is a non-empty file at the given path.
    const Esito esito = Esegui({QStringLiteral("--docx"), documento, QStringLiteral("*") + m_passaggio});
    EXPECT_EQ(esito.status, 0) << esito.err.toStdString();
    EXPECT_TRUE(QFileInfo(documento).size() > 0);
}

TEST_F(FogliatoreProgramma, AMissingHandOffEndsTheWizardWithFailureAndNoWindowText) {
    // The offscreen platform is given here so the program gets past the display check; a missing
    // hand-off must then give status 1 with nothing on standard output.
    const Esito esito = Esegui({QStringLiteral("*") + m_cartella.Path(QStringLiteral("manca.tmp"))},
                               QStringLiteral("offscreen"));
    EXPECT_EQ(esito.status, 1);
    EXPECT_TRUE(esito.out.isEmpty());
}

TEST_F(FogliatoreProgramma, HelpAndVersionNeedNoDisplay) {
    const Esito aiuto = Esegui({QStringLiteral("--help")});
    EXPECT_EQ(aiuto.status, 0);
    EXPECT_TRUE(aiuto.out.startsWith("Uso: FogliatoreK44 [*]FILE\n")) << aiuto.out.toStdString();
    EXPECT_TRUE(aiuto.out.contains("--docx DOCUMENTO.docx"));
    const Esito versione = Esegui({QStringLiteral("--version")});
    EXPECT_EQ(versione.status, 0);
    EXPECT_TRUE(versione.out.startsWith("FogliatoreK44 (Provalto) ")) << versione.out.toStdString();
}

TEST_F(FogliatoreProgramma, WithoutADisplayOneItalianLineAndStatusOne) {
    // With no platform at all, a hand-off that needs the wizard must fail with exactly this one
    // line on standard error.
    const Esito esito = Esegui({QStringLiteral("*") + m_passaggio});
    EXPECT_EQ(esito.status, 1);
    EXPECT_EQ(esito.err, "FogliatoreK44: serve un desktop grafico (nessun display disponibile).\n");
}

} // namespace
