/*
 * Merges source tags into the output without replacing existing entries, then removes those that
 * no longer hold for it.
 */
#include "CarriedTags.h"

#include <array>

namespace tessaly::engine::convert {

void carryFileTags(const AVDictionary* source, AVDictionary** output, bool cut)
{
    av_dict_copy(output, source, AV_DICT_DONT_OVERWRITE);
    static constexpr std::array kSourceFileTags { "creation_time", "company_name", "product_name", "product_version" };
    // A null value deletes the key, even one the output had before the copy, so a replacement must
    // be set after this call.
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
    output.disposition = source.disposition;
}

} // namespace tessaly::engine::convert
