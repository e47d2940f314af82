#pragma once
// What the Old Film effect needs of the decoder that has the overlay video
// "data/oldfilm.dat" open. The program's adapter forwards to the prober
// component; tests supply their own frames.

#include <tessaly/engine/Bitmap24.h>

#include <cstdint>

namespace tessaly::tools {

class OverlayDecoder {
public:
    virtual ~OverlayDecoder() = default;

    // Decodes the next picture; false when none could be decoded.
    virtual bool ProbeDecodeFrame() = 0;
    // Copies the last decoded picture into picture (bottom-up storage);
    // false when there is none.
    virtual bool ProbeCopyFrame(engine::Bitmap24& picture) = 0;
    virtual bool ProbeSeek(std::int64_t positionUs) = 0;
    virtual bool AtEndOfStream() const = 0;
};

} // namespace tessaly::tools
