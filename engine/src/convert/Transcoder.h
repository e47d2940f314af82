#pragma once
// Converts one task: opens its input, builds a copy or transcode pipe per
// output stream, and runs packets through them until the input or the
// output window ends or the task is stopped.

#include "CarriedTags.h"
#include "OutputFile.h"
#include "SourceReach.h"
#include "StreamPipe.h"
#include "TaskJob.h"
#include "av/FrameBitmapConverter.h"
#include "av/SecureInput.h"

#include <memory>
#include <vector>

namespace tessaly::engine::convert {

class Transcoder {
public:
    Transcoder(const TaskSpec& task, JobControl& control);
    // Converts, then keeps the output under its final name or, when the
    // task failed, removes it.
    JobOutcome run();
    // The output index of the encoded video stream, once run() has set it
    // up; -1 without one.
    int videoOutputStream() const { return videoOutputStream_; }

private:
    JobOutcome convert();
    // The typed message of the task's failure text.
    EngineMessage failureMessage(const std::string& failureText) const;
    bool openInputs(std::string& errorText);
    bool readOutputOptions(std::string& errorText);
    bool addSubtitles(std::size_t input, std::int64_t joinedUs, std::string& errorText);
    // Subtracted from a stream's input timestamps to reach the joined time
    // line (see StreamTiming).
    std::int64_t inputOffsetUs(std::size_t input, std::int64_t joinedUs, AVRational timeBase) const;
    StreamTiming timingFor(std::size_t input, std::int64_t joinedUs, const AVStream& stream) const;
    // Connects the streams of an input to the output: the first input
    // creates the output streams, the next ones of a join feed them.
    bool mapStreams(std::size_t input, std::int64_t joinedUs, std::string& errorText);
    // The streams the -map options name, in their order.
    bool mapChosenStreams(std::string& errorText);
    // Sends every packet of the side inputs' mapped streams.
    bool pumpSideInputs(std::string& errorText);
    bool addVideo(const AVStream& input, const StreamTiming& timing, std::string& errorText);
    // Copied, or converted by the named subtitle encoder; the caller notes
    // which pipe its input stream feeds.
    bool addSubtitle(const AVStream& input, const StreamTiming& timing, const std::string& codec,
        const std::string& sourceEncoding, std::string& errorText);
    bool addAudio(const AVStream& input, const StreamTiming& timing, std::string& errorText);
    // Takes on a pipe whose output stream was just added, with the tags
    // and flags of its input stream.
    void keepPipe(std::unique_ptr<StreamPipe> pipe, const AVStream& input, StreamCoding coding);
    // Reads the input to its end (or the window's, or a stop); joinedUs
    // moves on to where the input ended on the joined time line.
    bool pump(std::size_t input, std::int64_t& joinedUs, bool& stopped, std::string& errorText);
    bool allDone() const;
    // The first pumped input whose data ended short of where the task
    // would have ended in it.
    std::optional<TSourceCutShort> cutShortSource() const;
    std::int64_t positionUs() const;
    bool hookFrame(const AVFrame& frame, AVFrame& painted, std::int64_t timeUs, std::string& errorText);

    const TaskSpec& task_;
    JobControl& control_;
    OutputSettings settings_;
    std::vector<std::unique_ptr<av::SecureInput>> inputs_;
    // Start time plus input-side seek of each input.
    std::vector<std::int64_t> inputStartUs_;
    // How far each input was read.
    std::vector<SourceReach> reach_;
    OutputFile output_;
    // One converter per direction, so each keeps its scaling context.
    // Declared before the pipes: the video pipe's painter thread uses them
    // until the pipe is gone.
    av::FrameBitmapConverter toHookBitmap_;
    av::FrameBitmapConverter fromHookBitmap_;
    Bitmap24 hookBitmap_;
    std::vector<std::unique_ptr<StreamPipe>> pipes_;
    // Input stream index to pipe, -1 for streams that are not used.
    std::vector<int> pipeOfStream_;
    // The same for each side input (index 0 unused).
    std::vector<std::vector<int>> sidePipeOfStream_;
    // The last failure of the task's own steps (opening its inputs,
    // reading them) and what it found at the end.
    av::FailureNote failure_;
    int videoPipe_ = -1;
    int videoOutputStream_ = -1;
    int audioPipe_ = -1;
    std::int64_t totalUs_ = 0;
};

} // namespace tessaly::engine::convert
