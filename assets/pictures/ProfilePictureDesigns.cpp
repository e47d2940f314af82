/*
 * Holds the fixed table that says how each profile's picture looks, and hands it out as a
 * read-only view. A row joins a name with a shape, a main colour and up to two short texts;
 * nothing is drawn here. Colours shared by several devices are named constants above the table,
 * while format, disc and web badges carry their colours in their rows. To add a picture of an
 * existing shape, one more row is enough, since the table's length and the view follow from the
 * rows.
 */
#include "ProfilePictureDesigns.h"

#include <array>

namespace tessaly::assets {
namespace {

using enum PictureShape;

// These casing colours are used by the device rows, so changing one recolours every device that
// names it. They must stay above the table, because objects in one source file are initialised in
// the order they are written and the table copies them. In places the choice of colour also
// separates related rows: the two smart TV rows use kBlack and kGraphite, besides their different
// second texts.
const QColor kGraphite { 0x3a, 0x3f, 0x48 };
// Not pure black on purpose of the gradients: QColor's lighter multiplies the brightness, and zero
// would stay zero. With a highest component of 0x28, which is 40, fillGlossy gets 54 at the top
// and about 28 at the bottom, so a casing in this colour still shows its shading.
const QColor kBlack { 0x22, 0x24, 0x28 };
const QColor kSilver { 0xb8, 0xbe, 0xc8 };
// Kept below full white so that a gradient has room above it. The highest component is 0xee, or
// 238; lighter(135) would make it 321, which Qt caps at 255 while taking away saturation, so the
// top edge of a glossy shape turns pure white and the middle stays slightly grey.
const QColor kWhite { 0xe8, 0xea, 0xee };
const QColor kNavy { 0x24, 0x3a, 0x6a };
// A bluish grey between kGraphite and kSilver in brightness, for devices that would otherwise look
// the same as a graphite neighbour of the same shape, as with FASCINSTE and MESMERIZE.
const QColor kSteel { 0x5a, 0x6b, 0x80 };
const QColor kRed { 0xc0, 0x32, 0x2a };
const QColor kCyan { 0x1e, 0xa3, 0xd4 };
// The strong colours from kRed to here serve few rows, and this one serves a single row, so they
// can be tuned with little effect elsewhere.
const QColor kYellow { 0xe8, 0xb4, 0x1c };

// Fields go by position: name, shape, colour, first text, second text. A device without a first
// text still needs the empty string before its second one, as in the row for PS5, while trailing
// texts may be left out. The array's type and length are deduced from the rows, so each must spell
// out PictureDesign. Names are unique, but looks need not be: IPAD, IPAD2 and IPAD4 are equal
// apart from the name. The HD rows for MP4, AVI, MKV, MOV, MPG and WMV repeat the colours of the
// plain formats, so change such colours together.
const std::array kDesigns = {
    // Video containers
    PictureDesign { "MP4", VideoBadge, QColor(0x2f, 0x7d, 0xd1), "MP4" },
    PictureDesign { "AVI", VideoBadge, QColor(0xe0, 0x7b, 0x24), "AVI" },
    PictureDesign { "AVIDIVX", VideoBadge, QColor(0xc8, 0x5a, 0x1a), "DIVX" },
    PictureDesign { "MKV", VideoBadge, QColor(0x3c, 0x9a, 0x4a), "MKV" },
    PictureDesign { "MOV", VideoBadge, QColor(0x7a, 0x4f, 0xc2), "MOV" },
    PictureDesign { "M4V", VideoBadge, QColor(0x45, 0x55, 0xc8), "M4V" },
    PictureDesign { "WMV", VideoBadge, QColor(0x16, 0x8f, 0x9a), "WMV" },
    PictureDesign { "ASF", VideoBadge, QColor(0x4e, 0x6e, 0x8e), "ASF" },
    PictureDesign { "MPG", VideoBadge, QColor(0xc4, 0x3b, 0x3b), "MPG" },
    PictureDesign { "MPG2", VideoBadge, QColor(0xa3, 0x2c, 0x3e), "MPG2" },
    PictureDesign { "FLV", VideoBadge, QColor(0xd8, 0x4a, 0x1e), "FLV" },
    PictureDesign { "SWF", VideoBadge, QColor(0xa8, 0x22, 0x3a), "SWF" },
    PictureDesign { "3GP", VideoBadge, QColor(0x6e, 0xa8, 0x1c), "3GP" },
    PictureDesign { "3GP2", VideoBadge, QColor(0x4f, 0x8a, 0x2a), "3G2" },
    PictureDesign { "DV", VideoBadge, QColor(0x50, 0x56, 0x60), "DV" },
    PictureDesign { "RM", VideoBadge, QColor(0x1f, 0x4e, 0x96), "RM" },
    PictureDesign { "RM10", VideoBadge, QColor(0x2d, 0x3e, 0x80), "RV10" },
    PictureDesign { "MP4HEVC", VideoBadge, QColor(0x1f, 0x5f, 0xb0), "HEVC" },
    PictureDesign { "MKVHEVC", VideoBadge, QColor(0x2c, 0x7a, 0x3a), "HEVC" },
    PictureDesign { "MP4AV1", VideoBadge, QColor(0x1a, 0x6c, 0x9e), "AV1" },
    PictureDesign { "MKVAV1", VideoBadge, QColor(0x2e, 0x86, 0x5e), "AV1" },
    PictureDesign { "WEBMVP9", VideoBadge, QColor(0x5a, 0x3e, 0xa8), "VP9" },
    PictureDesign { "MP4HEVC10", VideoBadge, QColor(0x17, 0x4a, 0x8c), "HEVC10" },
    PictureDesign { "MKVAV110", VideoBadge, QColor(0x24, 0x6e, 0x4c), "AV1 10" },
    // Audio
    PictureDesign { "MP3", AudioBadge, QColor(0xe8, 0x82, 0x1e), "MP3" },
    PictureDesign { "MP3HQ", AudioBadge, QColor(0xd0, 0x6a, 0x10), "MP3" },
    PictureDesign { "AAC", AudioBadge, QColor(0x8a, 0x4c, 0xc8), "AAC" },
    PictureDesign { "M4A", AudioBadge, QColor(0xc2, 0x3f, 0x8e), "M4A" },
    PictureDesign { "M4ALOSSLESS", AudioBadge, QColor(0x9a, 0x32, 0x6e), "ALAC" },
    PictureDesign { "AC3", AudioBadge, QColor(0x2a, 0x45, 0x8c), "AC3" },
    PictureDesign { "WAV", AudioBadge, QColor(0x1d, 0x9a, 0x8a), "WAV" },
    PictureDesign { "WMA", AudioBadge, QColor(0x2a, 0x7e, 0xc0), "WMA" },
    PictureDesign { "OGG", AudioBadge, QColor(0xd0, 0x4e, 0x6e), "OGG" },
    PictureDesign { "FLAC", AudioBadge, QColor(0x3e, 0x8e, 0x3e), "FLAC" },
    PictureDesign { "MKA", AudioBadge, QColor(0x2f, 0x80, 0x5e), "MKA" },
    PictureDesign { "AIFF", AudioBadge, QColor(0x70, 0x78, 0x88), "AIFF" },
    PictureDesign { "AU", AudioBadge, QColor(0x96, 0x66, 0x3c), "AU" },
    PictureDesign { "OPUS", AudioBadge, QColor(0x3b, 0x7f, 0xb8), "OPUS" },
    PictureDesign { "OGGOPUS", AudioBadge, QColor(0xb0, 0x3e, 0x66), "OPUS" },
    PictureDesign { "M4AHQ", AudioBadge, QColor(0xa8, 0x2f, 0x7a), "M4A" },
    // HD
    PictureDesign { "HDMP4720", HdBadge, QColor(0x2f, 0x7d, 0xd1), "MP4", "720p" },
    PictureDesign { "HDMP41080", HdBadge, QColor(0x2f, 0x7d, 0xd1), "MP4", "1080p" },
    PictureDesign { "HDAVI720", HdBadge, QColor(0xe0, 0x7b, 0x24), "AVI", "720p" },
    PictureDesign { "HDAVI1080", HdBadge, QColor(0xe0, 0x7b, 0x24), "AVI", "1080p" },
    PictureDesign { "HDMKV720", HdBadge, QColor(0x3c, 0x9a, 0x4a), "MKV", "720p" },
    PictureDesign { "HDMKV1080", HdBadge, QColor(0x3c, 0x9a, 0x4a), "MKV", "1080p" },
    PictureDesign { "HDMOV720", HdBadge, QColor(0x7a, 0x4f, 0xc2), "MOV", "720p" },
    PictureDesign { "HDMOV1080", HdBadge, QColor(0x7a, 0x4f, 0xc2), "MOV", "1080p" },
    PictureDesign { "HDMPG720", HdBadge, QColor(0xc4, 0x3b, 0x3b), "MPG", "720p" },
    PictureDesign { "HDMPG1080", HdBadge, QColor(0xc4, 0x3b, 0x3b), "MPG", "1080p" },
    PictureDesign { "HDTS720", HdBadge, QColor(0x1d, 0x9a, 0x8a), "TS", "720p" },
    PictureDesign { "HDTS1080", HdBadge, QColor(0x1d, 0x9a, 0x8a), "TS", "1080p" },
    PictureDesign { "HDWMV720", HdBadge, QColor(0x16, 0x8f, 0x9a), "WMV", "720p" },
    PictureDesign { "HDWMV1080", HdBadge, QColor(0x16, 0x8f, 0x9a), "WMV", "1080p" },
    PictureDesign { "HDMP42160", HdBadge, QColor(0x1f, 0x5f, 0xb0), "HEVC", "2160p" },
    PictureDesign { "SMARTTV4K", FlatTv, kBlack, "", "4K" },
    PictureDesign { "SMARTTV1080", FlatTv, kGraphite, "", "1080p" },
    // Discs
    PictureDesign { "DVDPAL", Disc, QColor(0x9a, 0xa8, 0xc8), "DVD", "PAL" },
    PictureDesign { "DVDNTSC", Disc, QColor(0x9a, 0xa8, 0xc8), "DVD", "NTSC" },
    PictureDesign { "VOBPAL", Disc, QColor(0x8c, 0x9c, 0xbe), "VOB", "PAL" },
    PictureDesign { "VOBNTSC", Disc, QColor(0x8c, 0x9c, 0xbe), "VOB", "NTSC" },
    PictureDesign { "VCDPAL", Disc, QColor(0xc8, 0xb8, 0x9a), "VCD", "PAL" },
    PictureDesign { "VCDNTSC", Disc, QColor(0xc8, 0xb8, 0x9a), "VCD", "NTSC" },
    PictureDesign { "SVCDPAL", Disc, QColor(0xbe, 0xa8, 0x86), "SVCD", "PAL" },
    PictureDesign { "SVCDNTSC", Disc, QColor(0xbe, 0xa8, 0x86), "SVCD", "NTSC" },
    // Web
    PictureDesign { "YOUTUBE", WebBadge, QColor(0xd4, 0x2a, 0x2a), "YouTube" },
    PictureDesign { "YOUTUBEHD", WebBadge, QColor(0xb8, 0x1e, 0x1e), "YouTube" },
    PictureDesign { "WEBMVP8", WebBadge, QColor(0x4a, 0x3e, 0x98), "WebM" },
    PictureDesign { "FACEBOOK", WebBadge, QColor(0x3b, 0x5b, 0x9a), "Facebook" },
    PictureDesign { "MYSPACE", WebBadge, QColor(0x33, 0x3a, 0x48), "MySpace" },
    PictureDesign { "YAHOO", WebBadge, QColor(0x6a, 0x2c, 0x9e), "Yahoo!" },
    PictureDesign { "YOUTUBE1080", WebBadge, QColor(0xc8, 0x22, 0x22), "YouTube", "1080p" },
    PictureDesign { "YOUTUBE4K", WebBadge, QColor(0x9e, 0x16, 0x16), "YouTube", "4K" },
    PictureDesign { "VERTICAL", VerticalBadge, QColor(0xd0, 0x2c, 0x74), "Shorts" },
    PictureDesign { "MESSAGING", MessageBadge, QColor(0x1f, 0x9a, 0x5a), "Messages", "16 MB" },
    // Apple
    PictureDesign { "APPLETV", TvBox, kSilver },
    PictureDesign { "APPLETV2", TvBox, kBlack },
    PictureDesign { "NEWAPPLETV", TvBox, kBlack, "", "1080p" },
    PictureDesign { "IPAD", Tablet, kBlack },
    PictureDesign { "IPAD2", Tablet, kBlack },
    PictureDesign { "NEWIPAD", Tablet, kWhite },
    PictureDesign { "IPAD4", Tablet, kBlack },
    PictureDesign { "IPADMINI", Tablet, kWhite },
    PictureDesign { "IPHONE3GS", Phone, kBlack },
    PictureDesign { "IPHONE4", Phone, kBlack },
    PictureDesign { "IPHONE4S", Phone, kWhite },
    PictureDesign { "IPHONE5", Phone, kGraphite },
    PictureDesign { "IPODCLASSIC", WheelPlayer, kSilver },
    PictureDesign { "IPODNANO", WheelPlayer, QColor(0x3c, 0x8c, 0xd8) },
    PictureDesign { "ITOUCH3", Phone, kBlack },
    PictureDesign { "ITOUCH4", Phone, kWhite },
    PictureDesign { "ITOUCH5", Phone, QColor(0xd8, 0x4a, 0x5a) },
    PictureDesign { "IPHONE15HEVC", IslandPhone, QColor(0xe6, 0xb8, 0xc4), "", "HEVC" },
    PictureDesign { "IPHONE15", IslandPhone, QColor(0x9a, 0xb4, 0xcc), "", "H.264" },
    PictureDesign { "IPAD10HEVC", SlimTablet, kSilver, "", "HEVC" },
    PictureDesign { "IPAD10", SlimTablet, QColor(0x5a, 0x8c, 0xc8), "", "H.264" },
    PictureDesign { "APPLETV4KHEVC", StreamBox, kBlack, "", "HEVC" },
    PictureDesign { "APPLETV4K", StreamBox, kGraphite, "", "H.264" },
    // Samsung
    PictureDesign { "GALAXYS", Android, kBlack },
    PictureDesign { "GALAXYS2", Android, kGraphite },
    PictureDesign { "GALAXYS3", Android, QColor(0x2e, 0x5c, 0x9a) },
    PictureDesign { "GALAXYS4", Android, kWhite },
    PictureDesign { "GALAXYNOTE", Android, kNavy },
    PictureDesign { "GALAXYTAB", Tablet, kGraphite },
    PictureDesign { "CAPTIVATE", Android, kBlack },
    PictureDesign { "EPIC4G", KeyboardPhone, kBlack },
    PictureDesign { "FASCINSTE", Android, kGraphite },
    PictureDesign { "MESMERIZE", Android, kSteel },
    PictureDesign { "MOMENT", KeyboardPhone, kGraphite },
    PictureDesign { "INTERCEPT", KeyboardPhone, kSteel },
    PictureDesign { "I7500", Android, kBlack },
    PictureDesign { "SPICA", Android, kGraphite },
    PictureDesign { "GALAXYS24HEVC", PunchHolePhone, QColor(0x8a, 0x78, 0xb8), "", "HEVC" },
    PictureDesign { "GALAXYS24", PunchHolePhone, kGraphite, "", "H.264" },
    PictureDesign { "GALAXYTABS9HEVC", SlimTablet, kGraphite, "", "HEVC" },
    PictureDesign { "GALAXYTABS9", SlimTablet, QColor(0xd8, 0xcc, 0xb4), "", "H.264" },
    // HTC
    PictureDesign { "DESIRE", Android, QColor(0x6a, 0x58, 0x48) },
    PictureDesign { "DROID", KeyboardPhone, kBlack },
    PictureDesign { "EVO4G", Android, kBlack },
    PictureDesign { "FLYER", Tablet, kSilver },
    PictureDesign { "HTCARIA", Android, kGraphite },
    PictureDesign { "HTCONE", Android, kSilver },
    PictureDesign { "NEXUS", Android, QColor(0x58, 0x50, 0x4a) },
    PictureDesign { "SENSATION", Android, kGraphite },
    PictureDesign { "VIVID", Android, kBlack },
    PictureDesign { "WILDFIRE", Android, kWhite },
    PictureDesign { "PIXEL8HEVC", PunchHolePhone, QColor(0x9c, 0xd4, 0xbc), "", "HEVC" },
    PictureDesign { "PIXEL8", PunchHolePhone, kBlack, "", "H.264" },
    // Blackberry
    PictureDesign { "BOLD", KeyboardPhone, kBlack },
    PictureDesign { "CURVE", KeyboardPhone, kGraphite },
    PictureDesign { "PLAYBOOK", Tablet, kBlack },
    PictureDesign { "STORM", Android, kBlack },
    PictureDesign { "TORCH", KeyboardPhone, kBlack },
    PictureDesign { "TOUR", KeyboardPhone, kSteel },
    // Nokia
    PictureDesign { "N8", Android, QColor(0x2a, 0x8a, 0xc0) },
    PictureDesign { "N9", Android, kCyan },
    PictureDesign { "N900", KeyboardPhone, kGraphite },
    PictureDesign { "N97", KeyboardPhone, kBlack },
    PictureDesign { "N98", Android, kSteel },
    PictureDesign { "E7", KeyboardPhone, kSilver },
    PictureDesign { "E63", KeyboardPhone, kRed },
    PictureDesign { "E72", KeyboardPhone, kGraphite },
    PictureDesign { "X3", SlimPlayer, kRed },
    PictureDesign { "X6", Android, kWhite },
    PictureDesign { "INOKIA5530", Android, QColor(0x3a, 0x6c, 0xb8) },
    PictureDesign { "SNOKIA5230", Android, kBlack },
    PictureDesign { "XMNOKIA5800", Android, kRed },
    // Sony
    PictureDesign { "PSP", Handheld, kBlack },
    PictureDesign { "PSPH264", Handheld, kBlack },
    PictureDesign { "PSVITA", Handheld, kGraphite },
    PictureDesign { "PS3", Console, kBlack },
    PictureDesign { "WALKMAN", SlimPlayer, QColor(0xc8, 0x3a, 0x6a) },
    PictureDesign { "VIVAZ", Android, QColor(0x6a, 0x5a, 0x9a) },
    PictureDesign { "XPERIAX10", Android, kSilver },
    PictureDesign { "XPERIAX8", Android, kBlack },
    PictureDesign { "PS5", TowerConsole, kWhite, "", "4K" },
    PictureDesign { "PS4", Console, kBlack },
    // Microsoft
    PictureDesign { "XBOX", Console, kWhite },
    PictureDesign { "ZUNE", SlimPlayer, kGraphite },
    PictureDesign { "LUMIA900", Android, kCyan },
    PictureDesign { "LUMIA920", Android, kYellow },
    PictureDesign { "SURFACEARM", Convertible, QColor(0x3a, 0x8a, 0xd0) },
    PictureDesign { "SURFACEX86", Convertible, kGraphite },
    PictureDesign { "XBOXSERIES", TowerConsole, kBlack, "", "4K" },
    PictureDesign { "XBOXONE", Console, kBlack },
};

} // namespace

// Returns a view and not a copy. The table has static storage, so the view and references to its
// rows stay valid until the program ends, and callers have nothing to free. Rows come in the order
// they are written, grouped by kind and maker, and not sorted by name; finding one by name
// therefore takes a scan or an index built by the caller.
std::span<const PictureDesign> profilePictureDesigns()
{
    // The array converts to a span that carries its own length, so no count has to be kept in step
    // when rows are added or removed. The elements are const, which means callers can read the
    // designs but not alter them for others.
    return kDesigns;
}

} // namespace tessaly::assets
