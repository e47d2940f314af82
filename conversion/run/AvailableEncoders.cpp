#include "AvailableEncoders.h"

#include "EncoderCheck.h"

#include <sstream>
#include <string>

namespace tessaly::run {
namespace {

bool Available(const std::string& entry, MediaKind kind, const TFormat& profile, const MediaLookup& media)
{
    const std::string encoder = EngineEncoderName(entry);
    if (encoder.empty())
        return true;
    const EncoderFit fit = media.CheckEncoder("output" + profile.Extension, encoder, kind);
    return fit != EncoderFit::Missing && fit != EncoderFit::OtherKind;
}

void KeepAvailable(
    std::string& list, std::string& preselected, MediaKind kind, const TFormat& profile, const MediaLookup& media)
{
    std::stringstream entries(list);
    std::string kept;
    bool preselectedKept = preselected.empty();
    for (std::string entry; std::getline(entries, entry, ',');) {
        if (!Available(entry, kind, profile, media))
            continue;
        kept += (kept.empty() ? "" : ",") + entry;
        preselectedKept = preselectedKept || entry == preselected;
    }
    list = kept;
    if (!preselectedKept)
        preselected = kept.substr(0, kept.find(','));
}

} // namespace

void KeepAvailableEncoders(std::vector<TFormat>& catalog, const MediaLookup& media)
{
    for (TFormat& profile : catalog) {
        KeepAvailable(profile.VideoEnclist, profile.VideoEncoder, MediaKind::Video, profile, media);
        KeepAvailable(profile.AudioEnclist, profile.AudioEncoder, MediaKind::Audio, profile, media);
    }
}

} // namespace tessaly::run
