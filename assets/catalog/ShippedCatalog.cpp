/*
 * Flattens the two authored profile tables into the catalog's records. shippedCatalog gathers
 * pointers to the profiles of both tables, sorts them by category, and hands each to toFormat with
 * its one-based position as id. Because ids follow the sort, adding a profile to an early category
 * renumbers those after it.
 */
#include "ShippedCatalog.h"

#include "ShippedProfile.h"

#include <algorithm>
#include <cmath>

namespace tessaly::assets {
namespace {

TFormat toFormat(const ShippedProfile& profile, std::int32_t id)
{
    TFormat format;
    format.Id = id;
    format.Extension = profile.extension;
    // Drops the first character, so ".mp4" gives "mp4"; substr throws if the extension is empty.
    format.Extra = profile.extension.substr(1); // the container's short name, for readers of the file
    format.Icon = profile.icon;
    format.categoryid = profile.category;
    format.Name = profile.name;
    format.Description = profile.description;

    const VideoPart& video = profile.video;
    format.Resolutions = video.resolutions;
    format.FrameRates = video.frameRates;
    format.VideoBitrates = video.bitRates;
    format.VideoEnclist = video.encoders;
    format.Width = video.width;
    format.Height = video.height;
    // Widened before the multiplication so that a large bit rate doesn't overflow int; 2500 kbps
    // becomes 2500000.
    format.Video_Bitrate = std::int64_t { video.bitRateKbps } * 1000;
    // The file keeps thousandths of a frame per second.
    format.Frame_Rate = static_cast<double>(std::llround(video.framesPerSecond * 1000)) / 1000;

    const AudioPart& audio = profile.audio;
    format.AudioBitrates = audio.bitRates;
    format.SampleRates = audio.sampleRates;
    format.ChannelList = audio.channels;
    format.AudioEnclist = audio.encoders;
    format.Sample_Rate = audio.sampleRateHz;
    // Rounded, not cut, because 12.2 has no exact double; it still gives 12200.
    format.Audio_Bitrate = std::llround(audio.bitRateKbps * 1000);
    format.Channels = audio.channelCount;

    // Without a comma, find returns npos and the whole list is taken; an empty list gives an empty
    // encoder.
    const auto firstEntry = [](std::string_view list) { return std::string(list.substr(0, list.find(','))); };
    format.AudioEncoder = firstEntry(audio.encoders);
    format.VideoEncoder = firstEntry(video.encoders);
    format.Norm = profile.norm;
    return format;
}

} // namespace

std::vector<TFormat> shippedCatalog()
{
    std::vector<const ShippedProfile*> ordered;
    for (const auto table : { formatProfiles(), deviceProfiles() }) {
        for (const ShippedProfile& profile : table)
            ordered.push_back(&profile);
    }
    // The sort has to be stable to keep the authored order inside a category.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const ShippedProfile* a, const ShippedProfile* b) { return a->category < b->category; });

    std::vector<TFormat> catalog;
    catalog.reserve(ordered.size());
    for (const ShippedProfile* profile : ordered)
        catalog.push_back(toFormat(*profile, static_cast<std::int32_t>(catalog.size() + 1)));
    return catalog;
}

} // namespace tessaly::assets
