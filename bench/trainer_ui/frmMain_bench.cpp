// The test window on the real widgets: the step from an answer to the next question on screen (the
// feedback window left out) and one tick of the pointer tracking, idle and with a change. Headless
// by default (QT_QPA_PLATFORM=offscreen); under xvfb-run with QT_QPA_PLATFORM=xcb for a real X
// server. With --istantanee FOLDER it saves instead pictures of the window maximised on the screen
// it finds, with a long and a short question, and of the feedback window, to look at.
#include "BancaRunner.h"
#include "trainer/ModGlobal.h"
#include "trainer/ui/frmMain.h"
#include "trainer/ui/frmMessage.h"
#include "ui/ScriptedDialogService.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

const QString DomandaLunga = QStringLiteral(
    "Ai sensi della disciplina generale sul procedimento amministrativo, qualora l'amministrazione "
    "procedente "
    "ritenga di dover acquisire pareri, intese, concerti, nulla osta o altri atti di assenso comunque "
    "denominati "
    "di altre amministrazioni pubbliche, e questi non siano stati resi entro il termine previsto dalla legge "
    "o dai "
    "regolamenti, quale delle seguenti affermazioni descrive correttamente le conseguenze per il "
    "procedimento, "
    "tenuto conto anche dell'eventuale convocazione di una conferenza di servizi, delle responsabilità del "
    "funzionario che non ha provveduto nei tempi e della possibilità per l'interessato di agire in giudizio "
    "contro "
    "il silenzio serbato dall'amministrazione competente, anche ai fini del risarcimento del danno da "
    "ritardo?");

const QStringList RisposteLunghe = {
    QStringLiteral(
        "Il procedimento resta sospeso fino a quando l'amministrazione interpellata non abbia reso il "
        "proprio atto, senza alcun limite di tempo, e l'interessato non dispone di alcuno strumento per "
        "sollecitarne l'adozione né per ottenere il ristoro dei danni subiti per il ritardo."),
    QStringLiteral("L'amministrazione procedente può convocare una conferenza di servizi e concludere il "
                   "procedimento; l'assenso non espresso nei termini si considera acquisito."),
    QStringLiteral(
        "Il procedimento si estingue di diritto e l'interessato deve presentare una nuova istanza."),
    QStringLiteral("Il responsabile del procedimento deve trasmettere gli atti al giudice amministrativo."),
};

// A bank of `n` questions of realistic lengths, alternately long and short.
std::vector<QuesitoProva> Quesiti(int n) {
    std::vector<QuesitoProva> quesiti = BancaRunner::Semplici(n);
    for (int i = 0; i < n; i += 2) {
        quesiti[i].testo = DomandaLunga;
        quesiti[i].risposte = RisposteLunghe;
    }
    return quesiti;
}

struct Finestra {
    explicit Finestra(int n, int numRisposte = 4) : banca(Quesiti(n), numRisposte) {
        finestra = new frmMain;
        finestra->Apri();
        finestra->showNormal();
        finestra->resize(1280, 900);
        QCoreApplication::processEvents();
    }
    ~Finestra() {
        finestra->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close(); // the set-up window that came back
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Qt::Key TastoGiusto() const {
        return static_cast<Qt::Key>(Qt::Key_A + finestra->Runner().QuesitoCorrente()->RispostaCorretta - 1);
    }
    QWidget* Figlio(const char* nome) const {
        return finestra->findChild<QWidget*>(QString::fromLatin1(nome));
    }

    BancaRunner banca;
    frmMain* finestra = nullptr;
};

// A key press answers; the window stores the answer, logs it, updates the record, and shows the next
// question (statistics, texts, fonts, wrong mark). `dipinta` adds the repaint of the whole window.
void RispostaProssimoQuesito(benchmark::State& state, bool dipinta) {
    constexpr int Quesiti = 5000;
    auto finestra = std::make_unique<Finestra>(Quesiti);
    QWidget* destinatario = finestra->Figlio("cmdSalva");
    for (auto _ : state) {
        if (finestra->finestra->Runner().PosizioneCorrente() >= Quesiti - 1) {
            state.PauseTiming();
            finestra.reset();
            finestra = std::make_unique<Finestra>(Quesiti);
            destinatario = finestra->Figlio("cmdSalva");
            state.ResumeTiming();
        }
        QTest::keyClick(destinatario, finestra->TastoGiusto());
        if (dipinta)
            finestra->finestra->repaint();
    }
}

void BM_RispostaProssimoQuesito(benchmark::State& state) {
    RispostaProssimoQuesito(state, false);
}
BENCHMARK(BM_RispostaProssimoQuesito)->Unit(benchmark::kMicrosecond);

void BM_RispostaProssimoQuesitoDipinto(benchmark::State& state) {
    RispostaProssimoQuesito(state, true);
}
BENCHMARK(BM_RispostaProssimoQuesitoDipinto)->Unit(benchmark::kMicrosecond);

void BM_TickTracciamentoFermo(benchmark::State& state) {
    Finestra finestra(4);
    QWidget* box = finestra.Figlio("picBoxRisposta1");
    QCursor::setPos(box->mapToGlobal(box->rect().center()));
    finestra.finestra->timUI_Timer();
    for (auto _ : state)
        finestra.finestra->timUI_Timer();
}
BENCHMARK(BM_TickTracciamentoFermo)->Unit(benchmark::kMicrosecond);

// The pointer moves between two boxes at every tick: six colours written.
void BM_TickTracciamentoCambio(benchmark::State& state) {
    Finestra finestra(4);
    QWidget* box[2] = {finestra.Figlio("picBoxRisposta1"), finestra.Figlio("picBoxRisposta2")};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCursor::setPos(box[i]->mapToGlobal(box[i]->rect().center()));
        i = 1 - i;
        state.ResumeTiming();
        finestra.finestra->timUI_Timer();
    }
}
BENCHMARK(BM_TickTracciamentoCambio)->Unit(benchmark::kMicrosecond);

// Pictures of the window as a candidate sees it.
int Istantanee(const QString& cartella) {
    QDir().mkpath(cartella);
    const int larghezza = QGuiApplication::primaryScreen()->geometry().width();
    const auto salva = [&](QWidget* w, const QString& nome) {
        const QString percorso =
            QDir(cartella).filePath(QStringLiteral("%1_%2.png").arg(nome).arg(larghezza));
        w->grab().save(percorso);
        qInfo("%s", qPrintable(percorso));
    };
    for (int numRisposte : {4, 5}) {
        std::vector<QuesitoProva> quesiti = Quesiti(2);
        quesiti[1].difficolta = 3;
        BancaRunner banca(quesiti, numRisposte);
        gMinutiLimite = 30;
        auto* finestra = new frmMain;
        finestra->Apri();
        // A bare X server has no window manager to maximise the window: give it the screen.
        finestra->setGeometry(finestra->screen()->availableGeometry());
        QTest::qWait(300);
        const QString suffisso = numRisposte == 5 ? QStringLiteral("_5risposte") : QString();
        salva(finestra, QStringLiteral("frmMain_lunga") + suffisso);
        frmMain::SetMostraRiscontro([&](frmMessage& riscontro) {
            riscontro.show();
            QTest::qWait(100);
            salva(&riscontro, QStringLiteral("frmMessage_errata"));
            riscontro.hide();
        });
        QWidget* salvaPulsante = finestra->findChild<QWidget*>(QStringLiteral("cmdSalva"));
        const int corretta = finestra->Runner().QuesitoCorrente()->RispostaCorretta;
        QTest::keyClick(salvaPulsante, static_cast<Qt::Key>(Qt::Key_A + corretta % numRisposte));
        QWidget* rivela = finestra->findChild<QWidget*>(QStringLiteral("cmdRispostaCorretta"));
        QCursor::setPos(rivela->mapToGlobal(rivela->rect().center()));
        finestra->findChild<QWidget*>(QStringLiteral("cmdAddRipetere"))->setFocus();
        QTest::qWait(300);
        salva(finestra, QStringLiteral("frmMain_breve") + suffisso);
        frmMain::SetMostraRiscontro({});
        finestra->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QTest::qWait(50);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetDialogService(std::make_shared<ScriptedDialogService>());
    QTemporaryDir impostazioni;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni.path());
    frmMain::SetMostraRiscontro([](frmMessage&) {});
    const QStringList argomenti = QCoreApplication::arguments();
    const qsizetype istantanee = argomenti.indexOf(QStringLiteral("--istantanee"));
    if (istantanee >= 0 && istantanee + 1 < argomenti.size())
        return Istantanee(argomenti[istantanee + 1]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
