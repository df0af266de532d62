/*
 * Implements the shared window-test fixture. SetUp gives each test its own bank and an empty
 * settings store, installs the scripted dialog service, and replaces the test window and the
 * program's end with counters. TearDown closes every window and then undoes these steps in
 * reverse. The window lookup, waiting and closing helpers delegate to FinestreAperte.
 */
#include "FinestreProva.h"

#include "FinestreAperte.h"
#include "trainer/ModGlobal.h"
#include "trainer/ui/ApriSetup.h"
#include "trainer/ui/frmStart.h"
#include "util/SettingsStore.h"

#include <QCheckBox>
#include <QSettings>
#include <QTest>

void FinestreProva::SetUp() {
    m_banca = std::make_unique<BancaProva>();
    gFileDati.clear(); // as at program start: the set-up window chooses the bank
    // User-scope INI settings now live in the fixture's temporary folder, so each test starts from
    // an empty store.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_impostazioni.path());
    m_dialoghi = std::make_shared<ScriptedDialogService>();
    m_dialoghiPrecedenti = SetDialogService(m_dialoghi);
    frmStart::SetApriTestRunner([this] {
        ++m_testAperti;
        // Records how many questions were loaded when the test window would open, or -1 if none
        // were.
        m_quesitiAlTest = gQuesiti ? gQuesiti->Count() : -1;
    });
    frmStart::SetTerminaProgramma([this] { ++m_terminazioni; });
    SetApriSetup(&frmStart::Apri); // as the program's start does
}

void FinestreProva::TearDown() {
    // Windows are closed first, while the hooks, dialog service and bank they use are still in
    // place.
    ChiudiTutto();
    frmStart::SetApriTestRunner({});
    frmStart::SetTerminaProgramma({});
    SetApriSetup({});
    SetDialogService(m_dialoghiPrecedenti);
    m_banca.reset();
}

frmStart* FinestreProva::ApriStart() {
    auto* finestra = new frmStart;
    finestra->show();
    auto* lowerCase = finestra->findChild<QCheckBox*>(QStringLiteral("ckLowerCase"));
    EXPECT_TRUE(Attendi([&] { return lowerCase->isVisible(); }));
    return finestra;
}

QWidget* FinestreProva::Finestra(const char* nome) {
    return FinestreAperte::Trova(nome);
}

bool FinestreProva::Attendi(const std::function<bool()>& condizione, int ms) {
    return FinestreAperte::Attendi(condizione, ms);
}

void FinestreProva::ChiudiTutto() {
    FinestreAperte::ChiudiTutto();
}

QString FinestreProva::Impostazione(const char* chiave) const {
    return GetSetting(QStringLiteral("ProvAlto"), QStringLiteral("KAP44"), QString::fromLatin1(chiave),
                      QStringLiteral("<assente>"));
}

void FinestreProva::ScriviImpostazione(const char* chiave, const QString& valore) const {
    SaveSetting(QStringLiteral("ProvAlto"), QStringLiteral("KAP44"), QString::fromLatin1(chiave), valore);
}
