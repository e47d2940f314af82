#pragma once
// The one path from a profile and the output settings panel's choices to a
// task record and the builder's settings (PrepareTask). The command-line
// converter gives the panel's texts as arguments; the windows give what
// their boxes show, for every checked row when a batch starts. What a box's
// text means is the panel's table (PanelBoxes.h) for both.

#include "BuilderSettings.h"
#include "MediaLookup.h"
#include "PanelBoxes.h"
#include "TFormat.h"
#include "TTree.h"
#include "tessaly/common/ShownMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::settings {
class ProgramFolder;
}

namespace tessaly::run {

using panel::PanelChoices;

// The clip tool's range and the preferences' clip mode.
struct ClipChoice {
    std::optional<std::int64_t> startUs;
    std::optional<std::int64_t> endUs;
    ClipMode mode = ClipMode::Accuracy;
};

// Where outputs go and where merge groups keep their parts, each ending in
// '/'. The merge folder is the program folder's (ProgramFolder), for the
// windows and the command-line converter alike.
struct TaskFolders {
    std::string output;
    std::string merge;
    // What lives only while a batch runs (the statistics of two passes).
    std::string work;
};

// The folders of a batch writing into outputFolder (empty stays empty:
// no folder chosen).
TaskFolders FoldersFor(const std::string& outputFolder, const settings::ProgramFolder& program);

// Where a task's record comes from, and so what the box texts write.
enum class TaskOrigin {
    // A probed source file (the command-line converter): it takes the
    // profile, then the texts, into the task and the builder's settings.
    ProbedFile,
    // A task-list row (the windows): it took its profile when the panel
    // showed it, and each box's text as the box changed. The boxes as they
    // stand when the batch starts set the builder's settings only, read
    // with the entries of the profile the panel shows.
    PanelRow,
};

// Everything one task is prepared from, whichever front end gathers it.
struct TaskInputs {
    TaskOrigin origin = TaskOrigin::ProbedFile;
    const TTree* source = nullptr;
    // ProbedFile: the profile the task takes. PanelRow: the profile whose
    // entries the boxes show; none reads them as an empty profile's.
    TFormat* profile = nullptr;
    // The profile's index in the catalog, which goes into a probed task.
    std::int32_t profileIndex = -1;
    PanelChoices choices;
    ClipChoice clip;
    TaskFolders folders;
    // When given, the task's encoders are asked about (EncoderRefusal).
    const MediaLookup* media = nullptr;
};

struct PreparedTask {
    TTree task;
    BuilderSettings settings;
    // Nothing was prepared: the profile makes video and the source has none.
    bool profileRefused = false;
    // One text per box whose text is not one the panel could show, and
    // the clip's; the task is not to be converted with either.
    std::vector<std::string> problems;
    std::optional<std::string> clipProblem;
    // Why an encoder of the task cannot write its output; asked only with
    // TaskInputs::media.
    std::optional<ShownMessage> encoderRefusal;
};

// The one path from a front end's inputs to a task and its builder
// settings. A probed file takes the profile (its index goes into the task),
// then the texts and the clip; like showing the profile in the panel, this
// puts "Smart Fit" into the profile's empty encoder lists. A panel row keeps
// what the panel wrote into it and gets the settings the boxes stand for.
PreparedTask PrepareTask(const TaskInputs& inputs);

// The builder's settings as the boxes stand right after the profile was
// shown for the task (panel::ApplyProfile first): its norm, its resolution
// and the task's audio encoder.
BuilderSettings SettingsForProfile(TFormat& profile, const TTree& task, const TaskFolders& folders);

// Writes the given panel texts into the task and the settings, with the
// profile as SettingsForProfile left it. Returns the problems, one text per
// box whose text is not one the panel could show (nothing is changed for
// that box).
std::vector<std::string> ApplyPanelChoices(
    TTree& task, BuilderSettings& settings, const TFormat& profile, const PanelChoices& choices);

// Sets the clip range as the clip tool stores it. A start past the end or
// past the source's length is refused with a text.
std::optional<std::string> ApplyClip(TTree& task, BuilderSettings& settings, const ClipChoice& clip);

} // namespace tessaly::run
