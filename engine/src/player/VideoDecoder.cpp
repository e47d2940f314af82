#include "VideoDecoder.h"

#include <utility>

namespace tessaly::engine::player {

namespace {

constexpr std::int64_t kFallbackFrameDurationUs = 40'000;

std::int64_t frameDurationUs(const AVStream& stream)
{
    const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        return kFallbackFrameDurationUs;
    return av_rescale_q(1, av_inv_q(rate), AVRational { 1, 1'000'000 });
}

// The duration the decoder gives the picture, in the stream's time base.
std::int64_t pictureDuration(const AVFrame& frame)
{
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 30, 100)
    return frame.duration;
#else
    return frame.pkt_duration;
#endif
}

} // namespace

VideoDecoder::VideoDecoder(av::CodecContextPtr codec, const AVStream& stream, std::int64_t startUs,
    PacketQueue& packets, FrameQueue& frames, PlaybackSync& sync)
    : StreamDecoder(std::move(codec), stream, startUs, packets, sync)
    , frameDurationUs_(frameDurationUs(stream))
    , frames_(frames)
{
}

void VideoDecoder::startSerial(int serial)
{
    avcodec_flush_buffers(codec_.get());
    targetUs_ = sync_.seekTarget(serial);
    nextPtsUs_ = targetUs_ == kNoSeekTarget ? 0 : targetUs_;
    passedAny_ = false;
    lastSkipped_ = {};
}

void VideoDecoder::beforeSending(const AVPacket* packet)
{
    // On the way from the key frame to a seek target, pictures that no
    // other picture refers to and that end before the target need not be
    // decoded at all: the seek lands sooner, and the picture shown is the
    // same.
    bool beforeTarget = false;
    if (packet && targetUs_ != kNoSeekTarget && packet->pts != AV_NOPTS_VALUE && packet->duration > 0)
        beforeTarget = streamTimeUs(packet->pts + packet->duration, timeBase_, startUs_) <= targetUs_;
    codec_->skip_frame = beforeTarget ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
}

void VideoDecoder::receiveFrames(int serial)
{
    for (;;) {
        av::FramePtr frame = av::makeFrame();
        if (!frame || avcodec_receive_frame(codec_.get(), frame.get()) < 0)
            return;
        VideoFrame decoded;
        decoded.ptsUs = frame->best_effort_timestamp != AV_NOPTS_VALUE
            ? streamTimeUs(frame->best_effort_timestamp, timeBase_, startUs_)
            : nextPtsUs_;
        const std::int64_t duration = pictureDuration(*frame);
        decoded.durationUs = duration > 0 ? streamTimeUs(duration, timeBase_, 0) : frameDurationUs_;
        decoded.frame = std::move(frame);
        nextPtsUs_ = decoded.ptsUs + decoded.durationUs;
        if (targetUs_ != kNoSeekTarget && decoded.ptsUs + decoded.durationUs <= targetUs_) {
            lastSkipped_ = std::move(decoded);
            continue;
        }
        passedAny_ = true;
        // Dropped when a newer seek has flushed the queue meanwhile.
        frames_.push(std::move(decoded), serial);
    }
}

void VideoDecoder::finishSerial(int serial)
{
    if (!passedAny_ && lastSkipped_.frame)
        frames_.push(std::move(lastSkipped_), serial);
    lastSkipped_ = {};
    sync_.markVideoDrained(serial);
}

} // namespace tessaly::engine::player
