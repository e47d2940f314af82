#pragma once
// The video decode thread: packets in, pictures out. After a seek it
// decodes forward from the key frame the demuxer landed on and passes on
// only the pictures from the seek target on, so the picture shown is the
// one at the asked position.

#include "PlaybackSync.h"
#include "StreamQueues.h"

namespace tessaly::engine::player {

class VideoDecoder {
public:
    VideoDecoder(av::CodecContextPtr codec, const AVStream& stream, std::int64_t startUs, PacketQueue& packets,
        FrameQueue& frames, PlaybackSync& sync);

    // Runs until the packet queue is aborted.
    void run();

private:
    void startSerial(int serial);
    void skipUnshownPictures(const AVPacket* packet);
    void receiveFrames(int serial);
    void finishSerial(int serial);

    av::CodecContextPtr codec_;
    AVRational timeBase_;
    std::int64_t frameDurationUs_;
    std::int64_t startUs_;
    PacketQueue& packets_;
    FrameQueue& frames_;
    PlaybackSync& sync_;

    // Of the serial being decoded:
    std::int64_t targetUs_ = kNoSeekTarget;
    std::int64_t nextPtsUs_ = 0;
    bool passedAny_ = false;
    // The last picture before the target: shown when the stream ends before
    // reaching it (a seek to the very end).
    VideoFrame lastSkipped_;
};

} // namespace tessaly::engine::player
