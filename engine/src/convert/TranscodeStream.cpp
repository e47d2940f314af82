#include "TranscodeStream.h"

#include "EncoderSetup.h"
#include "av/SecureInput.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavutil/channel_layout.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessaly::engine::convert {

namespace {

constexpr AVRational kMicroseconds { 1, 1000000 };

// Layouts the graph is given are plain masks or channel counts, so they
// never own memory and copy like values.
AVChannelLayout plainLayout(const AVChannelLayout& layout)
{
    AVChannelLayout plain {};
    if (layout.order == AV_CHANNEL_ORDER_NATIVE)
        av_channel_layout_from_mask(&plain, layout.u.mask);
    else
        av_channel_layout_default(&plain, layout.nb_channels);
    return plain;
}

} // namespace

TranscodeStream::TranscodeStream(const AVStream& input, OutputFile& output, const StreamTiming& timing)
    : input_(&input)
    , output_(output)
    , timing_(timing)
{
}

bool TranscodeStream::openDecoder(std::string& errorText)
{
    decoder_ = av::openStreamDecoder(*input_, errorText);
    if (!decoder_)
        return false;
    if (video()) {
        videoSource_.width = decoder_->width;
        videoSource_.height = decoder_->height;
        videoSource_.pixelFormat = decoder_->pix_fmt;
        videoSource_.sampleAspect
            = input_->sample_aspect_ratio.num ? input_->sample_aspect_ratio : decoder_->sample_aspect_ratio;
        videoSource_.timeBase = input_->time_base;
        sourceTimeBase_ = input_->time_base;
        chain_ = videoChain(*settings_, timing_, *codec_);
    } else {
        audioSource_.sampleRate = decoder_->sample_rate;
        audioSource_.sampleFormat = decoder_->sample_fmt;
        audioSource_.layout = plainLayout(decoder_->ch_layout);
        audioSource_.timeBase = AVRational { 1, decoder_->sample_rate };
        sourceTimeBase_ = audioSource_.timeBase;
        chain_ = audioChain(*settings_, timing_, *codec_);
    }
    return true;
}

bool TranscodeStream::setUp(
    const AVCodec& encoder, const OutputSettings& settings, const VideoTiming& videoTiming, std::string& errorText)
{
    settings_ = &settings;
    codec_ = &encoder;
    filterThreads_ = settings.threads.value_or(0);
    videoSource_.frameRate = videoTiming.sourceRate;
    sync_ = VideoSync(videoTiming.sync);
    userFilters_ = !settings.videoFilter.empty();
    if (!openDecoder(errorText))
        return false;
    if (!configureFilters(nullptr, chain_, errorText))
        return false;

    const bool globalHeader = (output_.format()->flags & AVFMT_GLOBALHEADER) != 0;
    const AVRational outputRate
        = settings.frameRate ? AVRational { settings.frameRate->num, settings.frameRate->den } : AVRational { 0, 1 };
    encoder_ = video() ? openVideoEncoder(encoder, *filters_.sink(), settings, outputRate, globalHeader, errorText)
                       : openAudioEncoder(encoder, *filters_.sink(), settings, globalHeader, errorText);
    if (!encoder_)
        return false;
    if (video() && timing_.durationUs)
        endPts_ = av_rescale_q(*timing_.durationUs, kMicroseconds, encoder_->time_base);
    if (!video() && !chunker_.prepare(*encoder_, errorText) && !errorText.empty())
        return false;

    stream_ = output_.addStream(errorText);
    if (!stream_)
        return false;
    const int result = avcodec_parameters_from_context(stream_->codecpar, encoder_.get());
    if (result < 0) {
        errorText = av::errorText(result);
        return false;
    }
    // As the ffmpeg program: the stream carries the encoder's rate and
    // buffer properties before the header is written, since the programme
    // stream muxer announces its decoder buffer from them.
    for (int i = 0; i < encoder_->nb_coded_side_data; ++i) {
        const AVPacketSideData& data = encoder_->coded_side_data[i];
        std::uint8_t* copy = av_stream_new_side_data(stream_, data.type, data.size);
        if (!copy) {
            errorText = av::errorText(AVERROR(ENOMEM));
            return false;
        }
        std::memcpy(copy, data.data, data.size);
    }
    stream_->time_base = encoder_->time_base;
    if (video()) {
        stream_->avg_frame_rate = encoder_->framerate;
        stream_->sample_aspect_ratio = encoder_->sample_aspect_ratio;
    }
    return true;
}

bool TranscodeStream::configureFilters(const AVFrame* frame, const std::string& chain, std::string& errorText)
{
    bool configured = false;
    if (video()) {
        if (frame) {
            videoSource_.width = frame->width;
            videoSource_.height = frame->height;
            videoSource_.pixelFormat = static_cast<AVPixelFormat>(frame->format);
        }
        configured = filters_.configureVideo(videoSource_, chain, filterThreads_, errorText);
    } else {
        if (frame) {
            audioSource_.sampleRate = frame->sample_rate;
            audioSource_.sampleFormat = static_cast<AVSampleFormat>(frame->format);
            audioSource_.layout = plainLayout(frame->ch_layout);
        }
        configured = filters_.configureAudio(audioSource_, chain, filterThreads_, errorText);
    }
    return configured;
}

bool TranscodeStream::matchesFilterInput(const AVFrame& frame) const
{
    if (video())
        return frame.width == videoSource_.width && frame.height == videoSource_.height
            && frame.format == videoSource_.pixelFormat;
    return frame.sample_rate == audioSource_.sampleRate && frame.format == audioSource_.sampleFormat
        && frame.ch_layout.nb_channels == audioSource_.layout.nb_channels;
}

bool TranscodeStream::send(const AVPacket& packet, std::string& errorText)
{
    if (done_)
        return true;
    int result = avcodec_send_packet(decoder_.get(), &packet);
    if (result == AVERROR(EAGAIN)) {
        if (!receiveDecoded(errorText))
            return false;
        result = avcodec_send_packet(decoder_.get(), &packet);
    }
    if (result < 0 && result != AVERROR_EOF)
        ++damagedPackets_;
    return receiveDecoded(errorText);
}

bool TranscodeStream::receiveDecoded(std::string& errorText)
{
    for (;;) {
        const int result = avcodec_receive_frame(decoder_.get(), decoded_.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0) {
            ++damagedPackets_;
            return true;
        }
        const bool ok = filterFrame(*decoded_, errorText);
        av_frame_unref(decoded_.get());
        if (!ok)
            return false;
    }
}

bool TranscodeStream::filterFrame(AVFrame& frame, std::string& errorText)
{
    if (filtersEnded_)
        return true;
    std::int64_t pts = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
    if (pts != AV_NOPTS_VALUE) {
        if (!video())
            pts = av_rescale_q(pts, input_->time_base, sourceTimeBase_);
        pts -= av_rescale_q(timing_.inputOffsetUs, kMicroseconds, sourceTimeBase_);
    }
    frame.pts = pts;

    if (!matchesFilterInput(frame)) {
        // The stream changed its picture size or sample format part-way:
        // finish what the old graph holds, then filter the rest into what
        // the encoder was opened with.
        if (!endFilters(errorText))
            return false;
        if (filtersEnded_ && !endPushed_)
            return true;
        filtersEnded_ = endPushed_ = false;
        if (!configureFilters(
                &frame, (chain_.empty() ? (video() ? "null" : "anull") : chain_) + toEncoderFormat(), errorText))
            return false;
    }
    const int result = filters_.push(&frame);
    if (result < 0) {
        errorText = "Error while filtering: " + av::errorText(result);
        return false;
    }
    return drainFilters(errorText);
}

bool TranscodeStream::drainFilters(std::string& errorText)
{
    for (;;) {
        const int result = filters_.pull(filtered_.get());
        if (result == AVERROR(EAGAIN))
            return true;
        if (result == AVERROR_EOF) {
            filtersEnded_ = true;
            // Reached without being asked: the output window has closed.
            done_ = done_ || !endPushed_;
            return true;
        }
        if (result < 0) {
            errorText = "Error while filtering: " + av::errorText(result);
            return false;
        }
        const bool ok = deliver(filtered_.get(), errorText);
        av_frame_unref(filtered_.get());
        if (!ok)
            return false;
    }
}

bool TranscodeStream::deliver(AVFrame* frame, std::string& errorText)
{
    if (video())
        return deliverVideo(frame, errorText);
    if (frame->pts != AV_NOPTS_VALUE)
        frame->pts = av_rescale_q(frame->pts, av_buffersink_get_time_base(filters_.sink()), encoder_->time_base);
    if (!chunker_.active())
        return encode(frame, errorText);
    if (!chunker_.push(*frame, errorText))
        return false;
    return encodeChunks(false, errorText);
}

bool TranscodeStream::encodeChunks(bool last, std::string& errorText)
{
    for (;;) {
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

// How many encoder ticks a picture lasts, reckoned as the ffmpeg program
// does: from the frame rate the filters report, capped at one tick, and
// from the packet's own duration when no filters of the user's are in the
// way.
double TranscodeStream::tickDuration(const AVFrame* frame) const
{
    const double tick = av_q2d(encoder_->time_base);
    double duration = 0;
    const AVRational rate = av_buffersink_get_frame_rate(filters_.sink());
    if (rate.num > 0 && rate.den > 0)
        duration = 1 / (av_q2d(rate) * tick);
    if (input_->start_time != AV_NOPTS_VALUE)
        duration = std::min(duration, 1 / (av_q2d(encoder_->framerate) * tick));
    if (!userFilters_ && frame) {
        const long packetTicks
            = std::lrint(static_cast<double>(frame->pkt_duration) * av_q2d(input_->time_base) / tick);
        if (packetTicks > 0)
            duration = static_cast<double>(packetTicks);
    }
    return duration;
}

bool TranscodeStream::deliverVideo(AVFrame* frame, std::string& errorText)
{
    VideoSync::Plan plan;
    if (frame) {
        double presentAt = static_cast<double>(sync_.nextPts());
        if (frame->pts != AV_NOPTS_VALUE) {
            // The timestamp in encoder ticks with a fraction kept, nudged off
            // exact halves as the ffmpeg program does.
            const AVRational sinkBase = av_buffersink_get_time_base(filters_.sink());
            AVRational fine = encoder_->time_base;
            const int extraBits = std::clamp(29 - av_log2(static_cast<unsigned>(fine.den)), 0, 16);
            fine.den <<= extraBits;
            presentAt = static_cast<double>(av_rescale_q(frame->pts, sinkBase, fine)) / (1 << extraBits);
            presentAt += (presentAt > 0 ? 1.0 : presentAt < 0 ? -1.0 : 0.0) / (1 << 17);
        }
        plan = sync_.plan(presentAt, tickDuration(frame));
    } else {
        plan = sync_.planFlush();
    }
    for (int i = 0; i < plan.frames; ++i) {
        AVFrame* picture = i < plan.repeatPrevious && previous_->buf[0] ? previous_.get() : frame;
        if (!picture)
            break;
        if (endPts_ && sync_.nextPts() >= *endPts_) {
            done_ = true;
            break;
        }
        picture->pts = sync_.nextPts();
        // A picture type left by the decoder would force key frames.
        picture->pict_type = AV_PICTURE_TYPE_NONE;
        bool ok = true;
        if (hook_) {
            // The hook paints into a picture of its own: the same picture
            // may be written again as a repeat, and the encoder may still
            // hold the previous one.
            av::FramePtr painted = av::makeFrame();
            ok = painted != nullptr;
            if (ok) {
                painted->format = picture->format;
                painted->width = picture->width;
                painted->height = picture->height;
                ok = av_frame_get_buffer(painted.get(), 0) >= 0 && av_frame_copy_props(painted.get(), picture) >= 0;
            }
            if (!ok)
                errorText = av::errorText(AVERROR(ENOMEM));
            ok = ok
                && hook_(*picture, *painted, av_rescale_q(picture->pts, encoder_->time_base, kMicroseconds), errorText)
                && encode(painted.get(), errorText);
        } else {
            ok = encode(picture, errorText);
        }
        if (!ok)
            return false;
        sync_.written();
    }
    if (frame) {
        av_frame_unref(previous_.get());
        av_frame_move_ref(previous_.get(), frame);
    }
    return true;
}

bool TranscodeStream::encode(AVFrame* frame, std::string& errorText)
{
    int result = avcodec_send_frame(encoder_.get(), frame);
    if (result < 0 && result != AVERROR_EOF) {
        errorText = std::string("Error encoding with ") + encoder_->codec->name + ": " + av::errorText(result);
        return false;
    }
    for (;;) {
        result = avcodec_receive_packet(encoder_.get(), packet_.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0) {
            errorText = std::string("Error encoding with ") + encoder_->codec->name + ": " + av::errorText(result);
            return false;
        }
        av_packet_rescale_ts(packet_.get(), encoder_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        if (packet_->pts != AV_NOPTS_VALUE) {
            positionUs_ = std::max(
                positionUs_, av_rescale_q(packet_->pts + packet_->duration, stream_->time_base, kMicroseconds));
        }
        if (!output_.write(packet_.get(), errorText))
            return false;
    }
}

std::string TranscodeStream::toEncoderFormat() const
{
    if (video()) {
        return ",scale=" + std::to_string(encoder_->width) + ":" + std::to_string(encoder_->height)
            + ",format=pix_fmts=" + av_get_pix_fmt_name(encoder_->pix_fmt);
    }
    char layout[128] = {};
    av_channel_layout_describe(&encoder_->ch_layout, layout, sizeof layout);
    return std::string(",aformat=sample_fmts=") + av_get_sample_fmt_name(encoder_->sample_fmt)
        + ":sample_rates=" + std::to_string(encoder_->sample_rate) + ":channel_layouts=" + layout;
}

bool TranscodeStream::endFilters(std::string& errorText)
{
    if (filtersEnded_)
        return true;
    endPushed_ = true;
    const int result = filters_.push(nullptr);
    if (result < 0) {
        errorText = "Error while filtering: " + av::errorText(result);
        return false;
    }
    return drainFilters(errorText);
}

bool TranscodeStream::endInput(std::string& errorText)
{
    if (inputEnded_)
        return true;
    inputEnded_ = true;
    if (done_)
        return true;
    const int result = avcodec_send_packet(decoder_.get(), nullptr);
    if (result >= 0 && !receiveDecoded(errorText))
        return false;
    return endFilters(errorText);
}

bool TranscodeStream::switchInput(const AVStream& input, const StreamTiming& timing, std::string& errorText)
{
    input_ = &input;
    timing_ = timing;
    if (done_)
        return true;
    if (!openDecoder(errorText))
        return false;
    inputEnded_ = filtersEnded_ = endPushed_ = false;
    return configureFilters(
        nullptr, (chain_.empty() ? (video() ? "null" : "anull") : chain_) + toEncoderFormat(), errorText);
}

bool TranscodeStream::finish(std::string& errorText)
{
    if (!endInput(errorText))
        return false;
    done_ = true;
    if (video() ? !deliverVideo(nullptr, errorText) : (chunker_.active() && !encodeChunks(true, errorText)))
        return false;
    return encode(nullptr, errorText);
}

} // namespace tessaly::engine::convert
