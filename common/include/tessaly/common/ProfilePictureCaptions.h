/*
 * Pairs each picture name with the English text painted under it, in one table built at compile
 * time, and finds a caption by searching that table from the top. A caller passes the picture name
 * and gets back a view of the text stored in the table, or an empty view when no entry has that
 * name. Nothing is allocated or changed at run time, so there is no set-up call to make first, and
 * lookups from several threads share no mutable state. Translation is left to the caller: the
 * lookup itself hands out English only.
 */
#pragma once
// The caption under each shipped profile picture. The picture generator
// draws the pictures without it; the windows that show a picture paint its
// caption in the user's language. Captions that carry words are marked for
// translation under "TileCaptions"; the others are names (of a format, a
// device or a service) that read the same in every language.

#include "tessaly/common/Translatable.h"

#include <array>
#include <string_view>

namespace tessaly::assets {

// A plain aggregate, filled by position: the picture name comes first and the caption second. Both
// are string views, so swapping the two in an entry, or reordering the fields here, still compiles
// and only shows up as failed lookups. The views own no text. They must refer to storage that
// outlives the table, which the string literals used below do because they last as long as the
// program.
struct ProfilePictureCaption {
    // The lookup key, not text for the user, so it is matched exactly and can differ from what is
    // painted: "DROID" is captioned "Incredible" and "3GP2" is captioned "3G2 Video". The same
    // name forms the file name in profilePicturePath, where "MP4" gives
    // "pictures/profiles/MP4.png". A spelling changed here alone, even one that looks odd such as
    // "FASCINSTE", no longer matches callers that still use the former name.
    std::string_view picture; // the Icon of format.dat
    // For a marked caption this English text is also what a translation is looked up by, together
    // with the "TileCaptions" context. Rewording it therefore means the translations need the new
    // wording too, or windows fall back to English. It is never empty in the table, which lets an
    // empty lookup result mean that the picture has no entry.
    std::string_view caption; // English
};

// The element type and the length are both deduced from the initializers, so an entry can be added
// or removed without adjusting a count. That deduction is why every entry spells out
// ProfilePictureCaption: a bare braced pair has no type to deduce from. Being inline, the table is
// one object shared by all sources that include this header. The group headings are for readers
// only, since the lookup does not see them, and an entry may move between groups as long as its
// name stays unique. A new caption made of ordinary words needs the marker around its literal to
// be found for translation, while a pure name goes in bare.
inline constexpr std::array kProfilePictureCaptions = {
    // Video containers
    ProfilePictureCaption { "MP4", TESSALY_TR_NOOP("TileCaptions", "MP4 Video") },
    ProfilePictureCaption { "AVI", TESSALY_TR_NOOP("TileCaptions", "AVI Video") },
    ProfilePictureCaption { "AVIDIVX", "AVI DivX" },
    ProfilePictureCaption { "MKV", TESSALY_TR_NOOP("TileCaptions", "MKV Video") },
    ProfilePictureCaption { "MOV", "QuickTime" },
    ProfilePictureCaption { "M4V", TESSALY_TR_NOOP("TileCaptions", "M4V Video") },
    ProfilePictureCaption { "WMV", TESSALY_TR_NOOP("TileCaptions", "WMV Video") },
    ProfilePictureCaption { "ASF", TESSALY_TR_NOOP("TileCaptions", "ASF Video") },
    ProfilePictureCaption { "MPG", "MPEG-1" },
    ProfilePictureCaption { "MPG2", "MPEG-2" },
    ProfilePictureCaption { "FLV", TESSALY_TR_NOOP("TileCaptions", "Flash Video") },
    ProfilePictureCaption { "SWF", TESSALY_TR_NOOP("TileCaptions", "Flash Movie") },
    ProfilePictureCaption { "3GP", TESSALY_TR_NOOP("TileCaptions", "3GP Video") },
    ProfilePictureCaption { "3GP2", TESSALY_TR_NOOP("TileCaptions", "3G2 Video") },
    ProfilePictureCaption { "DV", TESSALY_TR_NOOP("TileCaptions", "DV Video") },
    ProfilePictureCaption { "RM", "RealMedia" },
    ProfilePictureCaption { "RM10", "RealVideo 1.0" },
    ProfilePictureCaption { "MP4HEVC", "MP4 HEVC" },
    ProfilePictureCaption { "MKVHEVC", "MKV HEVC" },
    ProfilePictureCaption { "MP4AV1", "MP4 AV1" },
    ProfilePictureCaption { "MKVAV1", "MKV AV1" },
    ProfilePictureCaption { "WEBMVP9", "WebM VP9" },
    ProfilePictureCaption { "MP4HEVC10", "HEVC 10-bit" },
    ProfilePictureCaption { "MKVAV110", "AV1 10-bit" },
    // Audio
    ProfilePictureCaption { "MP3", TESSALY_TR_NOOP("TileCaptions", "MP3 Audio") },
    ProfilePictureCaption { "MP3HQ", "MP3 HQ" },
    ProfilePictureCaption { "AAC", TESSALY_TR_NOOP("TileCaptions", "AAC Audio") },
    ProfilePictureCaption { "M4A", TESSALY_TR_NOOP("TileCaptions", "M4A Audio") },
    ProfilePictureCaption { "M4ALOSSLESS", "Apple Lossless" },
    ProfilePictureCaption { "AC3", "Dolby AC3" },
    ProfilePictureCaption { "WAV", TESSALY_TR_NOOP("TileCaptions", "WAV Audio") },
    ProfilePictureCaption { "WMA", TESSALY_TR_NOOP("TileCaptions", "WMA Audio") },
    ProfilePictureCaption { "OGG", "Ogg Vorbis" },
    ProfilePictureCaption { "FLAC", TESSALY_TR_NOOP("TileCaptions", "FLAC Audio") },
    ProfilePictureCaption { "MKA", TESSALY_TR_NOOP("TileCaptions", "MKA Audio") },
    ProfilePictureCaption { "AIFF", TESSALY_TR_NOOP("TileCaptions", "AIFF Audio") },
    ProfilePictureCaption { "AU", "Sun AU" },
    ProfilePictureCaption { "OPUS", TESSALY_TR_NOOP("TileCaptions", "Opus Audio") },
    ProfilePictureCaption { "OGGOPUS", "Ogg Opus" },
    ProfilePictureCaption { "M4AHQ", "M4A HQ" },
    // HD
    ProfilePictureCaption { "HDMP4720", "MP4 720p" },
    ProfilePictureCaption { "HDMP41080", "MP4 1080p" },
    ProfilePictureCaption { "HDAVI720", "AVI 720p" },
    ProfilePictureCaption { "HDAVI1080", "AVI 1080p" },
    ProfilePictureCaption { "HDMKV720", "MKV 720p" },
    ProfilePictureCaption { "HDMKV1080", "MKV 1080p" },
    ProfilePictureCaption { "HDMOV720", "MOV 720p" },
    ProfilePictureCaption { "HDMOV1080", "MOV 1080p" },
    ProfilePictureCaption { "HDMPG720", "MPG 720p" },
    ProfilePictureCaption { "HDMPG1080", "MPG 1080p" },
    ProfilePictureCaption { "HDTS720", "TS 720p" },
    ProfilePictureCaption { "HDTS1080", "TS 1080p" },
    ProfilePictureCaption { "HDWMV720", "WMV 720p" },
    ProfilePictureCaption { "HDWMV1080", "WMV 1080p" },
    ProfilePictureCaption { "HDMP42160", "MP4 2160p" },
    ProfilePictureCaption { "SMARTTV4K", TESSALY_TR_NOOP("TileCaptions", "Smart TV 4K") },
    ProfilePictureCaption { "SMARTTV1080", TESSALY_TR_NOOP("TileCaptions", "Smart TV 1080p") },
    // Discs
    ProfilePictureCaption { "DVDPAL", "DVD PAL" },
    ProfilePictureCaption { "DVDNTSC", "DVD NTSC" },
    ProfilePictureCaption { "VOBPAL", "VOB PAL" },
    ProfilePictureCaption { "VOBNTSC", "VOB NTSC" },
    ProfilePictureCaption { "VCDPAL", "VCD PAL" },
    ProfilePictureCaption { "VCDNTSC", "VCD NTSC" },
    ProfilePictureCaption { "SVCDPAL", "SVCD PAL" },
    ProfilePictureCaption { "SVCDNTSC", "SVCD NTSC" },
    // Web
    ProfilePictureCaption { "YOUTUBE", "YouTube" },
    ProfilePictureCaption { "YOUTUBEHD", "YouTube HD" },
    ProfilePictureCaption { "WEBMVP8", "WebM VP8" },
    ProfilePictureCaption { "FACEBOOK", "Facebook" },
    ProfilePictureCaption { "MYSPACE", "MySpace" },
    ProfilePictureCaption { "YAHOO", "Yahoo! Video" },
    ProfilePictureCaption { "YOUTUBE1080", "YouTube 1080p" },
    ProfilePictureCaption { "YOUTUBE4K", "YouTube 4K" },
    ProfilePictureCaption { "VERTICAL", TESSALY_TR_NOOP("TileCaptions", "Vertical 9:16") },
    ProfilePictureCaption { "MESSAGING", TESSALY_TR_NOOP("TileCaptions", "Messaging") },
    // Apple
    ProfilePictureCaption { "APPLETV", "Apple TV" },
    ProfilePictureCaption { "APPLETV2", "Apple TV 2" },
    ProfilePictureCaption { "NEWAPPLETV", "Apple TV 3" },
    ProfilePictureCaption { "IPAD", "iPad" },
    ProfilePictureCaption { "IPAD2", "iPad 2" },
    ProfilePictureCaption { "NEWIPAD", "New iPad" },
    ProfilePictureCaption { "IPAD4", "iPad 4" },
    ProfilePictureCaption { "IPADMINI", "iPad mini" },
    ProfilePictureCaption { "IPHONE3GS", "iPhone 3GS" },
    ProfilePictureCaption { "IPHONE4", "iPhone 4" },
    ProfilePictureCaption { "IPHONE4S", "iPhone 4S" },
    ProfilePictureCaption { "IPHONE5", "iPhone 5" },
    ProfilePictureCaption { "IPODCLASSIC", "iPod classic" },
    ProfilePictureCaption { "IPODNANO", "iPod nano" },
    ProfilePictureCaption { "ITOUCH3", "iPod touch 3" },
    ProfilePictureCaption { "ITOUCH4", "iPod touch 4" },
    ProfilePictureCaption { "ITOUCH5", "iPod touch 5" },
    ProfilePictureCaption { "IPHONE15HEVC", "iPhone 15 HEVC" },
    ProfilePictureCaption { "IPHONE15", "iPhone 15 H.264" },
    ProfilePictureCaption { "IPAD10HEVC", "iPad 10 HEVC" },
    ProfilePictureCaption { "IPAD10", "iPad 10 H.264" },
    ProfilePictureCaption { "APPLETV4KHEVC", "Apple TV 4K" },
    ProfilePictureCaption { "APPLETV4K", "Apple TV H.264" },
    // Samsung
    ProfilePictureCaption { "GALAXYS", "Galaxy S" },
    ProfilePictureCaption { "GALAXYS2", "Galaxy S II" },
    ProfilePictureCaption { "GALAXYS3", "Galaxy S III" },
    ProfilePictureCaption { "GALAXYS4", "Galaxy S4" },
    ProfilePictureCaption { "GALAXYNOTE", "Galaxy Note" },
    ProfilePictureCaption { "GALAXYTAB", "Galaxy Tab" },
    ProfilePictureCaption { "CAPTIVATE", "Captivate" },
    ProfilePictureCaption { "EPIC4G", "Epic 4G" },
    ProfilePictureCaption { "FASCINSTE", "Fascinate" },
    ProfilePictureCaption { "MESMERIZE", "Mesmerize" },
    ProfilePictureCaption { "MOMENT", "Moment" },
    ProfilePictureCaption { "INTERCEPT", "Intercept" },
    ProfilePictureCaption { "I7500", "i7500" },
    ProfilePictureCaption { "SPICA", "Spica" },
    ProfilePictureCaption { "GALAXYS24HEVC", "Galaxy S24 HEVC" },
    ProfilePictureCaption { "GALAXYS24", "Galaxy S24 H.264" },
    ProfilePictureCaption { "GALAXYTABS9HEVC", "Tab S9 HEVC" },
    ProfilePictureCaption { "GALAXYTABS9", "Tab S9 H.264" },
    // HTC
    ProfilePictureCaption { "DESIRE", "Desire" },
    ProfilePictureCaption { "DROID", "Incredible" },
    ProfilePictureCaption { "EVO4G", "EVO 4G" },
    ProfilePictureCaption { "FLYER", "Flyer" },
    ProfilePictureCaption { "HTCARIA", "Aria" },
    ProfilePictureCaption { "HTCONE", "HTC One" },
    ProfilePictureCaption { "NEXUS", "Nexus One" },
    ProfilePictureCaption { "SENSATION", "Sensation" },
    ProfilePictureCaption { "VIVID", "Vivid" },
    ProfilePictureCaption { "WILDFIRE", "Wildfire" },
    ProfilePictureCaption { "PIXEL8HEVC", "Pixel 8 HEVC" },
    ProfilePictureCaption { "PIXEL8", "Pixel 8 H.264" },
    // Blackberry
    ProfilePictureCaption { "BOLD", "Bold" },
    ProfilePictureCaption { "CURVE", "Curve" },
    ProfilePictureCaption { "PLAYBOOK", "PlayBook" },
    ProfilePictureCaption { "STORM", "Storm" },
    ProfilePictureCaption { "TORCH", "Torch" },
    ProfilePictureCaption { "TOUR", "Tour" },
    // Nokia
    ProfilePictureCaption { "N8", "N8" },
    ProfilePictureCaption { "N9", "N9" },
    ProfilePictureCaption { "N900", "N900" },
    ProfilePictureCaption { "N97", "N97" },
    ProfilePictureCaption { "N98", "N98" },
    ProfilePictureCaption { "E7", "E7" },
    ProfilePictureCaption { "E63", "E63" },
    ProfilePictureCaption { "E72", "E72" },
    ProfilePictureCaption { "X3", "X3" },
    ProfilePictureCaption { "X6", "X6" },
    ProfilePictureCaption { "INOKIA5530", "5530 XM" },
    ProfilePictureCaption { "SNOKIA5230", "5230" },
    ProfilePictureCaption { "XMNOKIA5800", "5800 XM" },
    // Sony
    ProfilePictureCaption { "PSP", "PSP" },
    ProfilePictureCaption { "PSPH264", "PSP H.264" },
    ProfilePictureCaption { "PSVITA", "PS Vita" },
    ProfilePictureCaption { "PS3", "PS3" },
    ProfilePictureCaption { "WALKMAN", "Walkman" },
    ProfilePictureCaption { "VIVAZ", "Vivaz" },
    ProfilePictureCaption { "XPERIAX10", "Xperia X10" },
    ProfilePictureCaption { "XPERIAX8", "Xperia X8" },
    ProfilePictureCaption { "PS5", "PS5" },
    ProfilePictureCaption { "PS4", "PS4" },
    // Microsoft
    ProfilePictureCaption { "XBOX", "Xbox 360" },
    ProfilePictureCaption { "ZUNE", "Zune" },
    ProfilePictureCaption { "LUMIA900", "Lumia 900" },
    ProfilePictureCaption { "LUMIA920", "Lumia 920" },
    ProfilePictureCaption { "SURFACEARM", "Surface RT" },
    ProfilePictureCaption { "SURFACEX86", "Surface Pro" },
    ProfilePictureCaption { "XBOXSERIES", "Xbox Series" },
    ProfilePictureCaption { "XBOXONE", "Xbox One" },
};

// The English caption of picture, or an empty one for a picture not shipped.
constexpr std::string_view profilePictureCaption(std::string_view picture)
{
    // Compares whole names, case included, and stops at the first match. "AVIDIVX" is compared
    // with "MP4" and "AVI", matches neither although it begins with "AVI", and returns "AVI DivX"
    // from the third entry; "avi" runs through the whole table and finds nothing. If a name were
    // listed twice, the later entry would never be reached. The order of entries thus affects only
    // the number of comparisons, so the table need not be kept sorted. The returned view points at
    // the literal and stays valid after the call, whatever happens to the caller's picture string.
    for (const ProfilePictureCaption& entry : kProfilePictureCaptions)
        if (entry.picture == picture)
            return entry.caption;
    // A default view has length zero and a null data pointer, unlike a view of an empty literal.
    // Callers should test empty() or build a string from the view, and not hand data() to a
    // function that expects a terminated C string.
    return {};
}

} // namespace tessaly::assets
