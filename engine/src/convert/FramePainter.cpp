/*
 * Passes one picture at a time to a hook on a second thread. Starting sets pending_ and wakes that
 * thread; it runs the hook unlocked, stores the result, clears pending_ and signals whoever waits
 * to collect or destroy.
 */
#include "FramePainter.h"

namespace tessaly::engine::convert {

// The thread member is declared last, so everything serve uses exists before it runs.
FramePainter::FramePainter(Hook hook)
    : hook_(std::move(hook))
    , thread_([this] { serve(); })
{
}

FramePainter::~FramePainter()
{
    {
        std::unique_lock lock(mutex_);
        // Waits before setting stopping_, because serve checks that flag first and would drop a
        // picture still pending.
        finished_.wait(lock, [this] { return !pending_; });
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

bool FramePainter::start(const AVFrame& picture, av::FramePtr painted, std::int64_t timeUs, std::string& errorText)
{
    {
        std::lock_guard lock(mutex_);
        const int result = av_frame_ref(picture_.get(), &picture);
        if (result < 0) {
            errorText = av::errorText(result);
            return false;
        }
        painted_ = std::move(painted);
        timeUs_ = timeUs;
        pending_ = true;
    }
    started_ = true;
    wake_.notify_one();
    return true;
}

av::FramePtr FramePainter::collect(std::string& errorText)
{
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return !pending_; });
    started_ = false;
    // Emptied even after a failed hook, since the next av_frame_ref needs a blank destination.
    av_frame_unref(picture_.get());
    if (!ok_) {
        errorText = errorText_;
        return nullptr;
    }
    return std::move(painted_);
}

void FramePainter::serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || pending_; });
        if (stopping_)
            return;
        // The owner leaves picture and canvas alone until it collects them.
        lock.unlock();
        std::string text;
        const bool ok = hook_(*picture_, *painted_, timeUs_, text);
        lock.lock();
        ok_ = ok;
        errorText_ = std::move(text);
        pending_ = false;
        finished_.notify_one();
    }
}

} // namespace tessaly::engine::convert
