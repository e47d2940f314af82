#pragma once
// The authored form of a shipped output profile, from which format.dat is
// written. Choice lists are comma-separated texts exactly as the settings
// panel shows them; the preselected encoders are the first entries of the
// encoder lists, so a default is always one of its list's choices.

#include <span>
#include <string_view>

namespace tessaly::assets {

enum Category : int {
    Video = 1,
    Audio = 2,
    HD = 3,
    DvdVcd = 4,
    Web = 5,
    Apple = 6,
    Samsung = 7,
    HTC = 8,
    Blackberry = 9,
    Nokia = 10,
    Sony = 11,
    Microsoft = 12,
};

// Everything about the picture. An audio profile leaves it empty (width 0).
struct VideoPart {
    std::string_view resolutions; // "Smart Fit" first when width is -1
    std::string_view frameRates;
    std::string_view bitRates;
    std::string_view encoders;
    int width = 0; // -1 keeps the source size, 0 means no video
    int height = 0;
    int bitRateKbps = 0;
    double framesPerSecond = 0.0;
};

struct AudioPart {
    std::string_view bitRates;
    std::string_view sampleRates;
    std::string_view channels;
    std::string_view encoders;
    int sampleRateHz = 0;
    double bitRateKbps = 0.0; // 12.2 for the narrow-band phone targets
    int channelCount = 0;
};

struct ShippedProfile {
    std::string_view extension;
    std::string_view icon;
    Category category;
    // English, marked for the translation tools: the windows show them in
    // the user's language, the catalog file and the command line keep them.
    std::string_view name;
    std::string_view description;
    VideoPart video;
    AudioPart audio;
    int norm = 0; // 0 Auto, 1 Pal, 2 Ntsc
    bool tenBit = false; // 10-bit 4:2:0 pictures (HEVC and AV1)
};

// The tables, one per group of categories.
std::span<const ShippedProfile> formatProfiles(); // Video, Audio, HD, DVD/VCD, Web
std::span<const ShippedProfile> deviceProfiles(); // Apple ... Microsoft

} // namespace tessaly::assets
