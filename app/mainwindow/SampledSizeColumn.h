#pragma once
// The "Estimated Size" of constant-quality tasks: a row that takes a sampled
// estimate (estimate::TakesSampledEstimate) gets a sample in the background
// and shows "≈ 12.3 MB" once it ends. Until then, and on every other row,
// the column shows what the panel wrote from the rates. Whatever changes a
// row's record reaches the list model, so the model's signals are where a
// change of settings restarts the row's sample.

#include "EngineMediaLookup.h"
#include "SampledSizes.h"
#include "TaskSetup.h"

#include <QModelIndex>
#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace tessaly::tasklist {
class TaskListModel;
}

// What the column uses of the main window.
struct SampledSizeDoor {
    tessaly::tasklist::TaskListModel& model;
    // The row as a batch started now would convert it: its record and the
    // builder's settings.
    std::function<tessaly::run::PreparedTask(const TTree& row)> prepare;
    // The program's folder for the samples' pieces.
    std::filesystem::path sampleFolder;
};

class SampledSizeColumn : public QObject {
    Q_OBJECT

public:
    SampledSizeColumn(SampledSizeDoor door, QObject* parent);

    // The priority of the samples started from now on: idle, unless a test
    // must not wait behind the rest of a busy machine.
    void SetSamplePriority(tessaly::engine::TThreadPriority priority) { priority_ = priority; }

private:
    void Refresh(const QModelIndex& row);
    void RefreshAll();
    void Show(const std::vector<tessaly::estimate::ShownEstimate>& shown);
    std::unique_ptr<tessaly::estimate::RunningSample> Start(
        tessaly::estimate::SampleRequest request, std::uint64_t number);

    SampledSizeDoor door_;
    // The column's own, so the samples' threads need nothing of the window.
    const tessaly::EngineMediaLookup media_;
    tessaly::engine::TThreadPriority priority_ = tessaly::engine::TThreadPriority::Idle;
    // Last: its samples are stopped and gone before anything they report to.
    tessaly::estimate::SampledSizes sizes_;
};
