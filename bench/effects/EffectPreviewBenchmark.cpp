// One tick of the effect window's preview on a 1280 x 720 source with all
// twelve effects on, on one core: the next source picture decoded, the
// region processed (the old-film clip decoded too), both views given their
// pictures and repainted. The window keeps 20 pictures a second while a tick
// takes at most 50 ms. Run with QT_QPA_PLATFORM=offscreen.

#include "EffectTool.h"
#include "TForm_effect.h"

#include "ListedSource.h"
#include "MediaFixtures.h"
#include "tessaly/engine/EngineApi.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path* folder = nullptr;

void BM_EffectPreviewTick(benchmark::State& state)
{
    const fs::path source = *folder / "source.avi";
    const fs::path clip = *folder / "oldfilm.dat";
    tessaly::tasklist::TaskList list;
    TTree task = tessaly::testing::ListedSourceRecord({ source.string() }, 1);
    list.SelectOnly(list.Model().AddTask(task));
    tessaly::engine::TFFDecoder overlayProbe;
    tessaly::tools::OldFilmLineList lines;
    TForm_effect window(fs::path(), lines, overlayProbe);

    bool measured = false;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!window.isVisible() || !window.Image.HasPicture())
            return;
        driver.stop();
        // The ticks are driven here, one after the other, not by the timer.
        window.Timer1.stop();
        const int amounts[] = { 40, 30, 50, 4, 10, 10, 10, 20, 30, 10, -10, 5 };
        for (std::size_t i = 0; i < window.Tabs.size(); ++i)
            window.Tabs[i].edit->setValue(amounts[i]);
        for (auto _ : state) {
            window.Timer1Timer();
            window.Image32.repaint();
            window.Image.repaint();
        }
        measured = true;
        window.Button_Cancel.click();
    });
    driver.start();
    tessaly::effect::button_effectClick({ list, window, overlayProbe, clip, {}, {} });
    if (!measured)
        state.SkipWithError("the effect window did not show the source");
}
BENCHMARK(BM_EffectPreviewTick)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tessaly::engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
    folder = new fs::path(tessaly::testing::freshTestFolder("effect_preview_bench"));
    std::string error;
    // The source is long enough that the ticks measured never reach its end.
    if (!tessaly::testing::writeFixture(
            { "source", "avi", ".avi", "mpeg4", 1280, 720, 25, {}, 5.0 }, *folder / "source.avi", error)
        || !tessaly::testing::writeFixture(
            { "clip", "avi", ".avi", "mpeg4", 320, 240, 25, {}, 2.0 }, *folder / "clip.avi", error)) {
        fprintf(stderr, "fixtures: %s\n", error.c_str());
        return 1;
    }
    fs::rename(*folder / "clip.avi", *folder / "oldfilm.dat");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(*folder);
    delete folder;
    return 0;
}
