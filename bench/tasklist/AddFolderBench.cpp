// Adds a folder of generated media files to the task list on a window, as
// Add Folder does, and reports files per second and the longest stretch in
// which the window processed no events (a 1 ms timer measures the gaps).
//
//   tasklist_add_folder_bench [file count, default 200]

#include "AddingWindow.h"

#include "EngineLibrary.h"
#include "MediaFixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int fileCount = argc > 1 ? std::atoi(argv[1]) : 200;
    tessaly::engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());

    // Two sources, written once and copied, alternate through the folder.
    const std::filesystem::path folder = tessaly::testing::freshTestFolder("add-folder-bench");
    const std::filesystem::path sources = folder / "sources";
    std::filesystem::create_directories(sources);
    std::string error;
    std::vector<std::filesystem::path> originals;
    for (const char* name : { "mp4", "wav" }) {
        const tessaly::testing::FixtureSpec& spec = tessaly::testing::standardFixture(name);
        originals.push_back(sources / (spec.name + spec.extension));
        if (!tessaly::testing::writeFixture(spec, originals.back(), error)) {
            std::fprintf(stderr, "fixture %s: %s\n", name, error.c_str());
            return 1;
        }
    }
    const std::filesystem::path added = folder / "added";
    std::filesystem::create_directories(added);
    for (int i = 0; i < fileCount; ++i) {
        const std::filesystem::path& original = originals[i % originals.size()];
        std::filesystem::copy_file(original, added / ("file" + std::to_string(i) + original.extension().string()),
            std::filesystem::copy_options::overwrite_existing);
    }

    AddingWindow shown;

    QElapsedTimer sinceTick;
    qint64 longestGapNs = 0;
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (sinceTick.isValid())
            longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
        shown.view.viewport()->repaint();
        ++ticks;
    });

    int rows = 0;
    double seconds = 0;
    // CPU time of the process (the prober's threads included), which a busy
    // machine does not inflate the way it does the wall time.
    double cpuSeconds = 0;
    QTimer::singleShot(0, [&] {
        ticker.start();
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpuStart = std::clock();
        rows = shown.adder.AddFolder(QString::fromStdString(added.string()));
        seconds = clock.nsecsElapsed() / 1e9;
        cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        ticker.stop();
        app.quit();
    });
    app.exec();

    std::printf("files added:            %d of %d\n", rows, fileCount);
    std::printf("time:                   %.3f s\n", seconds);
    std::printf("files per second:       %.1f wall, %.1f per CPU second\n", rows / seconds, rows / cpuSeconds);
    std::printf("longest event gap:      %.1f ms\n", longestGapNs / 1e6);
    std::printf("timer ticks handled:    %d\n", ticks);
    std::filesystem::remove_all(folder);
    return rows == fileCount ? 0 : 1;
}
