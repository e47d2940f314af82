#pragma once
// The video decode thread: packets in, pictures out. After a seek it
// decodes forward from the key frame the demuxer landed on and passes on
// only the pictures from the seek target on, so the picture shown is the
// one at the asked position.

#include "StreamDecoder.h"

namespace tessaly::engine::player {

class VideoDecoder final : public StreamDecoder {
public:
    VideoDecoder(av::CodecContextPtr codec, const AVStream& stream, std::int64_t startUs, PacketQueue& packets,
        FrameQueue& frames, PlaybackSync& sync);

private:
    void startSerial(int serial) override;
    // Skips the pictures before a seek target that nothing refers to.
    void beforeSending(const AVPacket* packet) override;
    void receiveFrames(int serial) override;
    void finishSerial(int serial) override;

    std::int64_t frameDurationUs_;
    FrameQueue& frames_;

    // Of the serial being decoded:
    std::int64_t targetUs_ = kNoSeekTarget;
    std::int64_t nextPtsUs_ = 0;
    bool passedAny_ = false;
    // The last picture before the target: shown when the stream ends before
    // reaching it (a seek to the very end).
    VideoFrame lastSkipped_;
};

} // namespace tessaly::engine::player
