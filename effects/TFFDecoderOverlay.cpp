#include "TFFDecoderOverlay.h"

namespace tessaly::tools {

bool TFFDecoderOverlay::ProbeDecodeFrame()
{
    return decoder_.ProbeDecodeFrame(-1);
}

bool TFFDecoderOverlay::ProbeCopyFrame(engine::Bitmap24& picture)
{
    return decoder_.ProbeCopyFrame(picture);
}

bool TFFDecoderOverlay::ProbeSeek(std::int64_t positionUs)
{
    // Back to the key frame at or before the position, so that seeking to 0
    // restarts the overlay at its first picture.
    return decoder_.ProbeSeek(engine::seek_flags::kBackward, positionUs);
}

bool TFFDecoderOverlay::AtEndOfStream() const
{
    return decoder_.ProbeEndOfStream();
}

} // namespace tessaly::tools
