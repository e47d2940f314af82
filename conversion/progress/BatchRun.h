#pragma once
// One batch of the task list through the main window's converter: the
// checks and queueing before the progress window shows, the Start / Pause /
// Resume / Stop the window asks for, and the converter's events turned into
// row states. Messages and the tray go back to the main window through
// BatchRunView, so this needs no window of its own.

#include "BatchChecks.h"
#include "BatchProgress.h"
#include "BatchQueue.h"
#include "BuilderSettings.h"
#include "FrameEffects.h"
#include "MergeQueue.h"
#include "TFFDecoderOverlay.h"
#include "TForm_Convert.h"
#include "TaskSetup.h"
#include "language/TranslatedMessage.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tessaly::engine {
class TFFDecoder;
class TFFEncoder;
} // namespace tessaly::engine

namespace tessaly::tasklist {
class TaskListModel;
}

class MediaLookup;

namespace tessaly::progress {

// What the main window shows for the batch.
class BatchRunView {
public:
    virtual ~BatchRunView() = default;
    virtual void Warn(const QString& text) = 0;
    // The "Conversion failed!" box; the batch goes on.
    virtual void ConversionFailed(const QString& text) = 0;
    virtual void TrayProgress(int image, const QString& hint) = 0;
    virtual bool InTray() const = 0;
    // A task ran to its end (the completion sound).
    virtual void TaskFinished() = 0;
    // Every task has ended: the window waits for "Finish", then the
    // completion action follows.
    virtual void BatchEnded() = 0;
    // A merge group has a source without audio: true converts the group
    // without audio, false cancels the batch.
    virtual bool KeepSilentSources() = 0;
    // A join could not be queued: the batch is over and its window closes.
    virtual void MergeFailed() = 0;
};

// The widgets' values at the moment the batch starts.
struct StartRequest {
    // What every checked row is prepared with (run::PrepareTask): the
    // boxes as they stand, the profile whose entries they show, the
    // preferences' clip mode, and the output and merge folders.
    panel::PanelChoices choices;
    std::optional<TFormat> shownProfile;
    ClipMode clipMode = ClipMode::Accuracy;
    run::TaskFolders folders;
    int batchCountIndex = 0; // ComboBox4: 0 "Auto", 1 ... 10
    int threadPriorityIndex = 3; // grpPriority: 0 "Idle" ... 5 "Highest"
    std::filesystem::path oldFilmClip;
    // The extensions of the catalog's profiles, which name the merge parts
    // the batch may delete.
    std::vector<std::string> partExtensions;
    run::JoinEncoders joinEncoders;
    // The preferences' "Keep the source's date on the output files".
    bool keepSourceDate = false;
};

enum class QueueOutcome { Queued, NothingQueued, Refused };

// The rows of the last batch by how they ended (the rows whose source had
// gone before it started among them).
struct BatchCounts {
    int total = 0;
    int finished = 0;
    int failed = 0;
};

class BatchRun final : public BatchControl {
public:
    // probe is the main window's prober: the batch opens the old-film clip
    // in it, which the Old Film effect reads; oldFilmLines are the
    // program's scratch lines, filled by the effect window.
    BatchRun(engine::TFFEncoder& encoder, engine::TFFDecoder& probe, tasklist::TaskListModel& tasks,
        BuilderState& state, const MediaLookup& media, BatchRunView& view, tools::OldFilmLineList& oldFilmLines);

    // Everything before the progress window shows; Refused after a message
    // (or silently when the converter still works).
    QueueOutcome Queue(const StartRequest& request);

    void Start() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    bool InTray() const override { return view_.InTray(); }
    const run::BatchProgress& Progress() const override { return progress_; }
    void Tick() override { progress_.Tick(); }

    void FFVCLProgress(const engine::TProgressInfo& info);
    void FFVCLTerminate(const engine::TTerminateInfo& info);
    // Rows still "Converting" or "Waiting" once the window has closed.
    void ResetRows();
    // The join of the merge groups, 500 ms after the part phase ended,
    // again while the converter is still winding down.
    void Timer_mergeTimer();

    // What to tell the user about checked rows the last queueing left out;
    // empty when nothing needs saying.
    std::string LeftOutText() const
    {
        return run::SkippedTasksText(
            queued_, [](const ShownMessage& message) { return platform::TranslatedText(message).toStdString(); });
    }

    const std::string& LastOutputFile() const { return progress_.LastOutputFile(); }
    // The sources of the last batch's done tasks that ended before their
    // stated length, in the order the tasks ended.
    const std::vector<engine::TSourceCutShort>& CutShortSources() const { return cutShort_; }
    BatchCounts Counts();
    // On a worker thread, one call at a time: the effects of the frame's
    // row, as they were when the batch was queued.
    void FFVCLVideoOutputHook(engine::THookInfo& info);

private:
    TTree* FindRow(std::int32_t taskId);
    std::vector<TTree*> MergeSourcesOf(const QModelIndex& group) const;
    // Each checked row prepared for the batch, in list order.
    std::vector<run::QueuedWork> PrepareRows(const StartRequest& request);
    // A row whose source (or a merge source) cannot be read any more is
    // "Failed", with its box.
    void MarkGone(const run::GoneSource& gone);
    // A finished output takes its source's date (a joined one the newest
    // of its group's sources); merge parts keep theirs.
    void KeepSourceDateOf(const engine::TTerminateInfo& info);
    // After the last task of the batch (parts and joins) has ended.
    void FinishBatch();

    engine::TFFEncoder& encoder_;
    engine::TFFDecoder& probe_;
    tasklist::TaskListModel& tasks_;
    BuilderState& state_;
    const MediaLookup& media_;
    BatchRunView& view_;
    run::QueueResult queued_;
    // The rows of the batch, queued or found gone before it.
    std::vector<std::int32_t> batchTaskIds_;
    run::BatchProgress progress_;
    std::vector<engine::TSourceCutShort> cutShort_;
    // The TaskId behind each engine task of the phase that runs (parts or
    // joins).
    std::vector<std::int32_t> phaseTaskIds_;
    run::BatchFrameEffects frameEffects_;
    tools::TFFDecoderOverlay overlay_;
    tools::FastRandom random_ = tools::FastRandom::SeededFromClock();
    tools::EffectEnvironment effectEnvironment_;
    // The effect pipeline's threads, while a batch with effects runs.
    std::unique_ptr<tools::BandPool> effectBands_;
    run::BatchShape shape_;
    StartRequest request_;
    // What the merge groups' joins are built with: the batch's settings
    // before each task got its share of the processors.
    BuilderSettings joinSettings_;
    QTimer Timer_merge;
};

// The warning texts of a refused start.
QString MissingOutputFolderText();
QString CannotCreateOutputText();
// The same with a last line naming the folder and the system's reason.
QString CannotCreateOutputText(const std::string& folder, const std::string& reason);
// run::ConversionFailedText in the windows' language.
QString ConversionFailedText(const std::string& fileName, const std::string& reason);
// One line per source cut short, "cut.mkv ended at 0:00.48 of its 0:02.02:
// the file seems cut short", in the windows' language; empty without any.
QString CutShortNoticesText(const std::vector<engine::TSourceCutShort>& sources);
QString MissingRequiredFilesText();
QString SilentMergeSourcesText();
QString MergeErrorText();

} // namespace tessaly::progress
