#include "ConvertCommand.h"

#include "AvailableEncoders.h"
#include "BatchChecks.h"
#include "BatchProgress.h"
#include "BatchQueue.h"
#include "CliOptions.h"
#include "EffectArguments.h"
#include "EffectPipeline.h"
#include "EncoderLookup.h"
#include "EngineLibrary.h"
#include "EngineMediaLookup.h"
#include "FrameEffects.h"
#include "InfoJson.h"
#include "PostedEventLoop.h"
#include "ProfileList.h"
#include "ProgramCatalog.h"
#include "ProgramFolder.h"
#include "ProgressDisplay.h"
#include "SourceDate.h"
#include "SourceTask.h"
#include "SubtitleFiles.h"
#include "TFFDecoder.h"
#include "TFFDecoderOverlay.h"
#include "TFFEncoder.h"
#include "TargetSize.h"
#include "TaskSetup.h"
#include "UserProfiles.h"
#include "signals/StopSignals.h"
#include "tessaly/common/AssetPaths.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <memory>
#include <ostream>

namespace tessaly::cli {
namespace {

namespace fs = std::filesystem;

// Far above the libraries' own limit on streams; it only bounds the search.
constexpr int kMaxStreamIndex = 65536;

constexpr const char* kCannotCreateOutput
    = "Can not creating output file. \nPlease check disk space or operating authority, and select a new output "
      "folder.\n";

std::optional<int> ProfileIndex(const std::vector<TFormat>& catalog, const std::string& nameOrIndex)
{
    int index = -1;
    const auto* end = nameOrIndex.data() + nameOrIndex.size();
    if (const auto result = std::from_chars(nameOrIndex.data(), end, index);
        result.ec == std::errc() && result.ptr == end)
        return index >= 0 && index < static_cast<int>(catalog.size()) ? std::optional(index) : std::nullopt;
    for (std::size_t i = 0; i < catalog.size(); ++i)
        if (catalog[i].Name == nameOrIndex)
            return static_cast<int>(i);
    return std::nullopt;
}

int ListProfiles(const std::vector<TFormat>& catalog, bool json, bool terminal, std::ostream& out)
{
    const std::vector<ProfileSummary> rows = SummariseProfiles(catalog);
    if (json)
        out << ProfileListJson(rows) << '\n';
    else
        out << ProfileTable(rows, terminal);
    return 0;
}

// The values an option takes: fixed ones, the profile names, or what the
// profile's boxes offer.
int ListValues(const CliRequest& request, const std::vector<TFormat>& catalog, std::ostream& out, std::ostream& err)
{
    const CliOption& option = *FindLongOption(request.listValuesOf);
    std::vector<std::string> values = option.values;
    if (option.kind == CliValueKind::Profile) {
        for (const TFormat& profile : catalog)
            values.push_back(profile.Name);
    } else if (option.box && values.empty()) {
        if (request.profile.empty()) {
            err << option.longName << " takes the values of the profile: --list-values " << option.longName
                << " --profile NAME\n";
            return 2;
        }
        const auto index = ProfileIndex(catalog, request.profile);
        if (!index) {
            err << "No profile \"" << request.profile << "\" (--list-profiles shows them)\n";
            return 2;
        }
        TFormat profile = catalog[static_cast<std::size_t>(*index)];
        run::KeepAvailableEncoders(profile, EngineMediaLookup());
        values = ProfileBoxValues(profile, option.box->box);
    }
    for (const std::string& value : values)
        out << value << '\n';
    return 0;
}

// The prober's texts mostly name the file already; it is named once.
std::string ProbeFailureLine(const std::string& source, const std::string& error)
{
    return error.starts_with(source + ": ") ? error : source + ": " + error;
}

// The demuxer's name from the report, whose first two lines are
// "File Name: <file>" and "Format Name: <name>"; the file's own name may
// hold anything, so it is stepped over rather than searched.
std::string FormatNameOf(const std::string& report, const std::string& file)
{
    const std::string head = "File Name: " + file + "\r\nFormat Name: ";
    if (report.compare(0, head.size(), head) != 0)
        return {};
    const std::size_t end = report.find("\r\n", head.size());
    return report.substr(head.size(), end == std::string::npos ? std::string::npos : end - head.size());
}

// The records of every video and audio stream, in stream order. The
// prober looks streams up by their index and says how many of each kind
// there are; other streams (subtitles, data) sit between them.
ProbeFacts CollectProbeFacts(engine::TFFDecoder& probe, const std::string& file)
{
    ProbeFacts facts { file, FormatNameOf(probe.ProbeReport(), file), probe.ProbeFileInfo(), {},
        probe.ProbeStreamList() };
    const std::size_t streamCount = static_cast<std::size_t>(probe.ProbeVideoCount() + probe.ProbeAudioCount());
    for (int index = 0; facts.streams.size() < streamCount && index < kMaxStreamIndex; ++index) {
        if (const engine::TVideoStreamInfo video = probe.ProbeVideoInfo(index); video.streamIndex == index)
            facts.streams.emplace_back(video);
        else if (const engine::TAudioStreamInfo audio = probe.ProbeAudioInfo(index); audio.streamIndex == index)
            facts.streams.emplace_back(audio);
    }
    return facts;
}

int ShowInfo(engine::TFFDecoder& probe, const std::string& file, bool json, std::ostream& out, std::ostream& err)
{
    if (!probe.ProbeOpen(file)) {
        err << ProbeFailureLine(file, probe.ProbeLastError()) << '\n';
        return 1;
    }
    if (json)
        out << ProbeFactsJson(CollectProbeFacts(probe, file)) << '\n';
    else
        out << probe.ProbeReport() << '\n';
    probe.ProbeClose();
    return 0;
}

// What the outputs leave out of their sources, once per task.
void PrintNotices(const run::QueueResult& queued, std::ostream& err)
{
    for (const TOutputOptions& output : queued.outputs) {
        for (const ShownMessage& notice : output.Notices)
            err << EnglishText(notice) << '\n';
    }
}

void PrintPlan(const run::QueueResult& plan, std::ostream& out)
{
    for (std::size_t i = 0; i < plan.outputs.size(); ++i) {
        out << "input: " << plan.inputs[i].FileName << '\n' << "input options: " << plan.inputs[i].OptionText << '\n';
        for (const TInputOptions& side : plan.outputs[i].SideInputs)
            out << "further input: " << side.FileName << '\n' << "further input options: " << side.OptionText << '\n';
        if (!plan.outputs[i].FirstPassOptionText.empty())
            out << "first pass output options: " << plan.outputs[i].FirstPassOptionText << '\n';
        out << "output options: " << plan.outputs[i].OptionText << '\n'
            << "target: " << plan.outputs[i].TargetFile << "\n\n";
    }
}

// What the frame hook works with; the old-film overlay is opened only when
// a task asks for Old Film.
struct EffectRun {
    tools::OldFilmLineList lines;
    tools::FastRandom random = tools::FastRandom::SeededFromClock();
    engine::TFFDecoder overlayDecoder;
    std::optional<tools::TFFDecoderOverlay> overlay;
};

struct BatchEnd {
    bool anyFailed = false;
    // The signal that stopped the batch, 0 when it ran to its end.
    int stopSignal = 0;
};

// Runs the queued batch to its end, or until SIGINT or SIGTERM stops it
// through the engine's stop path (running outputs are finished and kept).
BatchEnd RunBatch(engine::TFFEncoder& encoder, const run::QueueResult& queued, std::vector<TTree>& tasks, int atOnce,
    ProgressDisplay& display, EffectRun& effects, bool keepDate, std::ostream& err)
{
    engine::PostedEventLoop loop;
    encoder.SetEventDispatcher(loop.Dispatcher());
    std::vector<std::string> targets;
    for (const auto& output : queued.outputs)
        targets.push_back(output.TargetFile);
    run::BatchProgress progress(queued.TaskIdByIndex, targets);
    const run::BatchProgress::RowFinder findRow = [&tasks](std::int32_t taskId) -> TTree* {
        for (TTree& task : tasks)
            if (task.TaskId == taskId)
                return &task;
        return nullptr;
    };
    bool ended = false;
    BatchEnd end;
    encoder.OnProgress = [&](const engine::TProgressInfo& info) {
        progress.Progress(info, findRow);
        display.Progress(info.EngineTask, progress);
    };
    encoder.OnTerminate = [&](const engine::TTerminateInfo& info) {
        const auto outcome = progress.Terminate(info, findRow);
        if (outcome.batchEnded) {
            ended = true;
            return;
        }
        if (outcome.failed)
            end.anyFailed = true;
        const TTree* row
            = info.EngineTask >= 0 && static_cast<std::size_t>(info.EngineTask) < queued.TaskIdByIndex.size()
            ? findRow(queued.TaskIdByIndex[static_cast<std::size_t>(info.EngineTask)])
            : nullptr;
        std::string dateError;
        if (keepDate && outcome.taskFinished && row && !info.OutputFile.empty()
            && !run::KeepSourceDate(info.OutputFile, { row->SourcePath }, dateError))
            err << dateError << '\n';
        display.Ended(info.EngineTask, progress, outcome);
    };
    run::BatchFrameEffects frameEffects(queued, findRow);
    tools::EffectEnvironment environment { effects.lines, effects.random, effects.overlay ? &*effects.overlay : nullptr,
        {} };
    std::unique_ptr<tools::BandPool> bands;
    if (frameEffects.Any()) {
        bands = std::make_unique<tools::BandPool>(tools::EffectThreadCount());
        environment.bands = bands.get();
    }
    // On the task's worker thread, one call at a time.
    encoder.OnVideoOutputHook = [&](engine::THookInfo& info) { frameEffects.Apply(info, environment); };
    const platform::StopSignals stopSignals(
        loop.Dispatcher(),
        [&encoder, &end](int signal) {
            end.stopSignal = signal;
            encoder.StopTasks(false);
        },
        engine::TemporaryOutputsCleanup());
    encoder.SetTag(tessaly::engine::TFFEncoder::RunMark::Running);
    encoder.StartTask(atOnce);
    loop.RunUntil(ended);
    encoder.SetTag(tessaly::engine::TFFEncoder::RunMark::Idle);
    if (end.stopSignal != 0)
        display.Stopped(progress);
    return end;
}

// The sources as tasks, in the order given. Sources the profile does not
// suit or the probe refuses are told and left out.
struct PreparedBatch {
    // Rows own their records for the whole run, so events can find them.
    std::vector<TTree> tasks;
    std::vector<BuilderSettings> settings;
    std::vector<run::EncoderAnswer> encoders;
    bool refused = false;
    // A panel text or clip range no task can take: nothing is converted.
    bool choicesRejected = false;
};

PreparedBatch PrepareBatch(const CliRequest& request, engine::TFFDecoder& probe, TFormat& profile, int profileIndex,
    const run::TaskFolders& folders, std::ostream& err)
{
    PreparedBatch batch;
    run::SubtitleFolders subtitleFolders;
    for (const std::string& source : request.sources) {
        std::string probeError;
        const auto probed = run::ProbeSourceTask(
            probe, source, static_cast<std::int32_t>(batch.tasks.size()) + 1, probeError, &subtitleFolders);
        if (!probed) {
            err << ProbeFailureLine(source, probeError) << '\n';
            batch.refused = true;
            continue;
        }
        const EngineMediaLookup media;
        auto prepared = run::PrepareTask({ .origin = run::TaskOrigin::ProbedFile,
            .source = &*probed,
            .profile = &profile,
            .profileIndex = profileIndex,
            .choices = request.panel,
            .clip = request.clip,
            .folders = folders,
            .media = &media });
        if (prepared.profileRefused) {
            err << source << ": the profile \"" << profile.Name << "\" makes video and the source has none\n";
            batch.refused = true;
            continue;
        }
        // An encoder that cannot write this output is refused before
        // anything is written, never swapped for another; so is a size to
        // fit that leaves the video too little.
        if (prepared.problems.empty() && prepared.encoderRefusal)
            prepared.problems.push_back(EnglishText(*prepared.encoderRefusal));
        else if (prepared.problems.empty())
            if (auto tooSmall = FitSizeRefusal(prepared.task))
                prepared.problems.push_back(source + ": " + *tooSmall);
        for (const auto& problem : prepared.problems)
            err << problem << '\n';
        if (prepared.clipProblem)
            err << source << ": " << *prepared.clipProblem << '\n';
        if (!prepared.problems.empty() || prepared.clipProblem) {
            batch.choicesRejected = true;
            return batch;
        }
        const std::size_t trackCount = prepared.task.AudioTracks.size();
        for (std::int32_t track : request.audioTracks) {
            if (static_cast<std::size_t>(track) > trackCount) {
                err << source << ": --audio-tracks " << track << ": the source has " << trackCount
                    << (trackCount == 1 ? " audio track" : " audio tracks") << '\n';
                batch.choicesRejected = true;
                return batch;
            }
        }
        prepared.task.AudioTrackChoice = request.audioTracks;
        for (const std::string& file : request.subtitleFiles)
            prepared.task.SubtitleTracks.push_back(run::SubtitleFileTrack(file));
        StoreEffects(prepared.task, request.effects, request.effectRegion);
        batch.tasks.push_back(std::move(prepared.task));
        batch.settings.push_back(std::move(prepared.settings));
        batch.encoders.push_back({ true, prepared.encoderRefusal });
    }
    return batch;
}

// Opens the old-film overlay and draws its scratch lines when a task asks
// for Old Film; false when the overlay clip is missing.
bool PrepareEffects(
    EffectRun& effects, const CliRequest& request, const CliEnvironment& environment, const std::vector<TTree>& tasks)
{
    if (request.effects.OldFilm <= 0)
        return true;
    if (!effects.overlayDecoder.LoadEngine(environment.programFolder / "LibAV")
        || !effects.overlayDecoder.ProbeOpen((environment.programFolder / std::string(assets::kOldFilmClip)).string()))
        return false;
    effects.overlay.emplace(effects.overlayDecoder);
    const auto& region = request.effectRegion;
    const int width = region ? region->Right - region->Left : std::max(tasks.front().TargetWidth, 1);
    tools::RebuildOldFilmLines(effects.lines, request.effects.OldFilm, width, effects.random);
    return true;
}

// Queues the tasks and converts them, or prints their plan for --dry-run.
int ConvertBatch(const CliRequest& request, const CliEnvironment& environment, engine::TFFEncoder& encoder,
    PreparedBatch& batch, std::ostream& out, std::ostream& err)
{
    int failed = batch.refused ? 1 : 0;
    const EngineMediaLookup media;
    std::vector<run::QueuedWork> work;
    for (std::size_t i = 0; i < batch.tasks.size(); ++i)
        work.push_back({ &batch.tasks[i], batch.settings[i], {}, batch.encoders[i] });
    if (request.overwrite == OverwriteMode::Refuse && !work.empty()) {
        // The names are planned once, as if replacing, to find the outputs
        // whose file exists.
        std::vector<run::QueuedWork> replacing = work;
        for (run::QueuedWork& each : replacing)
            each.settings.ReplaceTakenName = true;
        BuilderState planning;
        const auto plan = run::PlanTasks(replacing, media, planning);
        std::vector<std::int32_t> refused;
        for (std::size_t i = 0; i < plan.outputs.size(); ++i) {
            std::error_code error;
            if (fs::symlink_status(plan.outputs[i].TargetFile, error).type() != fs::file_type::not_found) {
                err << plan.outputs[i].TargetFile << ": exists; not overwritten (--overwrite replaces it)\n";
                refused.push_back(plan.TaskIdByIndex[i]);
                failed = 1;
            }
        }
        std::erase_if(work, [&refused](const run::QueuedWork& each) {
            return std::find(refused.begin(), refused.end(), each.task->TaskId) != refused.end();
        });
    }

    if (!request.dryRun && !work.empty()) {
        // As in the windows: a folder that cannot take the outputs stops
        // the batch before anything is queued, a source gone since it was
        // probed fails only its task.
        const std::string folder = work.front().settings.OutputFolder;
        const run::BatchCheck check = run::CheckBatch(folder, work);
        if (check.folder.problem != run::FolderProblem::None) {
            err << kCannotCreateOutput << fs::path(folder).parent_path().string() << ": " << check.folder.reason
                << '\n';
            return 1;
        }
        for (const run::GoneSource& gone : check.gone) {
            err << gone.caption << ": " << gone.reason << '\n';
            std::erase_if(work, [&gone](const run::QueuedWork& each) { return each.task->TaskId == gone.taskId; });
            failed = 1;
        }
    }

    BuilderState state;
    const run::BatchShape shape
        = run::ShapeBatch(request.batchCountIndex, run::TaskLoads(work), media.ProcessorCount());
    run::ShareThreads(work, shape);
    if (request.dryRun) {
        const auto plan = run::PlanTasks(work, media, state);
        PrintNotices(plan, err);
        PrintPlan(plan, out);
        return failed;
    }
    run::EncoderTaskQueue queue(encoder);
    const auto queued = run::QueueTasks(queue, work, media, state);
    if (!queued.encoderRefusal.empty()) {
        err << queued.encoderRefusal << '\n';
        return 2;
    }
    if (!queued.ok) {
        err << kCannotCreateOutput << queued.failureText << '\n';
        return 1;
    }
    PrintNotices(queued, err);
    if (queued.outputs.empty())
        return failed;
    const int atOnce = std::min(shape.tasksAtOnce, encoder.QueuedTaskCount());
    EffectRun effects;
    if (!PrepareEffects(effects, request, environment, batch.tasks)) {
        err << "Can not find required files, please reinstall!\n";
        return 1;
    }
    std::vector<double> frameRates;
    for (const std::int32_t taskId : queued.TaskIdByIndex) {
        const auto task = std::find_if(
            batch.tasks.begin(), batch.tasks.end(), [taskId](const TTree& each) { return each.TaskId == taskId; });
        frameRates.push_back(task == batch.tasks.end() || task->TargetWidth == 0 ? 0.0
                : task->FrameRate > 0                                            ? task->FrameRate
                                      : std::max(task->SourceFrameRate, 0.0));
    }
    ProgressDisplay display(out, err, queued.outputs,
        ResolveProgressStyle(request.progress, environment.errTerminal, environment.terminalColumns),
        std::move(frameRates));
    const BatchEnd end = RunBatch(encoder, queued, batch.tasks, atOnce, display, effects, request.keepDate, err);
    display.Summary();
    run::EndBatch(state);
    if (end.stopSignal != 0)
        return platform::StopSignals::ExitStatus(end.stopSignal);
    return end.anyFailed ? 1 : failed;
}

// Where -o and --name-pattern send the outputs: with one source, -o may
// name the file itself (LooksLikeFile); otherwise it is the folder.
struct OutputTarget {
    fs::path folder;
    std::string namePattern;
};

// A name that is no folder, does not end in "/" and has an extension.
bool LooksLikeFile(const std::string& output)
{
    const fs::path given(output);
    std::error_code error;
    return !output.ends_with('/') && !fs::is_directory(given, error) && given.has_extension()
        && given.filename() != ".." && given.filename() != ".";
}

OutputTarget OutputTargetOf(const CliRequest& request)
{
    const fs::path given(request.output);
    const bool namesFile = request.outputGiven && request.sources.size() == 1 && LooksLikeFile(request.output);
    if (!namesFile)
        return { given, request.namePattern };
    return { given.has_parent_path() ? given.parent_path() : fs::path("."), given.filename().string() };
}

std::string TodayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// The output folder as the builder takes it: absolute, ending in '/'.
std::string OutputFolderText(const fs::path& folder)
{
    std::string text = fs::absolute(folder).lexically_normal().string();
    if (text.back() != '/')
        text += '/';
    return text;
}

} // namespace

int RunRequest(const CliRequest& request, const CliEnvironment& environment, std::ostream& out, std::ostream& err)
{
    if (request.action == CliAction::Help) {
        out << UsageText();
        return 0;
    }
    if (request.action == CliAction::Version) {
        out << VersionText();
        return 0;
    }
    if (request.action == CliAction::ListOptions) {
        out << OptionListText();
        return 0;
    }
    engine::TFFDecoder probe;
    engine::TFFEncoder encoder;
    if (!probe.LoadEngine(environment.programFolder / "LibAV")
        || !encoder.LoadEngine(environment.programFolder / "LibAV")) {
        err << "The engine could not be loaded: " << probe.LastLoadError() << '\n';
        return 1;
    }
    const auto programFolder
        = settings::ProgramFolder::ForExecutableFolder(environment.programFolder, environment.userFolders);
    // The profiles as the windows offer them, the user's own after the
    // shipped ones. Only the profiles shown or used have their encoder
    // lists checked against the engine: a task needs its own profile only.
    userprofiles::UserProfiles userProfiles;
    run::ProgramCatalog prepared = run::PrepareCatalogUnchecked(programFolder, userProfiles);
    if (!prepared.catalog.ok()) {
        err << prepared.catalog.error.describe() << '\n';
        return 1;
    }
    std::vector<TFormat>& catalog = prepared.catalog.profiles;
    if (request.action == CliAction::ListProfiles) {
        run::KeepAvailableEncoders(catalog, EngineMediaLookup());
        return ListProfiles(catalog, request.json, environment.terminal, out);
    }
    if (request.action == CliAction::ListValues)
        return ListValues(request, catalog, out, err);
    if (request.action == CliAction::Info)
        return ShowInfo(probe, request.sources.front(), request.json, out, err);

    const auto profileIndex = ProfileIndex(catalog, request.profile);
    if (!profileIndex) {
        err << "No profile \"" << request.profile << "\" (--list-profiles shows them)\n";
        return 1;
    }
    if (request.outputGiven && request.sources.size() > 1 && LooksLikeFile(request.output)) {
        err << "--output " << request.output << " names a file, and " << request.sources.size()
            << " sources are given: name a folder (a name ending in \"/\" always is one)\n";
        return 2;
    }
    const OutputTarget target = OutputTargetOf(request);
    // Showing the profile fills in its empty encoder lists, as in the panel.
    TFormat profile = catalog[static_cast<std::size_t>(*profileIndex)];
    run::KeepAvailableEncoders(profile, EngineMediaLookup());
    const run::TaskFolders folders = run::FoldersFor(OutputFolderText(target.folder), programFolder);
    // A source probed right before its task runs is opened once, not twice.
    engine::HandOverProbedInputs(!request.dryRun);
    PreparedBatch batch = PrepareBatch(request, probe, profile, *profileIndex, folders, err);
    // Refused choices leave the disk as it was: the missing output folder
    // is made only for a batch that goes ahead.
    if (batch.choicesRejected)
        return 2;
    if (!request.dryRun) {
        std::error_code error;
        fs::create_directories(target.folder, error);
        if (!fs::is_directory(target.folder)) {
            err << "The output folder " << target.folder.string() << " cannot be created"
                << (error ? ": " + error.message() : std::string()) << '\n';
            return 1;
        }
        // A per-user program keeps its work (two-pass statistics) in the
        // user's cache, which a fresh account does not have yet.
        if (!programFolder.makeUserFolders()) {
            err << "The work folder " << folders.work << " cannot be created\n";
            return 1;
        }
    }
    const std::string today = TodayText();
    for (BuilderSettings& settings : batch.settings) {
        settings.OutputNamePattern = target.namePattern;
        settings.OutputNameDate = today;
        settings.ReplaceTakenName = request.overwrite == OverwriteMode::Overwrite;
    }
    return ConvertBatch(request, environment, encoder, batch, out, err);
}

} // namespace tessaly::cli
