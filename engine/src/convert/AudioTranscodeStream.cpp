/*
 * Turns decoded audio frames into encoder input for the steps that TranscodeStream drives. The
 * source format comes from the decoder first and is replaced by a frame's own when the graph is
 * configured with one. The encoder is opened from the graph's sink, so a configured graph must
 * exist before openEncoder, and an open encoder before toEncoderFormat or deliver. Filtered frames
 * then go straight to encode or through the chunker, whose remainder flushDelivered drains.
 */
#include "AudioTranscodeStream.h"

#include "EncoderSetup.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavutil/channel_layout.h>
}

namespace tessaly::engine::convert {

namespace {

// Layouts the graph is given are plain masks or channel counts, so they
// never own memory and copy like values.
AVChannelLayout plainLayout(const AVChannelLayout& layout)
{
    AVChannelLayout plain {};
    // A layout without a native mask, such as two channels in unspecified order, becomes the
    // default for its count, here stereo.
    if (layout.order == AV_CHANNEL_ORDER_NATIVE)
        av_channel_layout_from_mask(&plain, layout.u.mask);
    else
        av_channel_layout_default(&plain, layout.nb_channels);
    return plain;
}

} // namespace

AudioTranscodeStream::AudioTranscodeStream(const AVStream& input, OutputFile& output, const StreamTiming& timing)
    : TranscodeStream(input, output, timing)
{
}

void AudioTranscodeStream::takeSourceFormat(const AVCodecContext& decoder)
{
    source_.sampleRate = decoder.sample_rate;
    source_.sampleFormat = decoder.sample_fmt;
    source_.layout = plainLayout(decoder.ch_layout);
    // One tick is one sample: at 48000 Hz a pts of 48000 is one second.
    source_.timeBase = AVRational { 1, decoder.sample_rate };
}

std::string AudioTranscodeStream::settingsChain() const
{
    return audioChain(settings(), timing(), codec());
}

// Gives for example "aformat=sample_fmts=fltp:sample_rates=48000:channel_layouts=stereo".
std::string AudioTranscodeStream::toEncoderFormat() const
{
    char layout[128] = {};
    av_channel_layout_describe(&encoder_->ch_layout, layout, sizeof layout);
    return std::string("aformat=sample_fmts=") + av_get_sample_fmt_name(encoder_->sample_fmt)
        + ":sample_rates=" + std::to_string(encoder_->sample_rate) + ":channel_layouts=" + layout;
}

bool AudioTranscodeStream::configureGraph(const AVFrame* frame, const std::string& chain, std::string& errorText)
{
    // Without a frame the format last stored in source_ stands.
    if (frame) {
        source_.sampleRate = frame->sample_rate;
        source_.sampleFormat = static_cast<AVSampleFormat>(frame->format);
        source_.layout = plainLayout(frame->ch_layout);
    }
    // No audio filter works in slices, and a graph of any other thread
    // count starts a thread per processor that would only wait.
    return filters_.configureAudio(source_, chain, 1, errorText);
}

// Layouts are compared by channel count because plainLayout may have replaced the one the frame
// carries.
bool AudioTranscodeStream::matchesFilterInput(const AVFrame& frame) const
{
    return frame.sample_rate == source_.sampleRate && frame.format == source_.sampleFormat
        && frame.ch_layout.nb_channels == source_.layout.nb_channels;
}

// prepare returns false both on failure and when no chunking is needed; the error text tells them
// apart, so it must be empty on entry.
bool AudioTranscodeStream::openEncoder(const AVCodec& encoder, bool globalHeader, std::string& errorText)
{
    encoder_ = openAudioEncoder(encoder, *filters_.sink(), settings(), globalHeader, errorText, failure_);
    // An encoder that takes frames of any size needs no chunker.
    return encoder_ && (chunker_.prepare(*encoder_, errorText) || errorText.empty());
}

bool AudioTranscodeStream::deliver(AVFrame& frame, std::string& errorText)
{
    // From the sink's clock to the encoder's: 44100 at 1/44100 becomes 48000 at 1/48000.
    if (frame.pts != AV_NOPTS_VALUE)
        frame.pts = av_rescale_q(frame.pts, av_buffersink_get_time_base(filters_.sink()), encoder_->time_base);
    if (!chunker_.active())
        return encode(&frame, errorText);
    return chunker_.push(frame, errorText) && encodeChunks(false, errorText);
}

bool AudioTranscodeStream::flushDelivered(std::string& errorText)
{
    return !chunker_.active() || encodeChunks(true, errorText);
}

bool AudioTranscodeStream::encodeChunks(bool last, std::string& errorText)
{
    for (;;) {
        // Drops the previous chunk's buffers before the frame is filled again.
        av_frame_unref(chunk_.get());
        const int result = chunker_.pop(*chunk_, last, errorText);
        if (result < 0)
            return false;
        if (result == 0)
            return true;
        if (!encode(chunk_.get(), errorText))
            return false;
    }
}

} // namespace tessaly::engine::convert
