#pragma once
// The audio decode thread: packets in, samples in the audio device's
// format out. After a seek the samples before the target are cut off, so
// sound resumes at the asked position.

#include "PlaybackSync.h"
#include "StreamQueues.h"

namespace tessaly::engine::player {

struct AudioFormat {
    int sampleRate = 0;
    int channels = 0;
};

class AudioDecoder {
public:
    AudioDecoder(av::CodecContextPtr codec, const AVStream& stream, std::int64_t startUs, AudioFormat output,
        PacketQueue& packets, AudioQueue& chunks, PlaybackSync& sync);

    // Runs until the packet queue is aborted.
    void run();

private:
    void startSerial(int serial);
    void receiveFrames(int serial);
    bool convert(AVFrame& frame, AudioChunk& chunk);
    void cutBeforeTarget(AudioChunk& chunk) const;

    av::CodecContextPtr codec_;
    AVRational timeBase_;
    std::int64_t startUs_;
    AudioFormat output_;
    PacketQueue& packets_;
    AudioQueue& chunks_;
    PlaybackSync& sync_;

    // Rebuilt for each serial and whenever the decoded format changes.
    av::SwrContextPtr resampler_;
    AVChannelLayout resampledLayout_ {};
    int resampledFormat_ = -1;
    int resampledRate_ = 0;

    std::int64_t targetUs_ = kNoSeekTarget;
    std::int64_t nextPtsUs_ = 0;
};

} // namespace tessaly::engine::player
