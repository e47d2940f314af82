/*
 * Keeps the estimated size text of the top-level tasks current by running sample conversions.
 * Model signals lead to Refresh, which prepares the task and asks sizes_ for an estimate under a
 * key made from the task and its settings. When a sample is needed, sizes_ calls Start; its
 * outcome returns through the event loop to Finished, and Show writes the resulting texts into the
 * records.
 */
#include "SampledSizeColumn.h"

#include "LeftSamples.h"
#include "TaskListModel.h"

#include <unistd.h>

#include <string>

using tessaly::estimate::SampleOutcome;
using tessaly::estimate::SampleRequest;
using tessaly::estimate::ShownEstimate;
using tessaly::tasklist::TaskListModel;

SampledSizeColumn::SampledSizeColumn(SampledSizeDoor door, QObject* parent)
    : QObject(parent)
    , door_(std::move(door))
    , sizes_([this](SampleRequest request, std::uint64_t number) { return Start(std::move(request), number); })
{
    // Done before the model is connected, so the cleanup cannot meet a sample started by this
    // object.
    tessaly::estimate::RemoveLeftSamples(door_.sampleFolder);
    TaskListModel& model = door_.model;
    connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        // Child rows have no estimate of their own; only top-level rows are refreshed.
        if (first.parent().isValid())
            return;
        for (int row = first.row(); row <= last.row(); ++row)
            Refresh(door_.model.TopLevel(row));
    });
    connect(&model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& under, int first, int last) {
        if (under.isValid())
            return;
        for (int row = first; row <= last; ++row)
            Refresh(door_.model.TopLevel(row));
    });
    connect(
        &model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex& under, int first, int last) {
            if (under.isValid())
                return;
            std::vector<ShownEstimate> shown;
            for (int row = first; row <= last; ++row) {
                // The ids must be read now, while the rows still exist. Forgetting one task can
                // yield texts for others, which are collected and shown later.
                const auto next = sizes_.Forget(door_.model.Record(door_.model.TopLevel(row)).TaskId);
                shown.insert(shown.end(), next.begin(), next.end());
            }
            // Rows are not written while the model takes some away.
            QMetaObject::invokeMethod(
                this, [this, shown] { Show(shown); }, Qt::QueuedConnection);
        });
    // Whatever Forget returns is dropped here, because modelReset refreshes all rows afterwards.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        for (int row = 0; row < door_.model.TopLevelCount(); ++row)
            sizes_.Forget(door_.model.Record(door_.model.TopLevel(row)).TaskId);
    });
    connect(&model, &QAbstractItemModel::layoutChanged, this, &SampledSizeColumn::RefreshAll);
    connect(&model, &QAbstractItemModel::modelReset, this, &SampledSizeColumn::RefreshAll);
}

void SampledSizeColumn::Refresh(const QModelIndex& row)
{
    if (!row.isValid())
        return;
    const TTree& record = door_.model.Record(row);
    // A negative VideoQuality rules out an estimate before the task is prepared at all.
    if (record.VideoQuality < 0) {
        Show(sizes_.Forget(record.TaskId));
        return;
    }
    tessaly::run::PreparedTask prepared = door_.prepare(record);
    if (prepared.profileRefused || !tessaly::estimate::TakesSampledEstimate(prepared.task, prepared.settings)) {
        Show(sizes_.Forget(record.TaskId));
        return;
    }
    // The key has to be computed before the next statement, which moves the task and settings
    // away.
    const std::string key = tessaly::estimate::EstimateKey(prepared.task, prepared.settings, media_);
    Show(sizes_.Look(record.TaskId, key, { std::move(prepared.task), std::move(prepared.settings), {} }));
}

void SampledSizeColumn::RefreshAll()
{
    for (int row = 0; row < door_.model.TopLevelCount(); ++row)
        Refresh(door_.model.TopLevel(row));
}

void SampledSizeColumn::Show(const std::vector<ShownEstimate>& shown)
{
    for (const ShownEstimate& estimate : shown) {
        // The task may have been removed since its sample began. Skipping an equal text also
        // avoids a needless change notice, which could lead back to Refresh.
        TTree* record = door_.model.FindTaskRecord(estimate.taskId);
        if (record == nullptr || record->EstimatedSizeText == estimate.text)
            continue;
        record->EstimatedSizeText = estimate.text;
        door_.model.RecordChanged(door_.model.FindTask(estimate.taskId));
    }
}

std::unique_ptr<tessaly::estimate::RunningSample> SampledSizeColumn::Start(SampleRequest request, std::uint64_t number)
{
    // A folder per sample: a cancelled one may still be writing while the
    // next one starts.
    request.folder = door_.sampleFolder / tessaly::estimate::SampleFolderName(getpid(), number);
    request.priority = priority_;
    return std::make_unique<tessaly::estimate::SizeSampler>(
        std::move(request), media_, [this, number](const SampleOutcome& outcome) {
            // Queued, so the result is handled later in this object's thread, whichever thread
            // reports it. The outcome is copied because the reference need not outlive the
            // callback, and the number tells sizes_ which sample ended.
            QMetaObject::invokeMethod(
                this, [this, number, outcome] { Show(sizes_.Finished(number, outcome)); }, Qt::QueuedConnection);
        });
}
