#pragma once
// The Old Film overlay read through one of the program's decoder components
// (the main window's FAVProbe, with "data/oldfilm.dat" open). The component
// stays owned by the main window; this only forwards to it.

#include "OverlayDecoder.h"

#include <TFFDecoder.h>

namespace tessaly::tools {

class TFFDecoderOverlay final : public OverlayDecoder {
public:
    explicit TFFDecoderOverlay(engine::TFFDecoder& decoder)
        : decoder_(decoder)
    {
    }

    bool ProbeDecodeFrame() override;
    bool ProbeCopyFrame(engine::Bitmap24& picture) override;
    bool ProbeSeek(std::int64_t positionUs) override;
    bool AtEndOfStream() const override;

private:
    engine::TFFDecoder& decoder_;
};

} // namespace tessaly::tools
