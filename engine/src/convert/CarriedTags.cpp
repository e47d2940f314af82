/*
 * Copies descriptive data from an input to an output context: tags, track flags and chapters. Tags
 * already set on the output win over the source's, and tags that would be untrue of the new file
 * are deleted after the copy. Both chapter functions append through newChapter, which hands
 * ownership to the output; after a failure the chapters added so far stay there.
 */
#include "CarriedTags.h"

#include <array>
#include <limits>

namespace tessaly::engine::convert {

void carryFileTags(const AVDictionary* source, AVDictionary** output, bool cut)
{
    av_dict_copy(output, source, AV_DICT_DONT_OVERWRITE);
    static constexpr std::array kSourceFileTags { "creation_time", "company_name", "product_name", "product_version" };
    // A null value deletes the key, also one the output had before the copy.
    for (const char* key : kSourceFileTags)
        av_dict_set(output, key, nullptr, 0);
    if (cut)
        av_dict_set(output, "duration", nullptr, 0);
}

void carryStreamTags(const AVStream& source, AVStream& output, StreamCoding coding)
{
    av_dict_copy(&output.metadata, source.metadata, AV_DICT_DONT_OVERWRITE);
    if (coding == StreamCoding::Encoded)
        av_dict_set(&output.metadata, "encoder", nullptr, 0);
    // Replaces the whole set of flags rather than adding to it.
    output.disposition = source.disposition;
}

namespace {

AVChapter* newChapter(AVFormatContext& output, std::string& errorText)
{
    auto* chapter = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
    // The nofree variant leaves the existing array and count intact when it cannot grow, so just
    // the new chapter has to be freed here.
    if (!chapter
        || av_dynarray_add_nofree(&output.chapters, reinterpret_cast<int*>(&output.nb_chapters), chapter) < 0) {
        av_free(chapter);
        errorText = av::errorText(AVERROR(ENOMEM));
        return nullptr;
    }
    return chapter;
}

} // namespace

bool addPartChapters(const std::vector<PartChapter>& parts, AVFormatContext& output, std::string& errorText)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        AVChapter* chapter = newChapter(output, errorText);
        if (!chapter)
            return false;
        // The count already includes this chapter, so ids start at 1 in an output without chapters
        // and continue after existing ones.
        chapter->id = static_cast<std::int64_t>(output.nb_chapters);
        chapter->time_base = AVRational { 1, 1000000 };
        chapter->start = parts[i].startUs;
        chapter->end = parts[i].endUs;
        if (av_dict_set(&chapter->metadata, "title", parts[i].title.c_str(), 0) < 0) {
            errorText = av::errorText(AVERROR(ENOMEM));
            return false;
        }
    }
    return true;
}

bool carryChapters(const AVFormatContext& input, std::int64_t inputStartUs, std::int64_t windowStartUs,
    std::optional<std::int64_t> windowUs, bool withTitles, AVFormatContext& output, std::string& errorText)
{
    constexpr AVRational kMicroseconds { 1, 1000000 };
    for (unsigned i = 0; i < input.nb_chapters; ++i) {
        const AVChapter& source = *input.chapters[i];
        // Shift and window are converted to the chapter's own units. At 1/1000, an input start of
        // 0.5 s and a window start of 10 s give a shift of 10500, and a 30 s window gives 30000. A
        // chapter from 5000 to 20000 then becomes 0 to 9500.
        const std::int64_t shift = av_rescale_q(inputStartUs + windowStartUs, kMicroseconds, source.time_base);
        // Without a window the limit is the largest value, so neither the skip test nor the cut at
        // the end takes effect.
        const std::int64_t window = windowUs ? av_rescale_q(*windowUs, kMicroseconds, source.time_base)
                                             : std::numeric_limits<std::int64_t>::max();
        if (source.end < shift || source.start - shift >= window)
            continue;
        AVChapter* chapter = newChapter(output, errorText);
        if (!chapter)
            return false;
        chapter->id = source.id;
        chapter->time_base = source.time_base;
        chapter->start = std::max<std::int64_t>(0, source.start - shift);
        chapter->end = std::min(window, source.end - shift);
        if (withTitles && av_dict_copy(&chapter->metadata, source.metadata, 0) < 0) {
            errorText = av::errorText(AVERROR(ENOMEM));
            return false;
        }
    }
    return true;
}

} // namespace tessaly::engine::convert
