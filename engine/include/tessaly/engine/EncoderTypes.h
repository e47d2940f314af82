#pragma once
// The plain records exchanged with the converter: what a task converts
// (input and output options) and what its events report.

#include "Bitmap24.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessaly::engine {

// One source of a task. OptionText holds input options in the syntax of the
// ffmpeg command line (-ss, -vn, -an, -f).
struct TInputOptions {
    std::string FileName;
    std::string OptionText;

    bool operator==(const TInputOptions&) const = default;
};

// The output of a task. OptionText holds output options in the syntax of the
// ffmpeg command line; a filter chain may arrive in double quotes.
struct TOutputOptions {
    std::string TargetFile;
    std::string OptionText;
    // Hands every output video frame to OnVideoOutputHook as a picture of
    // HookPixelBits bits per pixel (24 is the only depth offered).
    bool HookVideoOutput = false;
    std::int32_t HookPixelBits = 24;
    // The task's inputs are written one after the other into the output.
    bool JoinInputs = false;
    // A file of the target's name is replaced once the task keeps its
    // output (it stays as it was when the task fails or is discarded);
    // otherwise a taken name gives way to a numbered one.
    bool ReplaceTarget = false;
    // Free for the caller; the engine hands it back unchanged.
    std::int32_t OwnerTag = 0;
    // Output options of a first pass over the same inputs, in the same
    // syntax; empty for a task of one pass. The first pass writes no file
    // (its options end in "-f null"): it keeps the encoder's statistics
    // (-pass 1 -passlogfile PREFIX) for OptionText's second pass. The
    // progress of the task spans both passes, each half of its time line;
    // the statistics files of the prefix (PREFIX-N.log and the encoder
    // libraries' files beside it) are removed once the task has ended,
    // however it ended.
    std::string FirstPassOptionText;

    bool operator==(const TOutputOptions&) const = default;
};

enum class TThreadPriority { Idle, Lowest, Lower, Normal, Higher, Highest };

struct TProgressInfo {
    int EngineTask = 0;
    // Microseconds of output written so far and the task's length.
    std::int64_t CurrentTime = 0;
    std::int64_t TotalTime = 0;
};

// A source whose data ended before the length its own header states (a
// partial download, a copy broken off): what it held was converted, and
// the task ran to its end.
struct TSourceCutShort {
    // The source as the task names it.
    std::string FileName;
    // Microseconds from the source's start: where its data ended, and the
    // length its header states.
    std::int64_t EndTime = 0;
    std::int64_t StatedTime = 0;

    bool operator==(const TSourceCutShort&) const = default;
};

struct TTerminateInfo {
    // Task index, or -1 once the whole batch has ended.
    int EngineTask = -1;
    // The task was not stopped.
    bool RanToEnd = false;
    bool Failed = false;
    std::string FailureText;
    // The file the task wrote: its target, or the next free numbered name
    // when a file of the target's name appeared after the task was queued.
    // Empty when the task failed and its output was removed.
    std::string OutputFile;
    // Microseconds of output OutputFile holds (for a stopped task, what was
    // kept) and the task's length, 0 when unknown.
    std::int64_t KeptTime = 0;
    std::int64_t TotalTime = 0;
    // Set for a task that ran to its end over a source cut short. Told only
    // where the length comes from the file's header (not estimated from its
    // bit rate or its last timestamps), the source ended well before the
    // task's end in it (more than 5 % and more than half a second), and the
    // task was not stopped.
    std::optional<TSourceCutShort> SourceCutShort;
};

struct THookInfo {
    int EngineTask = 0;
    // The output frame; the handler may change it in place. The engine owns
    // it and reuses it for the task's next frame: it is valid only until the
    // handler returns, so a handler that needs the picture later copies it.
    Bitmap24* FrameBitmap = nullptr;
    // Presentation time of the frame in the output, microseconds.
    std::int64_t FrameTime = 0;
};

struct EncoderEvents {
    std::function<void(const TProgressInfo&)> OnProgress;
    std::function<void(const TTerminateInfo&)> OnTerminate;
    // Runs on the painter thread of the task's video stream (its pictures
    // in order, while the worker goes on decoding and encoding), one call at
    // a time across all tasks.
    std::function<void(THookInfo&)> OnVideoOutputHook;
};

} // namespace tessaly::engine
