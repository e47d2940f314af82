/*
 * Turns the streams of an opened input into a list of plain records, in the container's order.
 * streamListOf() fills one entry per stream from its codec parameters, tags and disposition, with
 * the helpers supplying kind and tag texts. Nothing is decoded, so the values are those the
 * container analysis found.
 */
#include "StreamListing.h"

#include <string>

namespace tessaly::engine {

namespace {

// A missing tag and an empty one both come back as an empty string.
std::string tag(const AVDictionary* metadata, const char* key)
{
    const AVDictionaryEntry* entry = av_dict_get(metadata, key, nullptr, 0);
    return entry && entry->value ? entry->value : "";
}

StreamKind kindOf(AVMediaType type)
{
    switch (type) {
    case AVMEDIA_TYPE_VIDEO:
        return StreamKind::Video;
    case AVMEDIA_TYPE_AUDIO:
        return StreamKind::Audio;
    case AVMEDIA_TYPE_SUBTITLE:
        return StreamKind::Subtitle;
    case AVMEDIA_TYPE_ATTACHMENT:
        return StreamKind::Attachment;
    // Takes in data streams and unknown types, so a stream of an odd type is still listed.
    default:
        return StreamKind::Data;
    }
}

} // namespace

TStreamList streamListOf(const AVFormatContext& input)
{
    TStreamList list;
    // An unknown file start counts as 0, which leaves the stream times below unshifted.
    const std::int64_t fileStartUs = input.start_time == AV_NOPTS_VALUE ? 0 : input.start_time;
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        const AVStream& stream = *input.streams[i];
        const AVCodecParameters& codec = *stream.codecpar;
        TStreamEntry entry;
        entry.kind = kindOf(codec.codec_type);
        entry.streamIndex = stream.index;
        entry.codecName = avcodec_get_name(codec.codec_id);
        entry.language = tag(stream.metadata, "language");
        entry.title = tag(stream.metadata, "title");
        entry.isDefault = (stream.disposition & AV_DISPOSITION_DEFAULT) != 0;
        entry.isForced = (stream.disposition & AV_DISPOSITION_FORCED) != 0;
        const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec.codec_id);
        // The descriptor is null for a codec the library does not know; the entry then counts as
        // not bitmap.
        entry.isBitmapSubtitle = descriptor && (descriptor->props & AV_CODEC_PROP_BITMAP_SUB);
        // Start times are relative to the file: with a file start of 1400000, a stream starting at
        // 135000 in 1/90000 is at 1500000, so startUs is 100000. Without a start time the entry
        // keeps its default.
        if (stream.start_time != AV_NOPTS_VALUE)
            entry.startUs = av_rescale_q(stream.start_time, stream.time_base, AV_TIME_BASE_Q) - fileStartUs;
        entry.channels = codec.ch_layout.nb_channels;
        entry.sampleRate = codec.sample_rate;
        entry.width = codec.width;
        entry.height = codec.height;
        // Cover art is a picture, not a video track.
        if (entry.kind == StreamKind::Video && (stream.disposition & AV_DISPOSITION_ATTACHED_PIC))
            entry.kind = StreamKind::Attachment;
        list.streams.push_back(entry);
    }
    list.chapterCount = static_cast<int>(input.nb_chapters);
    return list;
}

} // namespace tessaly::engine
