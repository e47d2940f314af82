#include "CopyStream.h"

#include <cstring>

namespace tessaly::engine::convert {

namespace {

constexpr AVRational kMicroseconds { 1, 1000000 };

} // namespace

CopyStream::CopyStream(const AVStream& input, OutputFile& output, const StreamTiming& timing)
    : input_(&input)
    , output_(output)
    , timing_(timing)
{
}

bool CopyStream::setUp(std::string& errorText)
{
    stream_ = output_.addStream(errorText);
    if (!stream_)
        return false;
    const int result = avcodec_parameters_copy(stream_->codecpar, input_->codecpar);
    if (result < 0) {
        errorText = av::errorText(result);
        return false;
    }
    // Keep the source's codec tag only where the container knows it for
    // this codec; otherwise the muxer picks its own.
    const AVOutputFormat* format = output_.format();
    unsigned int tag = 0;
    const unsigned int sourceTag = input_->codecpar->codec_tag;
    const AVCodecID codec = input_->codecpar->codec_id;
    if (!format->codec_tag || av_codec_get_id(format->codec_tag, sourceTag) == codec
        || !av_codec_get_tag2(format->codec_tag, codec, &tag))
        stream_->codecpar->codec_tag = sourceTag;
    else
        stream_->codecpar->codec_tag = 0;
    // The block size some demuxers report for MP3 and AC-3 is not a fixed
    // sample size: kept, it would make AVI count bytes in place of frames.
    const int blockAlign = stream_->codecpar->block_align;
    const bool frameSizedBlocks = codec == AV_CODEC_ID_AC3
        || (codec == AV_CODEC_ID_MP3 && (blockAlign == 1 || blockAlign == 576 || blockAlign == 1152));
    if (frameSizedBlocks)
        stream_->codecpar->block_align = 0;
    stream_->time_base = input_->time_base;
    stream_->sample_aspect_ratio = input_->sample_aspect_ratio;
    stream_->avg_frame_rate = input_->avg_frame_rate;
    stream_->r_frame_rate = input_->r_frame_rate;
    return copySideData(errorText);
}

// As the ffmpeg program: a copied stream keeps what its container said
// about it, the display matrix of a turned phone video first of all.
bool CopyStream::copySideData(std::string& errorText)
{
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 30, 100)
    // The stream's parameters carry it, and were copied with them.
    (void)errorText;
    return true;
#else
    for (int i = 0; i < input_->nb_side_data; ++i) {
        const AVPacketSideData& data = input_->side_data[i];
        std::uint8_t* copy = av_stream_new_side_data(stream_, data.type, data.size);
        if (!copy) {
            errorText = av::errorText(AVERROR(ENOMEM));
            return false;
        }
        std::memcpy(copy, data.data, data.size);
    }
    return true;
#endif
}

bool CopyStream::switchInput(const AVStream& input, const StreamTiming& timing, std::string& errorText)
{
    const AVCodecParameters& was = *input_->codecpar;
    const AVCodecParameters& is = *input.codecpar;
    if (is.codec_id != was.codec_id || is.width != was.width || is.height != was.height
        || is.sample_rate != was.sample_rate || is.ch_layout.nb_channels != was.ch_layout.nb_channels) {
        errorText = std::string("The inputs cannot be joined without re-encoding: ") + avcodec_get_name(is.codec_id)
            + " does not match " + avcodec_get_name(was.codec_id) + " in its parameters";
        return false;
    }
    input_ = &input;
    timing_ = timing;
    started_ = false;
    done_ = false;
    return true;
}

bool CopyStream::send(const AVPacket& packet, std::string& errorText)
{
    if (done_)
        return true;
    const std::int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (time == AV_NOPTS_VALUE && !started_)
        return true;
    const AVRational inputBase = input_->time_base;
    if (!started_) {
        // The copy begins with a key frame inside the window, as a decoder
        // cannot start anywhere else.
        const bool key = (packet.flags & AV_PKT_FLAG_KEY) != 0;
        if (!key
            || av_rescale_q(time, inputBase, kMicroseconds) - timing_.inputOffsetUs
                < std::max(timing_.keepFromUs, timing_.startUs))
            return true;
        started_ = true;
    }
    const std::int64_t decodeTime = packet.dts != AV_NOPTS_VALUE ? packet.dts : time;
    if (timing_.durationUs && decodeTime != AV_NOPTS_VALUE
        && av_rescale_q(decodeTime, inputBase, kMicroseconds) - timing_.inputOffsetUs - timing_.startUs
            >= *timing_.durationUs) {
        done_ = true;
        return true;
    }
    int result = av_packet_ref(packet_.get(), &packet);
    if (result < 0) {
        errorText = av::errorText(result);
        return false;
    }
    // Moved in the output's time base, which may hold the window start
    // exactly where the input's cannot.
    av_packet_rescale_ts(packet_.get(), inputBase, stream_->time_base);
    const std::int64_t shift = av_rescale_q(timing_.inputOffsetUs + timing_.startUs, kMicroseconds, stream_->time_base);
    if (packet_->pts != AV_NOPTS_VALUE)
        packet_->pts -= shift;
    // Containers that store no decode times (Matroska) leave the first
    // ones of a stream open; where a joined input begins they follow on
    // from the last one written.
    if (packet_->dts == AV_NOPTS_VALUE && lastDts_ != AV_NOPTS_VALUE)
        packet_->dts = lastDts_ + 1 + shift;
    if (packet_->dts != AV_NOPTS_VALUE) {
        packet_->dts -= shift;
        // Where two joined inputs meet, the next one's first decode times
        // may reach back before the last one written.
        if (lastDts_ != AV_NOPTS_VALUE && packet_->dts <= lastDts_)
            packet_->dts = lastDts_ + 1;
        if (packet_->pts != AV_NOPTS_VALUE && packet_->pts < packet_->dts)
            packet_->pts = packet_->dts;
        lastDts_ = packet_->dts;
    }
    if (packet_->pts != AV_NOPTS_VALUE) {
        const std::int64_t endUs = av_rescale_q(packet_->pts + packet_->duration, stream_->time_base, kMicroseconds);
        positionUs_ = std::max(positionUs_, endUs);
    }
    packet_->stream_index = stream_->index;
    packet_->pos = -1;
    return output_.write(packet_.get(), errorText);
}

} // namespace tessaly::engine::convert
