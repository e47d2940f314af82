#include "ProfilePictureDesigns.h"

#include <array>

namespace tessaly::assets {
namespace {

using enum PictureShape;

const QColor kGraphite { 0x3a, 0x3f, 0x48 };
const QColor kBlack { 0x22, 0x24, 0x28 };
const QColor kSilver { 0xb8, 0xbe, 0xc8 };
const QColor kWhite { 0xe8, 0xea, 0xee };
const QColor kNavy { 0x24, 0x3a, 0x6a };
const QColor kSteel { 0x5a, 0x6b, 0x80 };
const QColor kRed { 0xc0, 0x32, 0x2a };
const QColor kCyan { 0x1e, 0xa3, 0xd4 };
const QColor kYellow { 0xe8, 0xb4, 0x1c };

const std::array kDesigns = {
    // Video containers
    PictureDesign { "MP4", VideoBadge, QColor(0x2f, 0x7d, 0xd1), "MP4 Video", "MP4" },
    PictureDesign { "AVI", VideoBadge, QColor(0xe0, 0x7b, 0x24), "AVI Video", "AVI" },
    PictureDesign { "AVIDIVX", VideoBadge, QColor(0xc8, 0x5a, 0x1a), "AVI DivX", "DIVX" },
    PictureDesign { "MKV", VideoBadge, QColor(0x3c, 0x9a, 0x4a), "MKV Video", "MKV" },
    PictureDesign { "MOV", VideoBadge, QColor(0x7a, 0x4f, 0xc2), "QuickTime", "MOV" },
    PictureDesign { "M4V", VideoBadge, QColor(0x45, 0x55, 0xc8), "M4V Video", "M4V" },
    PictureDesign { "WMV", VideoBadge, QColor(0x16, 0x8f, 0x9a), "WMV Video", "WMV" },
    PictureDesign { "ASF", VideoBadge, QColor(0x4e, 0x6e, 0x8e), "ASF Video", "ASF" },
    PictureDesign { "MPG", VideoBadge, QColor(0xc4, 0x3b, 0x3b), "MPEG-1", "MPG" },
    PictureDesign { "MPG2", VideoBadge, QColor(0xa3, 0x2c, 0x3e), "MPEG-2", "MPG2" },
    PictureDesign { "FLV", VideoBadge, QColor(0xd8, 0x4a, 0x1e), "Flash Video", "FLV" },
    PictureDesign { "SWF", VideoBadge, QColor(0xa8, 0x22, 0x3a), "Flash Movie", "SWF" },
    PictureDesign { "3GP", VideoBadge, QColor(0x6e, 0xa8, 0x1c), "3GP Video", "3GP" },
    PictureDesign { "3GP2", VideoBadge, QColor(0x4f, 0x8a, 0x2a), "3G2 Video", "3G2" },
    PictureDesign { "DV", VideoBadge, QColor(0x50, 0x56, 0x60), "DV Video", "DV" },
    PictureDesign { "RM", VideoBadge, QColor(0x1f, 0x4e, 0x96), "RealMedia", "RM" },
    PictureDesign { "RM10", VideoBadge, QColor(0x2d, 0x3e, 0x80), "RealVideo 1.0", "RV10" },
    PictureDesign { "MP4HEVC", VideoBadge, QColor(0x1f, 0x5f, 0xb0), "MP4 HEVC", "HEVC" },
    PictureDesign { "MKVHEVC", VideoBadge, QColor(0x2c, 0x7a, 0x3a), "MKV HEVC", "HEVC" },
    PictureDesign { "MP4AV1", VideoBadge, QColor(0x1a, 0x6c, 0x9e), "MP4 AV1", "AV1" },
    PictureDesign { "MKVAV1", VideoBadge, QColor(0x2e, 0x86, 0x5e), "MKV AV1", "AV1" },
    PictureDesign { "WEBMVP9", VideoBadge, QColor(0x5a, 0x3e, 0xa8), "WebM VP9", "VP9" },
    PictureDesign { "MP4HEVC10", VideoBadge, QColor(0x17, 0x4a, 0x8c), "HEVC 10-bit", "HEVC10" },
    PictureDesign { "MKVAV110", VideoBadge, QColor(0x24, 0x6e, 0x4c), "AV1 10-bit", "AV1 10" },
    // Audio
    PictureDesign { "MP3", AudioBadge, QColor(0xe8, 0x82, 0x1e), "MP3 Audio", "MP3" },
    PictureDesign { "MP3HQ", AudioBadge, QColor(0xd0, 0x6a, 0x10), "MP3 HQ", "MP3" },
    PictureDesign { "AAC", AudioBadge, QColor(0x8a, 0x4c, 0xc8), "AAC Audio", "AAC" },
    PictureDesign { "M4A", AudioBadge, QColor(0xc2, 0x3f, 0x8e), "M4A Audio", "M4A" },
    PictureDesign { "M4ALOSSLESS", AudioBadge, QColor(0x9a, 0x32, 0x6e), "Apple Lossless", "ALAC" },
    PictureDesign { "AC3", AudioBadge, QColor(0x2a, 0x45, 0x8c), "Dolby AC3", "AC3" },
    PictureDesign { "WAV", AudioBadge, QColor(0x1d, 0x9a, 0x8a), "WAV Audio", "WAV" },
    PictureDesign { "WMA", AudioBadge, QColor(0x2a, 0x7e, 0xc0), "WMA Audio", "WMA" },
    PictureDesign { "OGG", AudioBadge, QColor(0xd0, 0x4e, 0x6e), "Ogg Vorbis", "OGG" },
    PictureDesign { "FLAC", AudioBadge, QColor(0x3e, 0x8e, 0x3e), "FLAC Audio", "FLAC" },
    PictureDesign { "MKA", AudioBadge, QColor(0x2f, 0x80, 0x5e), "MKA Audio", "MKA" },
    PictureDesign { "AIFF", AudioBadge, QColor(0x70, 0x78, 0x88), "AIFF Audio", "AIFF" },
    PictureDesign { "AU", AudioBadge, QColor(0x96, 0x66, 0x3c), "Sun AU", "AU" },
    PictureDesign { "OPUS", AudioBadge, QColor(0x3b, 0x7f, 0xb8), "Opus Audio", "OPUS" },
    PictureDesign { "OGGOPUS", AudioBadge, QColor(0xb0, 0x3e, 0x66), "Ogg Opus", "OPUS" },
    PictureDesign { "M4AHQ", AudioBadge, QColor(0xa8, 0x2f, 0x7a), "M4A HQ", "M4A" },
    // HD
    PictureDesign { "HDMP4720", HdBadge, QColor(0x2f, 0x7d, 0xd1), "MP4 720p", "MP4", "720p" },
    PictureDesign { "HDMP41080", HdBadge, QColor(0x2f, 0x7d, 0xd1), "MP4 1080p", "MP4", "1080p" },
    PictureDesign { "HDAVI720", HdBadge, QColor(0xe0, 0x7b, 0x24), "AVI 720p", "AVI", "720p" },
    PictureDesign { "HDAVI1080", HdBadge, QColor(0xe0, 0x7b, 0x24), "AVI 1080p", "AVI", "1080p" },
    PictureDesign { "HDMKV720", HdBadge, QColor(0x3c, 0x9a, 0x4a), "MKV 720p", "MKV", "720p" },
    PictureDesign { "HDMKV1080", HdBadge, QColor(0x3c, 0x9a, 0x4a), "MKV 1080p", "MKV", "1080p" },
    PictureDesign { "HDMOV720", HdBadge, QColor(0x7a, 0x4f, 0xc2), "MOV 720p", "MOV", "720p" },
    PictureDesign { "HDMOV1080", HdBadge, QColor(0x7a, 0x4f, 0xc2), "MOV 1080p", "MOV", "1080p" },
    PictureDesign { "HDMPG720", HdBadge, QColor(0xc4, 0x3b, 0x3b), "MPG 720p", "MPG", "720p" },
    PictureDesign { "HDMPG1080", HdBadge, QColor(0xc4, 0x3b, 0x3b), "MPG 1080p", "MPG", "1080p" },
    PictureDesign { "HDTS720", HdBadge, QColor(0x1d, 0x9a, 0x8a), "TS 720p", "TS", "720p" },
    PictureDesign { "HDTS1080", HdBadge, QColor(0x1d, 0x9a, 0x8a), "TS 1080p", "TS", "1080p" },
    PictureDesign { "HDWMV720", HdBadge, QColor(0x16, 0x8f, 0x9a), "WMV 720p", "WMV", "720p" },
    PictureDesign { "HDWMV1080", HdBadge, QColor(0x16, 0x8f, 0x9a), "WMV 1080p", "WMV", "1080p" },
    PictureDesign { "HDMP42160", HdBadge, QColor(0x1f, 0x5f, 0xb0), "MP4 2160p", "HEVC", "2160p" },
    PictureDesign { "SMARTTV4K", FlatTv, kBlack, "Smart TV 4K", "", "4K" },
    PictureDesign { "SMARTTV1080", FlatTv, kGraphite, "Smart TV 1080p", "", "1080p" },
    // Discs
    PictureDesign { "DVDPAL", Disc, QColor(0x9a, 0xa8, 0xc8), "DVD PAL", "DVD", "PAL" },
    PictureDesign { "DVDNTSC", Disc, QColor(0x9a, 0xa8, 0xc8), "DVD NTSC", "DVD", "NTSC" },
    PictureDesign { "VOBPAL", Disc, QColor(0x8c, 0x9c, 0xbe), "VOB PAL", "VOB", "PAL" },
    PictureDesign { "VOBNTSC", Disc, QColor(0x8c, 0x9c, 0xbe), "VOB NTSC", "VOB", "NTSC" },
    PictureDesign { "VCDPAL", Disc, QColor(0xc8, 0xb8, 0x9a), "VCD PAL", "VCD", "PAL" },
    PictureDesign { "VCDNTSC", Disc, QColor(0xc8, 0xb8, 0x9a), "VCD NTSC", "VCD", "NTSC" },
    PictureDesign { "SVCDPAL", Disc, QColor(0xbe, 0xa8, 0x86), "SVCD PAL", "SVCD", "PAL" },
    PictureDesign { "SVCDNTSC", Disc, QColor(0xbe, 0xa8, 0x86), "SVCD NTSC", "SVCD", "NTSC" },
    // Web
    PictureDesign { "YOUTUBE", WebBadge, QColor(0xd4, 0x2a, 0x2a), "YouTube", "YouTube" },
    PictureDesign { "YOUTUBEHD", WebBadge, QColor(0xb8, 0x1e, 0x1e), "YouTube HD", "YouTube" },
    PictureDesign { "WEBMVP8", WebBadge, QColor(0x4a, 0x3e, 0x98), "WebM VP8", "WebM" },
    PictureDesign { "FACEBOOK", WebBadge, QColor(0x3b, 0x5b, 0x9a), "Facebook", "Facebook" },
    PictureDesign { "MYSPACE", WebBadge, QColor(0x33, 0x3a, 0x48), "MySpace", "MySpace" },
    PictureDesign { "YAHOO", WebBadge, QColor(0x6a, 0x2c, 0x9e), "Yahoo! Video", "Yahoo!" },
    PictureDesign { "YOUTUBE1080", WebBadge, QColor(0xc8, 0x22, 0x22), "YouTube 1080p", "YouTube", "1080p" },
    PictureDesign { "YOUTUBE4K", WebBadge, QColor(0x9e, 0x16, 0x16), "YouTube 4K", "YouTube", "4K" },
    PictureDesign { "VERTICAL", VerticalBadge, QColor(0xd0, 0x2c, 0x74), "Vertical 9:16", "Shorts" },
    PictureDesign { "MESSAGING", MessageBadge, QColor(0x1f, 0x9a, 0x5a), "Messaging", "Messages", "16 MB" },
    // Apple
    PictureDesign { "APPLETV", TvBox, kSilver, "Apple TV" },
    PictureDesign { "APPLETV2", TvBox, kBlack, "Apple TV 2" },
    PictureDesign { "NEWAPPLETV", TvBox, kBlack, "Apple TV 3", "", "1080p" },
    PictureDesign { "IPAD", Tablet, kBlack, "iPad" },
    PictureDesign { "IPAD2", Tablet, kBlack, "iPad 2" },
    PictureDesign { "NEWIPAD", Tablet, kWhite, "New iPad" },
    PictureDesign { "IPAD4", Tablet, kBlack, "iPad 4" },
    PictureDesign { "IPADMINI", Tablet, kWhite, "iPad mini" },
    PictureDesign { "IPHONE3GS", Phone, kBlack, "iPhone 3GS" },
    PictureDesign { "IPHONE4", Phone, kBlack, "iPhone 4" },
    PictureDesign { "IPHONE4S", Phone, kWhite, "iPhone 4S" },
    PictureDesign { "IPHONE5", Phone, kGraphite, "iPhone 5" },
    PictureDesign { "IPODCLASSIC", WheelPlayer, kSilver, "iPod classic" },
    PictureDesign { "IPODNANO", WheelPlayer, QColor(0x3c, 0x8c, 0xd8), "iPod nano" },
    PictureDesign { "ITOUCH3", Phone, kBlack, "iPod touch 3" },
    PictureDesign { "ITOUCH4", Phone, kWhite, "iPod touch 4" },
    PictureDesign { "ITOUCH5", Phone, QColor(0xd8, 0x4a, 0x5a), "iPod touch 5" },
    PictureDesign { "IPHONE15HEVC", IslandPhone, QColor(0xe6, 0xb8, 0xc4), "iPhone 15 HEVC", "", "HEVC" },
    PictureDesign { "IPHONE15", IslandPhone, QColor(0x9a, 0xb4, 0xcc), "iPhone 15 H.264", "", "H.264" },
    PictureDesign { "IPAD10HEVC", SlimTablet, kSilver, "iPad 10 HEVC", "", "HEVC" },
    PictureDesign { "IPAD10", SlimTablet, QColor(0x5a, 0x8c, 0xc8), "iPad 10 H.264", "", "H.264" },
    PictureDesign { "APPLETV4KHEVC", StreamBox, kBlack, "Apple TV 4K", "", "HEVC" },
    PictureDesign { "APPLETV4K", StreamBox, kGraphite, "Apple TV H.264", "", "H.264" },
    // Samsung
    PictureDesign { "GALAXYS", Android, kBlack, "Galaxy S" },
    PictureDesign { "GALAXYS2", Android, kGraphite, "Galaxy S II" },
    PictureDesign { "GALAXYS3", Android, QColor(0x2e, 0x5c, 0x9a), "Galaxy S III" },
    PictureDesign { "GALAXYS4", Android, kWhite, "Galaxy S4" },
    PictureDesign { "GALAXYNOTE", Android, kNavy, "Galaxy Note" },
    PictureDesign { "GALAXYTAB", Tablet, kGraphite, "Galaxy Tab" },
    PictureDesign { "CAPTIVATE", Android, kBlack, "Captivate" },
    PictureDesign { "EPIC4G", KeyboardPhone, kBlack, "Epic 4G" },
    PictureDesign { "FASCINSTE", Android, kGraphite, "Fascinate" },
    PictureDesign { "MESMERIZE", Android, kSteel, "Mesmerize" },
    PictureDesign { "MOMENT", KeyboardPhone, kGraphite, "Moment" },
    PictureDesign { "INTERCEPT", KeyboardPhone, kSteel, "Intercept" },
    PictureDesign { "I7500", Android, kBlack, "i7500" },
    PictureDesign { "SPICA", Android, kGraphite, "Spica" },
    PictureDesign { "GALAXYS24HEVC", PunchHolePhone, QColor(0x8a, 0x78, 0xb8), "Galaxy S24 HEVC", "", "HEVC" },
    PictureDesign { "GALAXYS24", PunchHolePhone, kGraphite, "Galaxy S24 H.264", "", "H.264" },
    PictureDesign { "GALAXYTABS9HEVC", SlimTablet, kGraphite, "Tab S9 HEVC", "", "HEVC" },
    PictureDesign { "GALAXYTABS9", SlimTablet, QColor(0xd8, 0xcc, 0xb4), "Tab S9 H.264", "", "H.264" },
    // HTC
    PictureDesign { "DESIRE", Android, QColor(0x6a, 0x58, 0x48), "Desire" },
    PictureDesign { "DROID", KeyboardPhone, kBlack, "Incredible" },
    PictureDesign { "EVO4G", Android, kBlack, "EVO 4G" },
    PictureDesign { "FLYER", Tablet, kSilver, "Flyer" },
    PictureDesign { "HTCARIA", Android, kGraphite, "Aria" },
    PictureDesign { "HTCONE", Android, kSilver, "HTC One" },
    PictureDesign { "NEXUS", Android, QColor(0x58, 0x50, 0x4a), "Nexus One" },
    PictureDesign { "SENSATION", Android, kGraphite, "Sensation" },
    PictureDesign { "VIVID", Android, kBlack, "Vivid" },
    PictureDesign { "WILDFIRE", Android, kWhite, "Wildfire" },
    PictureDesign { "PIXEL8HEVC", PunchHolePhone, QColor(0x9c, 0xd4, 0xbc), "Pixel 8 HEVC", "", "HEVC" },
    PictureDesign { "PIXEL8", PunchHolePhone, kBlack, "Pixel 8 H.264", "", "H.264" },
    // Blackberry
    PictureDesign { "BOLD", KeyboardPhone, kBlack, "Bold" },
    PictureDesign { "CURVE", KeyboardPhone, kGraphite, "Curve" },
    PictureDesign { "PLAYBOOK", Tablet, kBlack, "PlayBook" },
    PictureDesign { "STORM", Android, kBlack, "Storm" },
    PictureDesign { "TORCH", KeyboardPhone, kBlack, "Torch" },
    PictureDesign { "TOUR", KeyboardPhone, kSteel, "Tour" },
    // Nokia
    PictureDesign { "N8", Android, QColor(0x2a, 0x8a, 0xc0), "N8" },
    PictureDesign { "N9", Android, kCyan, "N9" },
    PictureDesign { "N900", KeyboardPhone, kGraphite, "N900" },
    PictureDesign { "N97", KeyboardPhone, kBlack, "N97" },
    PictureDesign { "N98", Android, kSteel, "N98" },
    PictureDesign { "E7", KeyboardPhone, kSilver, "E7" },
    PictureDesign { "E63", KeyboardPhone, kRed, "E63" },
    PictureDesign { "E72", KeyboardPhone, kGraphite, "E72" },
    PictureDesign { "X3", SlimPlayer, kRed, "X3" },
    PictureDesign { "X6", Android, kWhite, "X6" },
    PictureDesign { "INOKIA5530", Android, QColor(0x3a, 0x6c, 0xb8), "5530 XM" },
    PictureDesign { "SNOKIA5230", Android, kBlack, "5230" },
    PictureDesign { "XMNOKIA5800", Android, kRed, "5800 XM" },
    // Sony
    PictureDesign { "PSP", Handheld, kBlack, "PSP" },
    PictureDesign { "PSPH264", Handheld, kBlack, "PSP H.264" },
    PictureDesign { "PSVITA", Handheld, kGraphite, "PS Vita" },
    PictureDesign { "PS3", Console, kBlack, "PS3" },
    PictureDesign { "WALKMAN", SlimPlayer, QColor(0xc8, 0x3a, 0x6a), "Walkman" },
    PictureDesign { "VIVAZ", Android, QColor(0x6a, 0x5a, 0x9a), "Vivaz" },
    PictureDesign { "XPERIAX10", Android, kSilver, "Xperia X10" },
    PictureDesign { "XPERIAX8", Android, kBlack, "Xperia X8" },
    PictureDesign { "PS5", TowerConsole, kWhite, "PS5", "", "4K" },
    PictureDesign { "PS4", Console, kBlack, "PS4" },
    // Microsoft
    PictureDesign { "XBOX", Console, kWhite, "Xbox 360" },
    PictureDesign { "ZUNE", SlimPlayer, kGraphite, "Zune" },
    PictureDesign { "LUMIA900", Android, kCyan, "Lumia 900" },
    PictureDesign { "LUMIA920", Android, kYellow, "Lumia 920" },
    PictureDesign { "SURFACEARM", Convertible, QColor(0x3a, 0x8a, 0xd0), "Surface RT" },
    PictureDesign { "SURFACEX86", Convertible, kGraphite, "Surface Pro" },
    PictureDesign { "XBOXSERIES", TowerConsole, kBlack, "Xbox Series", "", "4K" },
    PictureDesign { "XBOXONE", Console, kBlack, "Xbox One" },
};

} // namespace

std::span<const PictureDesign> profilePictureDesigns()
{
    return kDesigns;
}

} // namespace tessaly::assets
