/*
 * Plays a fixed list of pictures through the decoder interface. Decoding moves next_ forward and
 * marks the picture that copying then hands out; past the last picture decoding fails, and a seek
 * to 0 rewinds. Calls are counted so that tests can check them.
 */
#pragma once
// An overlay "video" of given pictures that plays through once per seek.

#include "OverlayDecoder.h"

#include <tessaly/engine/Bitmap24.h>

#include <cstddef>
#include <vector>

namespace tessaly::tools::testing {

class FakeOverlayDecoder final : public OverlayDecoder {
public:
    explicit FakeOverlayDecoder(std::vector<engine::Bitmap24> frames)
        : frames_(std::move(frames))
    {
    }

    bool ProbeDecodeFrame() override
    {
        ++decodes;
        if (next_ >= frames_.size())
            return false;
        current_ = next_++;
        return true;
    }

    bool ProbeCopyFrame(engine::Bitmap24& picture) override
    {
        if (current_ >= frames_.size())
            return false;
        picture = frames_[current_];
        return true;
    }

    bool ProbeSeek(std::int64_t positionUs) override
    {
        ++seeks;
        // A seek to anywhere but 0 lands at the end.
        next_ = positionUs == 0 ? 0 : frames_.size();
        return true;
    }

    bool AtEndOfStream() const override { return next_ >= frames_.size(); }

    void SkipTo(std::size_t frame) { next_ = frame; }

    int decodes = 0;
    int seeks = 0;

private:
    std::vector<engine::Bitmap24> frames_;
    std::size_t next_ = 0;
    // Out of range until the first decode, so a copy before it fails.
    std::size_t current_ = static_cast<std::size_t>(-1);
};

} // namespace tessaly::tools::testing
