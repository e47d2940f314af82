#pragma once
// Converts one task: opens its input, builds a copy or transcode pipe per
// output stream, and runs packets through them until the input or the
// output window ends or the task is stopped.

#include "OutputFile.h"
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
    JobOutcome run();

private:
    bool setUp(std::string& errorText);
    bool addVideo(const AVStream& input, const StreamTiming& timing, std::string& errorText);
    bool addAudio(const AVStream& input, const StreamTiming& timing, std::string& errorText);
    bool pump(bool& stopped, std::string& errorText);
    bool allDone() const;
    std::int64_t positionUs() const;
    bool hookFrame(const AVFrame& frame, AVFrame& painted, std::int64_t timeUs, std::string& errorText);

    const TaskSpec& task_;
    JobControl& control_;
    av::SecureInput input_;
    OutputFile output_;
    std::vector<std::unique_ptr<StreamPipe>> pipes_;
    // Input stream index to pipe, -1 for streams that are not used.
    std::vector<int> pipeOfStream_;
    std::int64_t totalUs_ = 0;
    // One converter per direction, so each keeps its scaling context.
    av::FrameBitmapConverter toHookBitmap_;
    av::FrameBitmapConverter fromHookBitmap_;
    Bitmap24 hookBitmap_;
};

} // namespace tessaly::engine::convert
