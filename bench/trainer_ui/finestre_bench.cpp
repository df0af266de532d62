// The statistics window on a bank of 10,000 questions (fill, sort by "N.Err", reverse) and the
// trainer's start up to a painted set-up window. Run headless: QT_QPA_PLATFORM=offscreen.
#include "BancaProva.h"
#include "bank/cRecordBase.h"
#include "trainer/ModGlobal.h"
#include "trainer/ui/Main.h"
#include "trainer/ui/frmStart.h"
#include "trainer/ui/frmStatistiche.h"
#include "ui/ScriptedDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

// Processes events in slices of up to 5 ms until the condition holds; there is no timeout.
void AttendiFinché(const std::function<bool()>& condizione) {
    while (!condizione())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// 12,500 questions over the six topics (10,000 listed, the rest cancelled), all with statistics.
struct BancaGrande {
    // Six topic sizes that add up to 12,500 questions; every one of them gets a statistics record
    // below.
    BancaGrande() : banca({2500, 2500, 2500, 2500, 1250, 1250}) {
        cRecordBase file;
        file.CreateNew(banca.Percorso(QStringLiteral("kap44b.dat.rec")));
        for (int codice = 1; codice <= banca.Totale(); ++codice) {
            cRecordSpec record;
            // The counts come from the code: code 40 gives 3 views and 1 error, and every third
            // code gets an last outcome of 2.
            record.nVisualizzate = codice % 37;
            record.nSbagliate = codice % 13;
            record.bnUltimoEsito = codice % 3 == 0 ? 2 : 0;
            file.WriteRecord(codice, record);
        }
    }
    BancaProva banca;
};

void BM_StatisticheRiempiOrdinaInverti(benchmark::State& state) {
    BancaGrande grande;
    gIndiceArgomento = 0;
    for (auto _ : state) {
        frmStatistiche finestra;
        finestra.show();
        auto* lista = finestra.findChild<QTreeWidget*>(QStringLiteral("lvDomande"));
        // The list may fill after show returns, so the loop waits for at least one row before
        // sorting.
        AttendiFinché([&] { return lista->topLevelItemCount() > 0; });
        // Two clicks on the same header: the first sorts by the error column, the second reverses
        // that order.
        emit lista->header()->sectionClicked(frmStatistiche::ColErr);
        emit lista->header()->sectionClicked(frmStatistiche::ColErr);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(lista->topLevelItem(0)->text(frmStatistiche::ColErr));
        // Records the row count so the output shows how many rows were sorted.
        state.counters["righe"] = lista->topLevelItemCount();
    }
}
BENCHMARK(BM_StatisticheRiempiOrdinaInverti)->Unit(benchmark::kMillisecond);

void BM_AvvioFinoAllaFinestraDipinta(benchmark::State& state) {
    BancaProva banca;
    QTemporaryDir impostazioni;
    // Points the user INI settings at a temporary folder, so the started trainer neither reads nor
    // changes the real ones.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni.path());
    for (auto _ : state) {
        // Clears the global gFileDati before each Main call, so every iteration starts from the
        // same value.
        gFileDati.clear();
        Main();
        QWidget* finestra = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("frmStart"))
                finestra = w;
        auto* lowerCase = finestra->findChild<QCheckBox*>(QStringLiteral("ckLowerCase"));
        // Waits until the checkbox is visible, then forces a synchronous repaint so painting falls
        // inside the timed part.
        AttendiFinché([&] { return lowerCase->isVisible(); });
        finestra->repaint();
        // Closing is left out of the time; flushing DeferredDelete events destroys widgets
        // scheduled with deleteLater before the next start.
        state.PauseTiming();
        finestra->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AvvioFinoAllaFinestraDipinta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Chooses the offscreen platform only when none is set; this must happen before QApplication
    // is built, since the platform is picked then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetDialogService(std::make_shared<ScriptedDialogService>());
    // Runs after QApplication, which has already taken the Qt options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
