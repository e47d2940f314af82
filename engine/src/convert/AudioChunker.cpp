/*
 * Samples queue in a FIFO and leave in frames of the encoder's size, with the timestamp of the
 * oldest queued sample kept alongside. push() and pop() use the FIFO and encoder unchecked, so
 * prepare() must have returned true first. Only the encoder's address is kept, so it must stay
 * alive while chunks are popped.
 */
#include "AudioChunker.h"

#include <algorithm>

namespace tessaly::engine::convert {

AudioChunker::~AudioChunker()
{
    if (fifo_)
        av_audio_fifo_free(fifo_);
}

bool AudioChunker::prepare(const AVCodecContext& encoder, std::string& errorText)
{
    if ((encoder.codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) || encoder.frame_size <= 0)
        return false;
    fifo_ = av_audio_fifo_alloc(encoder.sample_fmt, encoder.ch_layout.nb_channels, encoder.frame_size);
    if (!fifo_) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return false;
    }
    encoder_ = &encoder;
    return true;
}

bool AudioChunker::push(const AVFrame& frame, std::string& errorText)
{
    // Samples already queued without a timestamp are counted back from this frame: 300 queued and
    // a pts of 5300 give a head of 5000. Once the head is known, later pts are ignored until the
    // FIFO runs empty.
    if (av_audio_fifo_size(fifo_) == 0 || headPts_ == AV_NOPTS_VALUE)
        headPts_ = frame.pts != AV_NOPTS_VALUE ? frame.pts - av_audio_fifo_size(fifo_) : headPts_;
    const int written = av_audio_fifo_write(fifo_, reinterpret_cast<void**>(frame.extended_data), frame.nb_samples);
    if (written < frame.nb_samples) {
        errorText = av::errorText(written < 0 ? written : AVERROR(ENOMEM));
        return false;
    }
    return true;
}

int AudioChunker::pop(AVFrame& chunk, bool last, std::string& errorText)
{
    const int available = av_audio_fifo_size(fifo_);
    const int size = encoder_->frame_size;
    // With a size of 1024, 2500 samples give two full chunks; the remaining 452 wait for more
    // input or for last.
    if (available == 0 || (available < size && !last))
        return 0;
    chunk.nb_samples = std::min(available, size);
    chunk.format = encoder_->sample_fmt;
    chunk.sample_rate = encoder_->sample_rate;
    int result = av_channel_layout_copy(&chunk.ch_layout, &encoder_->ch_layout);
    if (result >= 0)
        result = av_frame_get_buffer(&chunk, 0);
    if (result >= 0)
        result = av_audio_fifo_read(fifo_, reinterpret_cast<void**>(chunk.extended_data), chunk.nb_samples);
    if (result < 0) {
        errorText = av::errorText(result);
        return result;
    }
    chunk.pts = headPts_;
    if (headPts_ != AV_NOPTS_VALUE)
        headPts_ += chunk.nb_samples;
    return 1;
}

} // namespace tessaly::engine::convert
