#include "ShippedCatalog.h"

#include "PictureFormats.h"
#include "ShippedProfile.h"

#include <algorithm>
#include <cmath>

namespace tessaly::assets {
namespace {

// The picture format of a device or web profile: 8-bit 4:2:0 and the H.264
// profile and level its players take at its size (the option builder raises
// the level for a larger size chosen in the panel). Older phones and small
// players decode Baseline up to standard definition, the 720p devices Main,
// the Full HD ones and the web services High.
tessaly::PictureFormat pictureFormatOf(const ShippedProfile& profile)
{
    const std::int64_t area = std::int64_t { profile.video.width } * profile.video.height;
    if (profile.tenBit)
        return tessaly::PictureFormat::Deep10;
    if (profile.video.width <= 0)
        return tessaly::PictureFormat::Standard;
    if (profile.category == Web) {
        if (area <= 640 * 480)
            return tessaly::PictureFormat::H264High30;
        return area <= 1280 * 720 ? tessaly::PictureFormat::H264High31 : tessaly::PictureFormat::H264High40;
    }
    if (profile.category < Apple)
        return tessaly::PictureFormat::Standard;
    if (area <= 640 * 480)
        return tessaly::PictureFormat::H264Baseline30;
    return area <= 1280 * 720 ? tessaly::PictureFormat::H264Main31 : tessaly::PictureFormat::H264High40;
}

TFormat toFormat(const ShippedProfile& profile, std::int32_t id)
{
    TFormat format;
    format.Id = id;
    format.Extension = profile.extension;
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
    format.Video_Bitrate = std::int64_t { video.bitRateKbps } * 1000;
    // The file keeps thousandths of a frame per second.
    format.Frame_Rate = static_cast<double>(std::llround(video.framesPerSecond * 1000)) / 1000;

    const AudioPart& audio = profile.audio;
    format.AudioBitrates = audio.bitRates;
    format.SampleRates = audio.sampleRates;
    format.ChannelList = audio.channels;
    format.AudioEnclist = audio.encoders;
    format.Sample_Rate = audio.sampleRateHz;
    format.Audio_Bitrate = std::llround(audio.bitRateKbps * 1000);
    format.Channels = audio.channelCount;

    const auto firstEntry = [](std::string_view list) { return std::string(list.substr(0, list.find(','))); };
    format.AudioEncoder = firstEntry(audio.encoders);
    format.VideoEncoder = firstEntry(video.encoders);
    format.Norm = profile.norm;
    format.Formate = static_cast<std::int32_t>(pictureFormatOf(profile));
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
