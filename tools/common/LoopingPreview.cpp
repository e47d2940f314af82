#include "LoopingPreview.h"

namespace tessaly::tools {

PreviewOpening LoopingPreview::Open(const std::string& path, engine::Bitmap24& firstPicture)
{
    if (!decoder_.ProbeOpen(path) || decoder_.ProbeVideoCount() == 0)
        return PreviewOpening::NoVideo;
    // One picture proves little: a source whose later pictures fail is
    // refused here rather than on the first tick.
    if (!decoder_.ProbeDecodeFrame() || !decoder_.ProbeCopyFrame(firstPicture) || !decoder_.ProbeDecodeFrame())
        return PreviewOpening::Undecodable;
    return PreviewOpening::Opened;
}

bool LoopingPreview::Next(engine::Bitmap24& picture)
{
    for (int attempt = 0; attempt < kAttemptsPerTick; ++attempt) {
        if (decoder_.ProbeDecodeFrame())
            return decoder_.ProbeCopyFrame(picture);
        // The end of the source starts the loop again; a picture that fails
        // to decode in the middle is skipped.
        if (decoder_.ProbeEndOfStream() && !decoder_.ProbeSeek(engine::seek_flags::kBackward, 0))
            return false;
    }
    return false;
}

} // namespace tessaly::tools
