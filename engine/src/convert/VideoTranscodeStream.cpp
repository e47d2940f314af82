#include "VideoTranscodeStream.h"

#include "EncoderSetup.h"
#include "av/DisplayRotation.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cmath>

namespace tessaly::engine::convert {

namespace {

constexpr AVRational kMicroseconds { 1, 1000000 };
// The longest a picture is repeated for, in seconds of output.
constexpr double kMaxHoldSeconds = 5.0;

// How long the packet a frame was decoded from lasts, in the input's time
// base. libavutil 57.30 moved it to AVFrame.duration.
std::int64_t packetDuration(const AVFrame& frame)
{
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 30, 100)
    return frame.duration;
#else
    return frame.pkt_duration;
#endif
}

// Drops what an earlier picture left on a reused frame, so that copying a
// picture's properties onto it gives what it gives on a new frame.
void clearProperties(AVFrame& frame)
{
    while (frame.nb_side_data > 0)
        av_frame_remove_side_data(&frame, frame.side_data[0]->type);
    av_dict_free(&frame.metadata);
}

} // namespace

VideoTranscodeStream::VideoTranscodeStream(
    const AVStream& input, OutputFile& output, const StreamTiming& timing, const VideoTiming& videoTiming)
    : TranscodeStream(input, output, timing)
    , sync_(videoTiming.sync)
    , upright_(videoTiming.upright)
{
    source_.frameRate = videoTiming.sourceRate;
}

void VideoTranscodeStream::takeSourceFormat(const AVCodecContext& decoder)
{
    source_.width = decoder.width;
    source_.height = decoder.height;
    source_.pixelFormat = decoder.pix_fmt;
    source_.sampleAspect = input().sample_aspect_ratio.num ? input().sample_aspect_ratio : decoder.sample_aspect_ratio;
    source_.timeBase = input().time_base;
}

// As the ffmpeg program turns a picture upright before anything else, the
// user's crop, pad and scale work on the picture as it is shown.
std::string VideoTranscodeStream::settingsChain() const
{
    const std::string upright = upright_ ? av::uprightFilters(av::uprightTurnDegrees(input())) : std::string();
    const std::string chain = videoChain(settings(), timing(), codec());
    if (upright.empty())
        return chain;
    return chain.empty() ? upright : upright + "," + chain;
}

std::string VideoTranscodeStream::toEncoderFormat() const
{
    return "scale=" + std::to_string(encoder_->width) + ":" + std::to_string(encoder_->height)
        + ",format=pix_fmts=" + av_get_pix_fmt_name(encoder_->pix_fmt);
}

bool VideoTranscodeStream::configureGraph(const AVFrame* frame, const std::string& chain, std::string& errorText)
{
    if (frame) {
        source_.width = frame->width;
        source_.height = frame->height;
        source_.pixelFormat = static_cast<AVPixelFormat>(frame->format);
    }
    return filters_.configureVideo(source_, chain, filterThreads(), errorText);
}

bool VideoTranscodeStream::matchesFilterInput(const AVFrame& frame) const
{
    return frame.width == source_.width && frame.height == source_.height && frame.format == source_.pixelFormat;
}

bool VideoTranscodeStream::openEncoder(const AVCodec& encoder, bool globalHeader, std::string& errorText)
{
    const std::optional<Rational>& rate = settings().frameRate;
    const AVRational outputRate = rate ? AVRational { rate->num, rate->den } : AVRational { 0, 1 };
    // The stream is added once the encoder is open: it takes the next index.
    encoder_ = openVideoEncoder(encoder, *filters_.sink(), settings(), outputRate, globalHeader, passLog_,
        outputStreamCount(), errorText, failure_);
    if (!encoder_)
        return false;
    if (timing().durationUs)
        endPts_ = av_rescale_q(*timing().durationUs, kMicroseconds, encoder_->time_base);
    const double ticksPerSecond = 1 / av_q2d(encoder_->time_base);
    sync_.setHoldLimit(static_cast<int>(std::clamp(ticksPerSecond * kMaxHoldSeconds, 1.0, 1e6)));
    return true;
}

void VideoTranscodeStream::describeOutput(AVStream& stream) const
{
    stream.avg_frame_rate = encoder_->framerate;
    stream.sample_aspect_ratio = encoder_->sample_aspect_ratio;
    // Pictures left as stored keep the source's word on how to show them,
    // as with the ffmpeg program; turned upright, they need none.
    if (!upright_)
        av::copyDisplayMatrix(input(), stream);
}

// How many encoder ticks a picture lasts, reckoned as the ffmpeg program
// does: from the frame rate the filters report, capped at one tick, and
// from the packet's own duration when no filters of the user's are in the
// way.
double VideoTranscodeStream::tickDuration(const AVFrame* frame) const
{
    const double tick = av_q2d(encoder_->time_base);
    double duration = 0;
    const AVRational rate = av_buffersink_get_frame_rate(filters_.sink());
    if (rate.num > 0 && rate.den > 0)
        duration = 1 / (av_q2d(rate) * tick);
    if (input().start_time != AV_NOPTS_VALUE)
        duration = std::min(duration, 1 / (av_q2d(encoder_->framerate) * tick));
    if (settings().videoFilter.empty() && frame) {
        const long packetTicks
            = std::lrint(static_cast<double>(packetDuration(*frame)) * av_q2d(input().time_base) / tick);
        if (packetTicks > 0)
            duration = static_cast<double>(packetTicks);
    }
    return duration;
}

bool VideoTranscodeStream::deliverPicture(AVFrame* frame, std::string& errorText)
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
        if (i == plan.repeatPrevious)
            sync_.skip(plan.skipBeforeNew);
        AVFrame* picture = i < plan.repeatPrevious && previous_->buf[0] ? previous_.get() : frame;
        if (!picture)
            break;
        if (endPts_ && sync_.nextPts() >= *endPts_) {
            reachEnd();
            break;
        }
        picture->pts = sync_.nextPts();
        // A picture type left by the decoder would force key frames.
        picture->pict_type = AV_PICTURE_TYPE_NONE;
        if (!(painter_ ? encodePainted(*picture, errorText) : encode(picture, errorText)))
            return false;
        sync_.written();
    }
    if (plan.frames <= plan.repeatPrevious)
        sync_.skip(plan.skipBeforeNew);
    if (frame) {
        av_frame_unref(previous_.get());
        av_frame_move_ref(previous_.get(), frame);
    }
    return true;
}

bool VideoTranscodeStream::encodePainted(AVFrame& picture, std::string& errorText)
{
    av::FramePtr canvas = std::move(spareCanvas_);
    if (!canvas)
        canvas = av::makeFrame();
    if (!canvas || !preparePainted(picture, *canvas, errorText))
        return false;
    av::FramePtr painted;
    if (painter_->busy()) {
        painted = painter_->collect(errorText);
        if (!painted)
            return false;
    }
    const std::int64_t timeUs = av_rescale_q(picture.pts, encoder_->time_base, kMicroseconds);
    if (!painter_->start(picture, std::move(canvas), timeUs, errorText))
        return false;
    if (!painted)
        return true;
    const bool encoded = encode(painted.get(), errorText);
    spareCanvas_ = std::move(painted);
    return encoded;
}

bool VideoTranscodeStream::encodeLastPainted(std::string& errorText)
{
    if (!painter_ || !painter_->busy())
        return true;
    av::FramePtr painted = painter_->collect(errorText);
    if (!painted)
        return false;
    const bool encoded = encode(painted.get(), errorText);
    spareCanvas_ = std::move(painted);
    return encoded;
}

// The hook paints into a picture of its own: the same picture may be
// written again as a repeat. Its buffers are reused once the encoder has
// let go of them; an encoder that still holds the last one gets new ones.
bool VideoTranscodeStream::preparePainted(const AVFrame& picture, AVFrame& painted, std::string& errorText)
{
    const bool reusable = painted.buf[0] && av_frame_is_writable(&painted) && painted.format == picture.format
        && painted.width == picture.width && painted.height == picture.height;
    if (reusable) {
        clearProperties(painted);
    } else {
        av_frame_unref(&painted);
        painted.format = picture.format;
        painted.width = picture.width;
        painted.height = picture.height;
    }
    if ((!reusable && av_frame_get_buffer(&painted, 0) < 0) || av_frame_copy_props(&painted, &picture) < 0) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return false;
    }
    return true;
}

} // namespace tessaly::engine::convert
