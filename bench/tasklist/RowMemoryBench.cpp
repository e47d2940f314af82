// The memory one task-list row costs: a window with the task list, its view
// and the settings panel adds generated sources one add at a time, as the
// Add button does (each new row selected, the profile applied, the panel
// filled), and the heap in use and the resident size are read after a
// first batch of rows and again after the measured ones. Exits 1 when a
// row costs more than the budget.
//
//   tasklist_row_memory_bench [measured rows, default 100] [budget in KB, default 100]

#include "AddingWindow.h"

#include "EngineLibrary.h"
#include "MediaFixtures.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

struct MemoryFigures {
    double heapKb = 0;
    double residentKb = 0;
};

MemoryFigures MeasureMemory()
{
    // Freed blocks go back first, so the figures hold what is still in use.
    malloc_trim(0);
    MemoryFigures figures;
    figures.heapKb = static_cast<double>(mallinfo2().uordblks) / 1024.0;
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long residentPages = 0;
    statm >> pages >> residentPages;
    figures.residentKb = static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int measuredRows = argc > 1 ? std::atoi(argv[1]) : 100;
    const double budgetKb = argc > 2 ? std::atof(argv[2]) : 100.0;
    const int warmRows = 10;
    tessaly::engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());

    const std::filesystem::path folder = tessaly::testing::freshTestFolder("row-memory-bench");
    std::string error;
    std::vector<std::filesystem::path> sources;
    for (const char* name : { "mp4", "mkv", "avi", "wav" }) {
        const tessaly::testing::FixtureSpec& spec = tessaly::testing::standardFixture(name);
        sources.push_back(folder / (spec.name + spec.extension));
        if (!tessaly::testing::writeFixture(spec, sources.back(), error)) {
            std::fprintf(stderr, "fixture %s: %s\n", name, error.c_str());
            return 1;
        }
    }

    AddingWindow shown;
    shown.view.resize(480, 240);

    int added = 0;
    const auto addRows = [&](int count) {
        for (int i = 0; i < count; ++i) {
            added += shown.adder.AddFiles({ QString::fromStdString(sources[added % sources.size()].string()) });
            shown.view.viewport()->repaint();
        }
    };
    MemoryFigures before;
    MemoryFigures after;
    QTimer::singleShot(0, [&] {
        addRows(warmRows);
        before = MeasureMemory();
        addRows(measuredRows);
        after = MeasureMemory();
        app.quit();
    });
    app.exec();

    const int rows = shown.list.Model().rowCount();
    const double heapPerRow = (after.heapKb - before.heapKb) / measuredRows;
    const double residentPerRow = (after.residentKb - before.residentKb) / measuredRows;
    std::printf("rows:                   %d of %d\n", rows, warmRows + measuredRows);
    std::printf("heap in use:            %.0f KB after %d rows, %.0f KB after %d\n", before.heapKb, warmRows,
        after.heapKb, rows);
    std::printf("resident size:          %.0f KB after %d rows, %.0f KB after %d\n", before.residentKb, warmRows,
        after.residentKb, rows);
    std::printf("per row:                %.1f KB heap, %.1f KB resident (budget %.0f KB)\n", heapPerRow, residentPerRow,
        budgetKb);
    std::filesystem::remove_all(folder);
    if (rows != warmRows + measuredRows)
        return 1;
    return heapPerRow <= budgetKb && residentPerRow <= budgetKb ? 0 : 1;
}
