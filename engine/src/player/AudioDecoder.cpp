/*
 * Turns decoded audio frames into interleaved 16-bit chunks at the output's rate and channel
 * count, stamped in microseconds. startSerial clears what the previous position left behind;
 * receiveFrames then drains the codec and sends a frame through convert and cutBeforeTarget before
 * queueing it, and finishSerial reports the end. The seek target and the running time nextPtsUs_
 * carry over between the calls of one serial.
 */
#include "AudioDecoder.h"

#include <utility>

namespace tessaly::engine::player {

AudioDecoder::AudioDecoder(av::CodecContextPtr codec, const AVStream& stream, std::int64_t startUs, AudioFormat output,
    PacketQueue& packets, AudioQueue& chunks, PlaybackSync& sync)
    : StreamDecoder(std::move(codec), stream, startUs, packets, sync)
    , output_(output)
    , chunks_(chunks)
{
}

AudioDecoder::~AudioDecoder()
{
    // The layout is a plain C struct that can own memory for custom channel maps, so no smart
    // pointer frees it.
    av_channel_layout_uninit(&resampledLayout_);
}

void AudioDecoder::finishSerial(int serial)
{
    sync_.markAudioDrained(serial);
}

void AudioDecoder::startSerial(int serial)
{
    // Besides dropping buffered frames, the flush lets a codec that was drained to its end take
    // packets again.
    avcodec_flush_buffers(codec_.get());
    // Samples the resampler still holds belong to the old position.
    resampler_.reset();
    targetUs_ = sync_.seekTarget(serial);
    nextPtsUs_ = targetUs_ == kNoSeekTarget ? 0 : targetUs_;
}

void AudioDecoder::receiveFrames(int serial)
{
    av::FramePtr frame = av::makeFrame();
    while (frame && avcodec_receive_frame(codec_.get(), frame.get()) == 0) {
        AudioChunk chunk;
        // A frame without a timestamp is taken to follow the previous one directly.
        chunk.ptsUs = frame->pts != AV_NOPTS_VALUE ? streamTimeUs(frame->pts, timeBase_, startUs_) : nextPtsUs_;
        const bool converted = convert(*frame, chunk);
        av_frame_unref(frame.get());
        if (!converted)
            continue;
        // The samples of all channels are counted together, hence the division: 2048 stereo
        // samples are 1024 frames, or 21333 us at 48000 Hz. This comes before the cut, which
        // shortens the chunk but doesn't move its end.
        nextPtsUs_ = chunk.ptsUs
            + static_cast<std::int64_t>(chunk.samples.size() / output_.channels) * 1'000'000 / output_.sampleRate;
        cutBeforeTarget(chunk);
        if (!chunk.samples.empty())
            chunks_.push(std::move(chunk), serial);
    }
}

bool AudioDecoder::convert(AVFrame& frame, AudioChunk& chunk)
{
    // The resampler can hold samples back between calls, so it is kept while the input stays the
    // same; a new one for each frame would lose them.
    const bool sameInput = resampler_ && resampledFormat_ == frame.format && resampledRate_ == frame.sample_rate
        && av_channel_layout_compare(&resampledLayout_, &frame.ch_layout) == 0;
    if (!sameInput) {
        resampler_.reset();
        AVChannelLayout outputLayout {};
        av_channel_layout_default(&outputLayout, output_.channels);
        SwrContext* raw = nullptr;
        const int result = swr_alloc_set_opts2(&raw, &outputLayout, AV_SAMPLE_FMT_S16, output_.sampleRate,
            &frame.ch_layout, static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&outputLayout);
        av::SwrContextPtr resampler(raw);
        if (result < 0 || swr_init(resampler.get()) < 0)
            return false;
        resampler_ = std::move(resampler);
        av_channel_layout_uninit(&resampledLayout_);
        av_channel_layout_copy(&resampledLayout_, &frame.ch_layout);
        resampledFormat_ = frame.format;
        resampledRate_ = frame.sample_rate;
    }
    // An upper bound that includes samples held from earlier calls; the vector shrinks to the real
    // count after the conversion.
    const int capacity = swr_get_out_samples(resampler_.get(), frame.nb_samples);
    if (capacity <= 0)
        return false;
    chunk.samples.resize(static_cast<std::size_t>(capacity) * output_.channels);
    auto* target = reinterpret_cast<std::uint8_t*>(chunk.samples.data());
    const int converted = swr_convert(
        resampler_.get(), &target, capacity, const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    if (converted <= 0)
        return false;
    chunk.samples.resize(static_cast<std::size_t>(converted) * output_.channels);
    return true;
}

void AudioDecoder::cutBeforeTarget(AudioChunk& chunk) const
{
    if (targetUs_ == kNoSeekTarget || chunk.ptsUs >= targetUs_)
        return;
    // With the target at 2,000,000, a chunk at 1,990,000 and 48000 Hz stereo, 480 frames or 960
    // samples go. Rounding to frames before multiplying by the channels keeps left and right in
    // their places.
    const std::int64_t skippedFrames = (targetUs_ - chunk.ptsUs) * output_.sampleRate / 1'000'000;
    const std::size_t skipped = static_cast<std::size_t>(skippedFrames) * output_.channels;
    if (skipped >= chunk.samples.size()) {
        chunk.samples.clear();
        return;
    }
    chunk.samples.erase(chunk.samples.begin(), chunk.samples.begin() + static_cast<std::ptrdiff_t>(skipped));
    chunk.ptsUs = targetUs_;
}

} // namespace tessaly::engine::player
