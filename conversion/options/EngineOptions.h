#pragma once
// The records the engine takes for one task: what to read and how, what to
// write and how. The option texts are in the syntax of the FFmpeg command
// line.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

struct TInputOptions {
    std::string SourceFile;
    std::string OptionText;
    std::string SecondOptionText; // unused by the builder, always empty
    std::uint8_t Flags = 0; // unused by the builder, always 0
    std::int32_t Reserved = 0; // unused by the builder, always 0

    bool operator==(const TInputOptions&) const = default;
};

struct TOutputOptions {
    std::string TargetFile;
    // Every option is appended as one space and the option, so a non-empty
    // text begins with a space.
    std::string OptionText;
    std::string SecondOptionText; // always empty
    // A task fitted to a size runs a first pass through these options
    // (-pass 1, writing no file) before OptionText's second; empty for a
    // task of one pass.
    std::string FirstPassOptionText;
    bool HookAudio = false;
    bool HookVideoInput = false;
    // The engine calls the per-frame video hook (the effects) for this task.
    bool HookVideoOutput = false;
    std::int32_t HookPixelBits = 24;
    bool HookFrameInput = false;
    bool HookFrameOutput = false;
    // The task's inputs are joined one after the other into this output.
    bool JoinInputs = false;
    // A file of TargetFile's name is replaced once the task keeps its output.
    bool ReplaceTarget = false;
    std::int32_t OwnerTag = 0; // the task's TaskId
    std::int32_t Reserved = 0;
    // What the output leaves out of the source (subtitles a container
    // cannot hold), for the batch's notice; not handed to the engine.
    std::vector<std::string> Notices;
    // Further inputs of the task whose streams the option text maps (-map
    // 1:s:0 ...): subtitle files, in their input order.
    std::vector<TInputOptions> SideInputs;

    bool operator==(const TOutputOptions&) const = default;
};

} // namespace tessaly
