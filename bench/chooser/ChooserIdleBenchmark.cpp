// The processor time an open profile chooser costs while nobody touches it:
// the shipped catalog on the "Apple" page, the pictures grown into place,
// the pointer off the pictures or resting on one. The process's CPU time
// (user and system, from getrusage) over ten seconds of the event loop is
// reported as a share of one core; the aim is at most 1 %.
//
//   chooser_idle_bench [program folder]
//
// The program folder defaults to the build's own, which holds format.dat and
// the pictures; nothing is written to it. It runs on the offscreen platform
// unless QT_QPA_PLATFORM names another.

#include "ProfileChooser.h"

#include "ProfileCatalog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>

namespace {

constexpr int kApplePage = 6;
constexpr int kIdleMs = 10'000;
// Long enough for every picture of the page to grow into place.
constexpr int kSettleMs = 1'000;
constexpr double kTargetCorePercent = 1.0;

std::filesystem::path programFolder = TESSALY_PROGRAM_DIR;

double ProcessCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_IdleOpenChooser(benchmark::State& state)
{
    const bool pointerOnPicture = state.range(0) != 0;
    const tessaly::profiles::CatalogResult catalog = tessaly::profiles::LoadCatalog(programFolder / "format.dat");
    if (!catalog.ok()) {
        state.SkipWithError(("cannot read the catalog: " + catalog.error.describe()).c_str());
        return;
    }

    QWidget host;
    host.resize(824, 528);
    QLabel bar(&host);
    bar.setGeometry(94, 460, 488, 21);
    ProfileChooser chooser(host, bar, programFolder);
    ChooserHooks hooks;
    hooks.hasTasks = [] { return true; };
    hooks.hasSelection = [] { return true; };
    chooser.SetHooks(std::move(hooks));
    chooser.BuildChooserPages(catalog.profiles);
    host.show();

    chooser.profile_barMouseDown(Qt::LeftButton);
    chooser.Menu_CanvasMouseDown(60 * kApplePage + 30, 15);
    // Over the second picture of the first row, or over the empty space
    // right of the tabs' row below them.
    if (pointerOnPicture)
        chooser.Menu_CanvasMouseMove(150, 100);
    else
        chooser.Menu_CanvasMouseMove(770, 36);
    RunEventLoopFor(kSettleMs);
    if (chooser.PRO_MENU.isHidden()) {
        state.SkipWithError("the chooser did not stay open");
        return;
    }

    double cpuSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        const double cpuStart = ProcessCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        RunEventLoopFor(kIdleMs);
        wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        cpuSeconds = ProcessCpuSeconds() - cpuStart;
    }
    const double corePercent = 100.0 * cpuSeconds / wallSeconds;
    state.counters["core_percent"] = corePercent;
    state.SetLabel(corePercent <= kTargetCorePercent ? "within the 1 % target" : "OVER the 1 % target");
}
BENCHMARK(BM_IdleOpenChooser)
    ->ArgName("pointer_on_picture")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        programFolder = argv[1];
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
