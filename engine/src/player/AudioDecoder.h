#pragma once
// The audio decode thread: packets in, samples in the audio device's
// format out. After a seek the samples before the target are cut off, so
// sound resumes at the asked position.

#include "StreamDecoder.h"

namespace tessaly::engine::player {

struct AudioFormat {
    int sampleRate = 0;
    int channels = 0;
};

class AudioDecoder final : public StreamDecoder {
public:
    AudioDecoder(av::CodecContextPtr codec, const AVStream& stream, std::int64_t startUs, AudioFormat output,
        PacketQueue& packets, AudioQueue& chunks, PlaybackSync& sync);
    ~AudioDecoder() override;

private:
    void startSerial(int serial) override;
    void receiveFrames(int serial) override;
    void finishSerial(int serial) override;
    bool convert(AVFrame& frame, AudioChunk& chunk);
    void cutBeforeTarget(AudioChunk& chunk) const;

    AudioFormat output_;
    AudioQueue& chunks_;

    // Rebuilt for each serial and whenever the decoded format changes.
    av::SwrContextPtr resampler_;
    AVChannelLayout resampledLayout_ {};
    int resampledFormat_ = -1;
    int resampledRate_ = 0;

    std::int64_t targetUs_ = kNoSeekTarget;
    std::int64_t nextPtsUs_ = 0;
};

} // namespace tessaly::engine::player
