/*
 * Turns each subtitle packet into an event, fits it to the task's window, encodes it again and
 * hands the new packet to the output file. Set-up must succeed before the first packet is sent,
 * since it makes the decoder, the encoder and the output stream used from then on. One call writes
 * at most one packet and holds nothing back, which is why ending an input or the task has nothing
 * to flush. Joining a further input replaces only the input and its timing.
 */
#include "SubtitleTranscodeStream.h"

#include "av/SecureInput.h"

#include <cstring>
#include <vector>

namespace tessaly::engine::convert {

namespace {

constexpr AVRational kMicroseconds { 1, 1000000 };
constexpr AVRational kMilliseconds { 1, 1000 };
// Room for one encoded event; the ffmpeg program uses the same bound.
constexpr int kEventBytes = 1024 * 1024;

// Frees the rectangles the decoder allocated on every way out of send(); the zeroed start makes
// that valid even when nothing was decoded.
struct SubtitleGuard {
    AVSubtitle subtitle {};
    ~SubtitleGuard() { avsubtitle_free(&subtitle); }
};

} // namespace

SubtitleTranscodeStream::SubtitleTranscodeStream(const AVStream& input, OutputFile& output, const StreamTiming& timing)
    : input_(&input)
    , output_(output)
    , timing_(timing)
{
}

bool SubtitleTranscodeStream::setUp(
    const std::string& encoderName, const std::string& sourceEncoding, std::string& errorText)
{
    const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName.c_str());
    if (!encoder || encoder->type != AVMEDIA_TYPE_SUBTITLE) {
        errorText = "Unknown subtitle encoder '" + encoderName + "'";
        return false;
    }
    const AVCodecDescriptor* source = avcodec_descriptor_get(input_->codecpar->codec_id);
    const AVCodecDescriptor* target = avcodec_descriptor_get(encoder->id);
    // The bitmap property must be equal on both sides, so text to bitmap is refused as well as
    // bitmap to text.
    if (!source || !target
        || (source->props & AV_CODEC_PROP_BITMAP_SUB) != (target->props & AV_CODEC_PROP_BITMAP_SUB)) {
        errorText = std::string("Subtitle encoding currently only possible from text to text or bitmap to bitmap: ")
            + avcodec_get_name(input_->codecpar->codec_id) + " cannot become " + encoderName;
        return false;
    }
    // Opened before the output stream is added, so a source that cannot be decoded leaves no
    // stream behind in the output.
    decoder_ = av::openStreamDecoder(*input_, errorText, sourceEncoding);
    if (!decoder_)
        return false;
    encoder_.reset(avcodec_alloc_context3(encoder));
    stream_ = output_.addStream(errorText);
    if (!encoder_ || !stream_) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return false;
    }
    encoder_->time_base = kMicroseconds;
    encoder_->width = decoder_->width;
    encoder_->height = decoder_->height;
    // The styles of the source's events (the ASS header the decoder made).
    if (decoder_->subtitle_header && decoder_->subtitle_header_size > 0) {
        // Allocated with FFmpeg's allocator because the encoder's context takes ownership and
        // frees it. The extra zeroed byte ends the text and is not counted in the size. The header
        // has to be in place before avcodec_open2, where the encoder reads it.
        encoder_->subtitle_header = static_cast<std::uint8_t*>(av_mallocz(decoder_->subtitle_header_size + 1));
        if (!encoder_->subtitle_header) {
            errorText = av::errorText(AVERROR(ENOMEM));
            return false;
        }
        std::memcpy(encoder_->subtitle_header, decoder_->subtitle_header, decoder_->subtitle_header_size);
        encoder_->subtitle_header_size = decoder_->subtitle_header_size;
    }
    if (output_.format()->flags & AVFMT_GLOBALHEADER)
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(encoder_.get(), encoder, nullptr);
    if (result < 0) {
        errorText = "Cannot open subtitle encoder " + encoderName + ": " + av::errorText(result);
        return false;
    }
    result = avcodec_parameters_from_context(stream_->codecpar, encoder_.get());
    if (result < 0) {
        errorText = av::errorText(result);
        return false;
    }
    // Only a wish: the muxer may choose another time base when the header is written, so send()
    // converts to the stream's own value.
    stream_->time_base = kMilliseconds;
    return true;
}

bool SubtitleTranscodeStream::switchInput(const AVStream& input, const StreamTiming& timing, std::string& errorText)
{
    // The decoder opened in setUp() goes on with the next input's packets, so the codec has to be
    // the same.
    if (input.codecpar->codec_id != input_->codecpar->codec_id) {
        errorText = std::string("The inputs' subtitles cannot be joined: ") + avcodec_get_name(input.codecpar->codec_id)
            + " does not match " + avcodec_get_name(input_->codecpar->codec_id);
        return false;
    }
    // Only the pointer is kept; the stream must stay alive until the next switch or the last use.
    input_ = &input;
    timing_ = timing;
    return true;
}

bool SubtitleTranscodeStream::send(const AVPacket& packet, std::string& errorText)
{
    SubtitleGuard decoded;
    int gotSubtitle = 0;
    // A damaged event is left out; the rest of the track still plays.
    if (avcodec_decode_subtitle2(decoder_.get(), &decoded.subtitle, &gotSubtitle, const_cast<AVPacket*>(&packet)) < 0
        || !gotSubtitle || decoded.subtitle.pts == AV_NOPTS_VALUE || decoded.subtitle.num_rects == 0)
        return true;
    AVSubtitle& event = decoded.subtitle;
    // The event on the output's time line, its start folded into pts.
    std::int64_t startUs
        = event.pts + av_rescale_q(event.start_display_time, kMilliseconds, kMicroseconds) - timing_.inputOffsetUs;
    std::int64_t lengthUs = av_rescale_q(
        static_cast<std::int64_t>(event.end_display_time) - event.start_display_time, kMilliseconds, kMicroseconds);
    const std::int64_t windowStartUs = std::max(timing_.keepFromUs, timing_.startUs);
    // An event that ends exactly where the window starts is dropped too. Dropping returns true, so
    // the task goes on.
    if (startUs + lengthUs <= windowStartUs)
        return true;
    // Only the start is compared with the window's end.
    if (timing_.durationUs && startUs >= timing_.startUs + *timing_.durationUs)
        return true;
    // An event already showing when the window opens is shortened, not dropped: with a window from
    // 9 s, the one from 8.5 s for 3 s becomes 9 s for 2.5 s.
    if (startUs < windowStartUs) {
        lengthUs -= windowStartUs - startUs;
        startUs = windowStartUs;
    }
    // Output time counts from the output's own start point, not from keepFromUs; with startUs also
    // 9 s, the example begins at 0.
    startUs -= timing_.startUs;
    event.pts = startUs;
    event.start_display_time = 0;
    // With the display start now 0, the end equals the length, 2500 ms in the example.
    event.end_display_time = static_cast<std::uint32_t>(av_rescale_q(lengthUs, kMicroseconds, kMilliseconds));

    // One buffer for the task's events, made at the first.
    if (eventBuffer_.empty())
        eventBuffer_.resize(kEventBytes);
    const int size = avcodec_encode_subtitle(encoder_.get(), eventBuffer_.data(), kEventBytes, &event);
    if (size < 0) {
        errorText = "Subtitle encoding failed: " + av::errorText(size);
        return false;
    }
    // The encoder had nothing to write for this event, so no packet is made.
    if (size == 0)
        return true;
    // The packet object is reused, and av_new_packet does not release data it may still hold.
    av_packet_unref(packet_.get());
    if (av_new_packet(packet_.get(), size) < 0) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return false;
    }
    std::memcpy(packet_->data, eventBuffer_.data(), static_cast<std::size_t>(size));
    packet_->pts = av_rescale_q(startUs, kMicroseconds, stream_->time_base);
    // Subtitle packets are not reordered, so decoding and presentation times agree.
    packet_->dts = packet_->pts;
    packet_->duration = av_rescale_q(lengthUs, kMicroseconds, stream_->time_base);
    packet_->stream_index = stream_->index;
    return output_.write(packet_.get(), errorText);
}

} // namespace tessaly::engine::convert
