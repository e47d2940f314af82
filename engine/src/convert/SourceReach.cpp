/*
 * Measures how far an input's packets reach and decides whether that falls short of an expected
 * end. Each packet noted can only push the reached point forward, and all times are microseconds
 * counted from the input's start. The format context is held by reference and must outlive the
 * object that does the noting.
 */
#include "SourceReach.h"

#include <algorithm>

namespace tessaly::engine::convert {

namespace {

constexpr AVRational kMicroseconds { 1, 1000000 };
constexpr std::int64_t kLeastShortfallUs = 500000;
constexpr std::int64_t kLeastShortfallPercent = 5;

} // namespace

std::optional<std::int64_t> statedLengthUs(const AVFormatContext& format)
{
    if (format.duration_estimation_method != AVFMT_DURATION_FROM_STREAM || format.duration == AV_NOPTS_VALUE
        || format.duration <= 0)
        return std::nullopt;
    return format.duration;
}

SourceReach::SourceReach(const AVFormatContext& format)
    : format_(format)
    , startUs_(format.start_time != AV_NOPTS_VALUE ? format.start_time : 0)
{
    for (unsigned k = 0; k < format.nb_streams; ++k) {
        const AVMediaType type = format.streams[k]->codecpar->codec_type;
        hasPictureOrSound_ = hasPictureOrSound_ || type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO;
    }
}

void SourceReach::note(const AVPacket& packet)
{
    if (packet.stream_index < 0 || static_cast<unsigned>(packet.stream_index) >= format_.nb_streams)
        return;
    const AVStream& stream = *format_.streams[packet.stream_index];
    // A cover picture carries the time of the file's start, not of its data.
    if (stream.disposition & AV_DISPOSITION_ATTACHED_PIC)
        return;
    const AVMediaType type = stream.codecpar->codec_type;
    if (hasPictureOrSound_ && type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO)
        return;
    const std::int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (time == AV_NOPTS_VALUE)
        return;
    // With a time base of 1/90000, pts 90000 and duration 3000 end at 1033333 us; a start time of
    // 500000 leaves 533333.
    const std::int64_t endUs
        = av_rescale_q(time + std::max<std::int64_t>(packet.duration, 0), stream.time_base, kMicroseconds) - startUs_;
    // Packets arrive in decoding order, so a later one may end earlier.
    reachedUs_ = std::max(reachedUs_, endUs);
}

bool endedShort(std::int64_t fromUs, std::int64_t reachedUs, std::int64_t expectedEndUs)
{
    const std::int64_t shortfallUs = expectedEndUs - reachedUs;
    const std::int64_t spanUs = expectedEndUs - fromUs;
    // Both limits must be passed. Of a 60 s span, 4 s missing counts as short (400 > 300, in
    // millions), but 3 s is exactly 5 % and does not. Below a span of 10 s the half second is the
    // stricter limit.
    return spanUs > 0 && shortfallUs > kLeastShortfallUs && shortfallUs * 100 > spanUs * kLeastShortfallPercent;
}

} // namespace tessaly::engine::convert
