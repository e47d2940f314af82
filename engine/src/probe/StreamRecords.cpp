/*
 * Copies what FFmpeg knows about an analysed input into the prober's plain records: one for the
 * file, one for a video stream, one for an audio stream. The functions only read the structures
 * they are given and share no state, so they can be called in any order. Both stream records start
 * with the same common fields and then add their own. Values FFmpeg marks as unset are replaced on
 * the way, so a reader of the records meets -1, 0 or an empty string and not AV_NOPTS_VALUE or a
 * null name.
 */
#include "StreamRecords.h"

#include "av/DisplayRotation.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <cstdlib>
#include <string>

namespace tessaly::engine {

namespace {

// With flags 0 the lookup matches the whole key without regard to case. A missing entry gives an
// empty string.
std::string tag(const AVDictionary* metadata, const char* key)
{
    const AVDictionaryEntry* entry = av_dict_get(metadata, key, nullptr, 0);
    return entry && entry->value ? entry->value : "";
}

std::string firstTag(const AVDictionary* metadata, const char* key, const char* fallbackKey)
{
    std::string value = tag(metadata, key);
    return value.empty() ? tag(metadata, fallbackKey) : value;
}

// The unset marker is tested before rescaling, because scaling it would give a meaningless number.
// A value of 90000 in a 1/90000 time base becomes 1000000.
std::int64_t toMicroseconds(std::int64_t value, AVRational timeBase)
{
    return value == AV_NOPTS_VALUE ? -1 : av_rescale_q(value, timeBase, AV_TIME_BASE_Q);
}

std::int64_t orMinusOne(std::int64_t value)
{
    return value == AV_NOPTS_VALUE ? -1 : value;
}

// The fields video and audio records share.
template <typename StreamInfo> void fillCommonFields(StreamInfo& info, const AVStream& stream)
{
    const AVCodecParameters& codec = *stream.codecpar;
    info.streamIndex = stream.index;
    info.language = tag(stream.metadata, "language");
    info.codecName = avcodec_get_name(codec.codec_id);
    info.startTime = orMinusOne(stream.start_time);
    info.startTimeUs = toMicroseconds(stream.start_time, stream.time_base);
    info.duration = orMinusOne(stream.duration);
    info.durationUs = toMicroseconds(stream.duration, stream.time_base);
    info.bitRateBps = codec.bit_rate;
}

// TB and BT differ from TT and BB in coded against displayed field order, but both fields are
// still there, so they count as interlaced too.
TScanType scanTypeOf(AVFieldOrder order)
{
    switch (order) {
    case AV_FIELD_PROGRESSIVE:
        return TScanType::Progressive;
    case AV_FIELD_TT:
    case AV_FIELD_BB:
    case AV_FIELD_TB:
    case AV_FIELD_BT:
        return TScanType::Interlaced;
    default:
        return TScanType::Unknown;
    }
}

} // namespace

TFileInfo fileInfoOf(const AVFormatContext& input, std::int64_t fileSizeBytes)
{
    TFileInfo info;
    // An unset start becomes 0 here, while the stream records use -1. Container times are already
    // in microseconds and need no rescaling.
    info.startTimeUs = input.start_time == AV_NOPTS_VALUE ? 0 : input.start_time;
    info.durationUs = input.duration == AV_NOPTS_VALUE || input.duration < 0 ? -1 : input.duration;
    info.bitRateBps = input.bit_rate;
    info.fileSizeBytes = fileSizeBytes;
    // atoi stops at the first character that is no digit, so a date "2004-05-01" gives 2004 and a
    // track "3/12" gives 3. A missing tag gives 0.
    info.year = std::atoi(firstTag(input.metadata, "date", "year").c_str());
    info.track = std::atoi(tag(input.metadata, "track").c_str());
    info.title = tag(input.metadata, "title");
    info.author = firstTag(input.metadata, "artist", "author");
    info.album = tag(input.metadata, "album");
    info.genre = tag(input.metadata, "genre");
    info.comment = tag(input.metadata, "comment");
    info.copyright = tag(input.metadata, "copyright");
    return info;
}

TVideoStreamInfo videoInfoOf(const AVStream& stream)
{
    const AVCodecParameters& codec = *stream.codecpar;
    TVideoStreamInfo info;
    fillCommonFields(info, stream);
    info.width = codec.width;
    info.height = codec.height;
    AVRational rate
        = stream.avg_frame_rate.num > 0 && stream.avg_frame_rate.den > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    // 0/1 instead of 0/0 keeps the division in av_q2d defined, and frameRate becomes 0.
    if (rate.num <= 0 || rate.den <= 0)
        rate = AVRational { 0, 1 };
    info.frameRateNum = rate.num;
    info.frameRateDen = rate.den;
    info.frameRate = static_cast<float>(av_q2d(rate));
    AVRational sampleAspect
        = stream.sample_aspect_ratio.num > 0 ? stream.sample_aspect_ratio : codec.sample_aspect_ratio;
    // The record keeps a numerator of 0 for an unknown aspect. Square pixels are assumed
    // afterwards, for the display aspect alone.
    info.sampleAspectRatio = { sampleAspect.num, sampleAspect.den > 0 ? sampleAspect.den : 1 };
    if (sampleAspect.num <= 0 || sampleAspect.den <= 0)
        sampleAspect = AVRational { 1, 1 };
    if (codec.width > 0 && codec.height > 0) {
        AVRational display {};
        // The products are formed in 64 bits so that large sides cannot overflow an int. For 720 x
        // 576 with 16:15 pixels, 11520:8640 reduces to 4:3.
        av_reduce(&display.num, &display.den, static_cast<std::int64_t>(codec.width) * sampleAspect.num,
            static_cast<std::int64_t>(codec.height) * sampleAspect.den, 1024 * 1024);
        info.displayAspectRatio = { display.num, display.den };
        info.displayAspect = static_cast<float>(av_q2d(display));
    }
    // The name is null for a format FFmpeg does not know, and a std::string must not be built from
    // null.
    const char* pixelFormat = av_get_pix_fmt_name(static_cast<AVPixelFormat>(codec.format));
    info.pixelFormat = pixelFormat ? pixelFormat : "";
    info.rotation = av::uprightTurnDegrees(stream);
    info.tilted = av::asksForTilt(stream);
    const bool swapped = av::swapsSides(info.rotation);
    // A stored 1920 x 1080 picture with a quarter turn is shown as 1080 x 1920, while width and
    // height keep the stored sides.
    info.displayWidth = swapped ? codec.height : codec.width;
    info.displayHeight = swapped ? codec.width : codec.height;
    info.scanType = scanTypeOf(codec.field_order);
    return info;
}

TAudioStreamInfo audioInfoOf(const AVStream& stream)
{
    const AVCodecParameters& codec = *stream.codecpar;
    TAudioStreamInfo info;
    fillCommonFields(info, stream);
    info.channels = codec.ch_layout.nb_channels;
    info.sampleRate = codec.sample_rate;
    const char* sampleFormat = av_get_sample_fmt_name(static_cast<AVSampleFormat>(codec.format));
    info.sampleFormat = sampleFormat ? sampleFormat : "";
    return info;
}

} // namespace tessaly::engine
