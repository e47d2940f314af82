#pragma once
// Shared pieces of the converter tests: a main-thread event loop for the
// engine's dispatcher, generated inputs, and probing of what was written.

#include "TFFEncoder.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tessaly::engine::convert_tests {

// Stands in for the program's main loop: engine threads queue callbacks,
// the test thread runs them.
class EventLoop {
public:
    EventDispatcher dispatcher();
    // Runs queued callbacks until done() holds or the time is up; false on
    // time-out.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(60));

private:
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<EngineCallback> callbacks_;
};

// An encoder on the linked engine, wired to the loop, that records events.
struct RecordingEncoder {
    explicit RecordingEncoder(EventLoop& loop);
    // Runs the loop until the batch-end event.
    bool waitForBatchEnd(std::chrono::milliseconds limit = std::chrono::seconds(60));
    const TTerminateInfo* terminateOf(int task) const;

    TFFEncoder encoder;
    EventLoop& loop;
    std::vector<TProgressInfo> progress;
    std::vector<TTerminateInfo> terminations;
    // Both kinds of event in arrival order: task, and whether it ended.
    std::vector<std::pair<int, bool>> timeline;
    int batchEnds = 0;
};

// Converts one input with the given options and returns its termination.
TTerminateInfo convertOne(const std::string& input, const std::string& inputOptions, const std::string& output,
    const std::string& outputOptions);

// A generated source: mpeg4 video at the size, MP3 stereo 44.1 kHz, 25 fps,
// in AVI; made once per size and length.
std::filesystem::path aviSource(int width, int height, double seconds);
std::filesystem::path testFolder(const std::string& label);

// Debian's ffmpeg program, which the conversions are compared with; the
// comparisons are skipped where it is not installed.
bool haveFfmpegProgram();
// Runs the ffmpeg program with the same option texts the engine takes;
// false if it failed.
bool convertWithFfmpegProgram(const std::filesystem::path& input, const std::string& inputOptions,
    const std::filesystem::path& output, const std::string& outputOptions);

struct ProbedStream {
    std::string codec;
    int width = 0;
    int height = 0;
    double displayAspect = 0;
    double frameRate = 0;
    // Video packets read (one frame each).
    int frames = 0;
    // Packets read, and the count the container's header gives (0: none).
    int packets = 0;
    std::int64_t headerFrames = 0;
    int sampleRate = 0;
    int channels = 0;
    std::int64_t bitRate = 0;
    double firstTime = 0;
    double durationSeconds = 0;
    std::uint32_t codecTag = 0;
    std::string language;
    bool isDefault = false;
    // The stream's own "encoder" tag.
    std::string encoderTag;
};

struct ProbedFile {
    bool opened = false;
    std::string format;
    double durationSeconds = 0;
    // The container's start time; -1 when it has none.
    double startSeconds = -1;
    // The container's tags, their names in lower case as containers differ.
    std::map<std::string, std::string> tags;
    bool hasVideo = false;
    bool hasAudio = false;
    bool hasSubtitles = false;
    ProbedStream video;
    ProbedStream audio;
    // Every packet decoded without an error.
    bool decodesCleanly = false;
};

// Reads the whole file: counts video frames and decodes every packet.
ProbedFile probeFile(const std::filesystem::path& file);

// Root mean square of the first audio stream's samples (full scale 1).
double audioLevel(const std::filesystem::path& file);
// The first channel of the first audio stream, decoded (full scale 1).
std::vector<float> audioSamples(const std::filesystem::path& file);

} // namespace tessaly::engine::convert_tests
