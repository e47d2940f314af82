#pragma once
// Runs a video stream's per-frame hook on a thread of its own, one picture
// at a time, so that while the hook paints a picture the worker decodes and
// filters the next one and encodes the one before: a conversion with
// effects keeps decoding, painting and encoding busy at once. Pictures are
// painted in the order they are started and exactly as the hook paints
// them on any thread.

#include "av/AvPointers.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tessaly::engine::convert {

class FramePainter {
public:
    using Hook
        = std::function<bool(const AVFrame& frame, AVFrame& painted, std::int64_t timeUs, std::string& errorText)>;

    explicit FramePainter(Hook hook);
    // Waits for the picture being painted, then ends the thread.
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Starts painting picture into painted (whose buffers are allocated to
    // its format and size) on the painter's thread; picture is referenced,
    // not copied. The picture before must have been collected.
    bool start(const AVFrame& picture, av::FramePtr painted, std::int64_t timeUs, std::string& errorText);
    bool busy() const { return started_; }
    // Waits for the picture started last and hands over its painted frame;
    // null with errorText set when the hook failed.
    av::FramePtr collect(std::string& errorText);

private:
    void serve();

    Hook hook_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    av::FramePtr picture_ = av::makeFrame();
    av::FramePtr painted_;
    std::int64_t timeUs_ = 0;
    bool ok_ = true;
    std::string errorText_;
    // Touched by the owner only: a picture was started and not collected.
    bool started_ = false;
    bool pending_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tessaly::engine::convert
