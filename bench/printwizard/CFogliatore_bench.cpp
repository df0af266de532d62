#include "WizardFixtures.h"
#include "bank/BankVariant.h"
#include "printwizard/CFogliatore.h"
#include "printwizard/DocxPackager.h"
#include "printwizard/PdfWriter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace WizardFixtures;

namespace {

// A program folder with a bank of `n` questions and a hand-off file that lists them all.
struct Banco {
    explicit Banco(int n) {
        folder.WriteLines(QStringLiteral("kap44b.dat"), RigheArchivio(Argomenti(6), Domande(n)));
        QList<int> codici;
        for (int i = n; i >= 1; --i)
            codici << i;
        passaggio = folder.WriteLines(QStringLiteral("pvprint.tmp"),
                                      RighePassaggio(QStringLiteral("kap44b.dat"), codici));
    }
    ProgramFolder folder;
    QString passaggio;
};

// The builder with the questions of a Banco loaded (answers shuffled), set to a layout.
struct Pronto {
    Pronto(int n, int formato) : banco(n) {
        fogliatore.CaricaQuesitiDaSessione(banco.passaggio, true);
        fogliatore.SetFormato(formato);
    }
    Banco banco;
    CFogliatore fogliatore;
};

// From the loaded questions to the .docx file on disk: layout, the package's parts, zip and save.
void BM_BuildAndSave(benchmark::State& state) {
    Pronto pronto(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QString docx = pronto.banco.folder.Path(QStringLiteral("quiz.docx"));
    for (auto _ : state) {
        pronto.fogliatore.BuildDocument();
        DocxPackager::Save(pronto.fogliatore.Documento(), docx);
    }
    state.SetLabel(state.range(1) == CFogliatore::FormatoRighe ? "righe" : "colonne");
}
BENCHMARK(BM_BuildAndSave)
    ->ArgsProduct({{500, 5000}, {CFogliatore::FormatoRighe, CFogliatore::FormatoColonne}})
    ->Unit(benchmark::kMillisecond);

// The two halves of the above apart: laying out the model, and writing and zipping its parts in memory.
void BM_LayoutOnly(benchmark::State& state) {
    Pronto pronto(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        pronto.fogliatore.BuildDocument();
}
BENCHMARK(BM_LayoutOnly)
    ->ArgsProduct({{5000}, {CFogliatore::FormatoRighe, CFogliatore::FormatoColonne}})
    ->Unit(benchmark::kMillisecond);

void BM_PackageOnly(benchmark::State& state) {
    Pronto pronto(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    pronto.fogliatore.BuildDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(DocxPackager::Package(pronto.fogliatore.Documento()));
}
BENCHMARK(BM_PackageOnly)
    ->ArgsProduct({{5000}, {CFogliatore::FormatoRighe, CFogliatore::FormatoColonne}})
    ->Unit(benchmark::kMillisecond);

// From the built document to the PDF on disk: layout on pages, drawing, fonts.
void BM_Pdf(benchmark::State& state) {
    Pronto pronto(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    pronto.fogliatore.BuildDocument();
    const QString pdf = pronto.banco.folder.Path(QStringLiteral("quiz.pdf"));
    for (auto _ : state)
        PdfWriter::Save(pronto.fogliatore.Documento(), pdf);
    state.SetLabel(state.range(1) == CFogliatore::FormatoRighe ? "righe" : "colonne");
}
BENCHMARK(BM_Pdf)
    ->ArgsProduct({{500, 5000}, {CFogliatore::FormatoRighe, CFogliatore::FormatoColonne}})
    ->Unit(benchmark::kMillisecond);

// Reading the hand-off file and the whole bank it names.
void BM_Load(benchmark::State& state) {
    Banco banco(static_cast<int>(state.range(0)));
    CFogliatore fogliatore;
    for (auto _ : state)
        fogliatore.CaricaQuesitiDaSessione(banco.passaggio, true);
}
BENCHMARK(BM_Load)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the PDF needs the system's fonts
    SetBankVariant(BankVariant::PrintWizard);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
