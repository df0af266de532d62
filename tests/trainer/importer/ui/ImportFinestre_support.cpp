/*
 * Sets up and tears down the shared fixture for the importer window tests. SetUp points the
 * program folder, TMPDIR and the user QSettings at the fixture's temporary folders. It also
 * installs the scripted dialog service, replaces frmStart's program-exit and test-runner hooks,
 * and clears the import globals so each test starts empty. TearDown closes every window first,
 * then restores the hooks and dialogs. The other helpers delegate to FinestreAperte or build
 * contest 7's file list.
 */
#include "ImportFinestre_support.h"

#include "FinestreAperte.h"
#include "bank/ProgramFolder.h"
#include "trainer/ModGlobal.h"
#include "trainer/importer/ModImporter.h"
#include "trainer/ui/frmStart.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

void ImportFinestre::SetUp() {
    SetProgramFolder(m_programma.path());
    // Saves TMPDIR so TearDown can restore it. Temporary files then land in m_temp, which
    // ContenutoTemp lists.
    m_tmpdirPrecedente = qgetenv("TMPDIR");
    qputenv("TMPDIR", m_temp.path().toLocal8Bit());
    qputenv("NO_PROXY", "127.0.0.1,localhost"); // loopback requests never go through a proxy
    qputenv("no_proxy", "127.0.0.1,localhost");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_impostazioni.path());
    m_dialoghi = std::make_shared<ScriptedDialogService>();
    m_dialoghiPrecedenti = SetDialogService(m_dialoghi);
    // Counts exit requests instead of ending the test process. Tests check m_terminazioni.
    frmStart::SetTerminaProgramma([this] { ++m_terminazioni; });
    frmStart::SetApriTestRunner([] {});
    gFileQuiz.clear();
    gConcorsi.clear();
    gCartellaImport.clear();
    gFileDati.clear();
}

void ImportFinestre::TearDown() {
    // Windows are closed while the hooks still point at this fixture, because the exit lambda
    // captures this.
    ChiudiTutto();
    frmStart::SetTerminaProgramma({});
    frmStart::SetApriTestRunner({});
    SetDialogService(m_dialoghiPrecedenti);
    qputenv("TMPDIR", m_tmpdirPrecedente);
    SetProgramFolder(QString());
}

QString ImportFinestre::Programma(const QString& nome) const {
    return nome.isEmpty() ? m_programma.path() : m_programma.filePath(nome);
}

void ImportFinestre::CopiaConvertitore() const {
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROVALTO_BIN_DIR "/converter.bin"),
                            Programma(QStringLiteral("converter.bin"))));
}

// Builds six names, archive then grid for each kind: "7" plus the suffix minus ".txt". Each name
// is also appended to the freshly cleared gFileQuiz.
QStringList ImportFinestre::FileConcorso7() {
    QStringList nomi;
    gFileQuiz.clear();
    for (int tipo = 0; tipo < 3; ++tipo) {
        for (const QString& suffisso :
             {ImportFixture::SuffissoArchivio(tipo), ImportFixture::SuffissoGriglia(tipo)}) {
            nomi << QStringLiteral("7") + suffisso.chopped(4); // without ".txt"
            gFileQuiz.push_back(cFileQuiz{nomi.last()});
        }
    }
    return nomi;
}

QStringList ImportFinestre::ContenutoTemp() const {
    return QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

QWidget* ImportFinestre::Finestra(const char* nome) {
    return FinestreAperte::Trova(nome);
}

bool ImportFinestre::Attendi(const std::function<bool()>& condizione, int ms) {
    return FinestreAperte::Attendi(condizione, ms);
}

void ImportFinestre::ChiudiTutto() {
    FinestreAperte::ChiudiTutto();
}
