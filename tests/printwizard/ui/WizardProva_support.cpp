/*
 * Implements the shared fixture for the wizard's in-process tests. SetUp points HOME at a
 * temporary folder and switches QStandardPaths to test mode. It sends file URLs opened through
 * QDesktopServices to a recorder, installs a scripted dialog service, resets the wizard's shared
 * state and captures the program's exit status in m_uscita. TearDown deletes any frame still open
 * and undoes those steps. The helpers start the wizard through AvviaFogliatore, let the event loop
 * run until a condition holds, and find buttons and pages by object name.
 */
#include "WizardProva.h"

#include "printwizard/ui/AvviaFogliatore.h"
#include "printwizard/ui/ModGlobalFogliatore.h"
#include "printwizard/ui/frmMain.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// Stands in for the desktop's default application: records what it was asked to open.
class ApriDocumenti : public QObject {
    Q_OBJECT
public:
    // Collects every URL handed over during a test; SetUp clears it so each test sees only its
    // own.
    QList<QUrl> aperti;

public slots:
    // Found by name from the string "Apri" given to setUrlHandler, which is why the class needs
    // Q_OBJECT and the moc include at the end of the file.
    void Apri(const QUrl& url) { aperti << url; }
};

ApriDocumenti& Apritore() {
    // A function-local static gives the whole executable a single recorder that outlives every
    // fixture, so the handler pointer stays valid between SetUp and TearDown.
    static ApriDocumenti apritore;
    return apritore;
}

} // namespace

void WizardProva::SetUp() {
    ASSERT_TRUE(m_home.isValid());
    // The old HOME is kept so TearDown can put it back for later tests.
    m_homePrecedente = qgetenv("HOME");
    qputenv("HOME", m_home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    Apritore().aperti.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &Apritore(), "Apri");
    m_dialoghi = std::make_shared<ScriptedDialogService>();
    // SetDialogService returns the service it replaces; that one is reinstalled in TearDown.
    m_dialoghiPrecedenti = SetDialogService(m_dialoghi);
    // The reset is called here and again in TearDown, so each test both starts and ends with the
    // wizard's shared state reset.
    ReimpostaStatoFogliatore();
    // The exit hook records the status instead of ending the test executable; it captures this, so
    // TearDown clears it before the fixture goes away.
    SetUscitaProgramma([this](int status) { m_uscita = status; });
}

void WizardProva::TearDown() {
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<frmMain*>(finestra))
            delete frame;
    // Objects scheduled with deleteLater are destroyed now, before the shared state is reset, so
    // none of them outlives the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ReimpostaStatoFogliatore();
    SetUscitaProgramma({});
    SetDialogService(m_dialoghiPrecedenti);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", m_homePrecedente);
}

QString WizardProva::Prepara(int domande, const QList<int>& codici) {
    // Calling this again overwrites both files; the bank always has six topics.
    m_cartella.WriteLines(
        QStringLiteral("kap44b.dat"),
        WizardFixtures::RigheArchivio(WizardFixtures::Argomenti(6), WizardFixtures::Domande(domande)));
    return m_cartella.WriteLines(QStringLiteral("pvprint.tmp"),
                                 WizardFixtures::RighePassaggio(QStringLiteral("kap44b.dat"), codici));
}

frmMain* WizardProva::Avvia(const QString& commandLine) {
    // nullptr when AvviaFogliatore reports that nothing was started, as on a blank line; otherwise
    // dynamic_cast also gives nullptr if gWizard is not a frmMain.
    if (!AvviaFogliatore(commandLine))
        return nullptr;
    return dynamic_cast<frmMain*>(gWizard);
}

frmMain* WizardProva::AvviaFinoAllIntroduzione(const QString& commandLine) {
    frmMain* frame = Avvia(commandLine);
    EXPECT_NE(frame, nullptr);
    if (!frame)
        return nullptr;
    // The frame may delete itself while events run, for example on a bad hand-off, so the wait
    // also stops when the guard goes null, and the guarded pointer is returned.
    QPointer<frmMain> guardia(frame);
    EXPECT_TRUE(Attendi([&] { return !guardia || guardia->CurrentStep() == 2; }));
    return guardia;
}

// The condition is tested before any events run, so one that already holds returns true at once;
// otherwise events are processed in 5 ms slices until the condition holds or ms milliseconds pass.
bool WizardProva::Attendi(const std::function<bool()>& condizione, int ms) {
    QElapsedTimer orologio;
    orologio.start();
    while (!condizione()) {
        if (orologio.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

QPushButton* WizardProva::Pulsante(frmMain* frame, const char* nome) {
    auto* pulsante = frame ? frame->findChild<QPushButton*>(QString::fromLatin1(nome)) : nullptr;
    // EXPECT rather than ASSERT: the failure is recorded but the helper still returns, and callers
    // such as Clicca must handle nullptr.
    EXPECT_NE(pulsante, nullptr) << nome;
    return pulsante;
}

QWidget* WizardProva::Pagina(frmMain* frame, int step) {
    // Pages are named from zero while steps count from one: step 2 is found as "ucStep1".
    auto* pagina = frame ? frame->findChild<QWidget*>(QStringLiteral("ucStep%1").arg(step - 1)) : nullptr;
    EXPECT_NE(pagina, nullptr) << step;
    return pagina;
}

void WizardProva::Clicca(frmMain* frame, const char* nome) {
    if (QPushButton* pulsante = Pulsante(frame, nome))
        QTest::mouseClick(pulsante, Qt::LeftButton);
}

std::array<bool, 3> WizardProva::Pulsanti(frmMain* frame) {
    // Each button is dereferenced without a null check, so a missing button crashes here after
    // Pulsante has reported it.
    return {Pulsante(frame, "cmdWalk0")->isEnabled(), Pulsante(frame, "cmdWalk1")->isEnabled(),
            Pulsante(frame, "cmdEsci")->isEnabled()};
}

QString WizardProva::DocumentiPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QList<QUrl> WizardProva::DocumentiAperti() const {
    return Apritore().aperti;
}

#include "WizardProva_support.moc"
