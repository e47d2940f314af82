#pragma once
// Cuts filtered audio into the fixed frame size an encoder takes. Kept
// outside the filter graph so that a graph can end and another start (the
// next input of a join) without a short frame reaching the encoder
// mid-stream.

#include "av/AvPointers.h"

#include <string>

extern "C" {
#include <libavutil/audio_fifo.h>
}

namespace tessaly::engine::convert {

class AudioChunker {
public:
    AudioChunker() = default;
    AudioChunker(const AudioChunker&) = delete;
    AudioChunker& operator=(const AudioChunker&) = delete;
    ~AudioChunker();

    // For the opened encoder; false when it takes frames of any size and no
    // chunking is needed.
    bool prepare(const AVCodecContext& encoder, std::string& errorText);
    bool active() const { return fifo_ != nullptr; }

    // Adds the frame's samples; its pts (in samples) places them.
    bool push(const AVFrame& frame, std::string& errorText);
    // Fills `chunk` with the next frame of the encoder's size, or at the
    // end (`last`) with what is left: 1 with a chunk, 0 when there is
    // nothing to give, negative on an error.
    int pop(AVFrame& chunk, bool last, std::string& errorText);

private:
    AVAudioFifo* fifo_ = nullptr;
    const AVCodecContext* encoder_ = nullptr;
    std::int64_t headPts_ = AV_NOPTS_VALUE;
};

} // namespace tessaly::engine::convert
