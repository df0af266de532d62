/*
 * Runs the built trainer as a child process with no display and checks its command line. Help and
 * version print to standard output with status 0. Any start that needs windows prints one line to
 * standard error with status 1, and an unknown option is refused.
 */
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// stato stays -1 when the process does not finish within 30 seconds, is -2 after a crash, and is
// otherwise the exit code.
struct Esito {
    int stato = -1;
    QString out, err;
};

// The built trainer with no display at all.
Esito Esegui(const QStringList& argomenti) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Removing these leaves Qt with no X11 or Wayland display and no forced platform plugin.
    for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QString::fromLatin1(nome));
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(PROVALTO_BIN_DIR "/Provalto_Kap44"), argomenti);
    Esito esito;
    if (!processo.waitForFinished(30000)) {
        // A hung process is killed and waited for, so it does not outlive the test.
        processo.kill();
        processo.waitForFinished();
        return esito;
    }
    esito.stato = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -2;
    esito.out = QString::fromUtf8(processo.readAllStandardOutput());
    esito.err = QString::fromUtf8(processo.readAllStandardError());
    return esito;
}

TEST(ProgrammaTrainer, HelpAndVersionNeedNoDisplay) {
    const Esito aiuto = Esegui({"--help"});
    EXPECT_EQ(aiuto.stato, 0);
    EXPECT_TRUE(aiuto.out.startsWith("Uso: Provalto_Kap44 [opzioni] [SESSIONE.test]\n"))
        << aiuto.out.toStdString();
    for (const char* opzione : {"--prepara-stampa FILE", "--importa", "--version"})
        EXPECT_TRUE(aiuto.out.contains(opzione)) << opzione;
    EXPECT_TRUE(aiuto.err.isEmpty());

    const Esito versione = Esegui({"--version"});
    EXPECT_EQ(versione.stato, 0);
    EXPECT_TRUE(versione.out.startsWith("Provalto_Kap44 (Provalto) ")) << versione.out.toStdString();

    // The print preparation's own help, not a file called --help.
    const Esito stampa = Esegui({"--prepara-stampa", "--help"});
    EXPECT_EQ(stampa.stato, 0);
    EXPECT_TRUE(stampa.out.startsWith("Uso: Provalto_Kap44 --prepara-stampa FILE"))
        << stampa.out.toStdString();
}

TEST(ProgrammaTrainer, WithoutADisplayOneItalianLineAndStatusOne) {
    // No arguments, a session file and --importa each need windows, so each gets the same refusal.
    for (const QStringList& argomenti :
         {QStringList{}, QStringList{"sessione.test"}, QStringList{"--importa"}}) {
        const Esito esito = Esegui(argomenti);
        EXPECT_EQ(esito.stato, 1) << argomenti.join(' ').toStdString();
        EXPECT_EQ(esito.err, "Provalto_Kap44: serve un desktop grafico (nessun display disponibile).\n");
        EXPECT_TRUE(esito.out.isEmpty());
    }
}

TEST(ProgrammaTrainer, AnUnknownOptionIsRefused) {
    const Esito esito = Esegui({"--sconosciuta"});
    EXPECT_EQ(esito.stato, 1);
    EXPECT_TRUE(esito.err.startsWith("Opzione sconosciuta: \"--sconosciuta\".")) << esito.err.toStdString();
}

} // namespace
