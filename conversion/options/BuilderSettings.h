#pragma once
// Everything the option builder reads besides the task record: the main
// window's boxes and the preferences at the moment a batch is queued, and the
// program-wide state the builder keeps between tasks.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

enum class ClipMode {
    Accuracy, // seek after decoding: the clip start is an output option
    Speed, // seek before decoding: the clip start is an input option
};

struct BuilderSettings {
    bool VbrChecked = false; // VBR_CHECK
    std::int32_t VbrLevel = 0; // Vbr_value: 0 "Highest", 1 "Medium", 2 "Lowest"
    std::int32_t NormIndex = 0; // Norm: 0 "Auto", 1 "Pal", 2 "Ntsc"
    std::string NormText = "Auto"; // Norm's text, names disc outputs
    std::int32_t VideoSizeIndex = 0; // Video_size's item index
    std::int32_t AudioEncoderIndex = 0; // Audio_Encoder's item index
    std::int32_t SubtitleIndex = 0; // Subtitle: 0 "Keep original", 1 "Disable", 2 "Burn in"
    std::string OutputFolder; // video_name1
    ClipMode Clip = ClipMode::Accuracy; // Clip_1 / Clip_2 of the preferences
    std::string MergeFolder; // the parts of merge groups, ending in '/'
    // The outputs' file names: empty for the program's "<base>_(new)<ending>";
    // else a name whose {name}, {profile}, {width}, {height}, {ext} and
    // {date} are filled per task ("{name}.{ext}"). A taken name is numbered
    // unless ReplaceTakenName, which replaces the file once the task keeps
    // its output.
    std::string OutputNamePattern;
    std::string OutputNameDate; // {date}: "2027-01-03"
    bool ReplaceTakenName = false;
    // The threads the task's encoder gets, its share of the processors in
    // the batch; 0 gives it every usable processor (a task that runs alone,
    // such as a merge join).
    std::int32_t EncoderThreads = 0;
};

struct BuilderState {
    // True only while the merge join builds its task; the run clears it when
    // a batch ends.
    bool JoinPhase = false;
    // Threads the encoders of all tasks built so far may use; never reset.
    std::int32_t ThreadDemand = 0;
    // Output files handed out since the batch started. Tasks are queued
    // before any of them writes, so two sources of the same name would
    // otherwise get the same free name; the run clears this when a batch ends.
    std::vector<std::string> ClaimedTargets;
};

} // namespace tessaly
