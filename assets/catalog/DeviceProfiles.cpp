// Shipped profiles for devices: the Apple, Samsung, HTC, Blackberry, Nokia,
// Sony and Microsoft pages of the chooser. Sizes follow each device's
// screen (or the largest picture its player decodes smoothly).

#include "ChoiceLists.h"
#include "ShippedProfile.h"
#include "tessaly/common/Translatable.h"

#include <array>

namespace tessaly::assets {
namespace {

using namespace choices;

// The braces fill an AudioPart by position: four choice lists (bit rates, sample rates, channels,
// encoders), then the preselected sample rate in Hz, bit rate in kbps and channel count. Each
// preselected number has to match an entry of its own list: 44100 is "44100 Hz" in
// kSampleRatesAny, 128 is "128 kbps" in kAudioRatesAac and 2 is "2 Channels Stereo". The encoder
// has no number of its own, as the first name in its list is the preselection. The compiler does
// not compare numbers with lists, so change the two together.
constexpr AudioPart kAac { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioAac, 44100, 128, 2 };
// Has the same lists as kAac, so a user can still pick any rate up to 256 kbps; only the
// preselected bit rate is lower. At 96 instead of 128 kbps, ten minutes of sound take about 7.2 MB
// instead of 9.6 MB (96 * 600 / 8 = 7200 kB). It goes mainly with the small-screen profiles, whose
// video rates are low as well.
constexpr AudioPart kAacPhone { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioAac, 44100, 96, 2 };
// Sound for the two .wmv profiles, XBOX and ZUNE. WMAV2 is the sole encoder in the list, so the
// user has no other codec to switch to. The bit rates come from kAudioRatesAny rather than the AAC
// list, which adds steps such as 32, 48, 224 and 320 kbps; 128 is in both lists.
constexpr AudioPart kWma { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioWma, 44100, 128, 2 };

// Builds the video half of a profile that preselects H.264 on a phone or small player. The caller
// passes the resolution list because screens differ, and width and height must together be one of
// its entries: 800 and 480 stand for "800*480", which kResolutionsPhone and kResolutionsSmartphone
// hold. For a size that no shared list has, such as 1136*640, the caller passes a literal list of
// its own. The function must stay constexpr, since the constexpr table below calls it.
constexpr VideoPart phone(std::string_view resolutions, int width, int height, int kbps)
{
    // kbps has to be a step of kVideoRatesDevice, which runs from 256 to 4000: 1200 and 2500 are
    // there, while 5000 is not and would need another list. The fixed 29.97 is an entry of
    // kFrameRatesDevice, which ends at 30 fps, so 50 or 60 fps cannot be a default here.
    // kVideoH264 is "H264,MPEG4": H.264 comes preselected and MPEG-4 stays on offer.
    return { resolutions, kFrameRatesDevice, kVideoRatesDevice, kVideoH264, width, height, kbps, 29.97 };
}
// Like phone(), but with the resolution list fixed, so the size must be one of the six in
// kResolutionsTablet. The callers use 1024*576, 1280*720 and 1920*1080. Width comes first:
// swapping the arguments would give "576*1024", which the list does not hold, and nothing at
// compile time would notice.
constexpr VideoPart tablet(int width, int height, int kbps)
{
    // The rate list differs from the phone one at both ends, running from 768 to 8000 kbps, and it
    // also lacks the steps 800 and 1200. A rate copied from a phone() call may therefore not fit:
    // 1500 is in both lists, 1200 only in the phone one, and 5000, used for the Full HD tablets,
    // only in this one.
    return { kResolutionsTablet, kFrameRatesDevice, kVideoRatesTablet, kVideoH264, width, height, kbps, 29.97 };
}
// For phones with screens up to 480*320, where MPEG-4 is the preselected codec. The size must be
// one of 176*144, 320*240, 400*240 and 480*320. MPEG-4 phones with larger screens, such as the
// 640*360 Nokia models, cannot use this function; their entries write out the same lists with
// kResolutionsPhone in place of the small one.
constexpr VideoPart basicPhone(int width, int height, int kbps)
{
    // kVideoMpeg4 holds the same two encoders as kVideoH264 in the opposite order, and that order
    // alone makes MPEG-4 the preselection, with H.264 still selectable. The default frame rate is
    // 25 here, against 29.97 in phone() and tablet(); both are entries of kFrameRatesDevice. The
    // bit rates passed in are 384, 512 and 768, all steps of kVideoRatesDevice.
    return { kResolutionsSmallPhone, kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4, width, height, kbps, 25 };
}

// Today's devices play H.265/HEVC and H.264 at their screens' size; each
// comes in both, HEVC for half the size, H.264 for older players that take
// the file on. Phones and tablets get Full HD, TV boxes and consoles 4K in
// HEVC, Full HD in H.264.
constexpr AudioPart kAacToday { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioAac, 48000, 160, 2 };
// Sound for the TV box and console profiles that offer Dolby Digital next to AAC. AC-3 is defined
// for 32000, 44100 and 48000 Hz only, so the list is kSampleRatesAc3, without the 22050 Hz that
// kAacToday offers; otherwise a user could pair AC3 with a rate it cannot code. Six channels can
// be chosen, but stereo is preselected, and AAC is the default encoder because it stands first in
// kAudioAacAc3.
constexpr AudioPart kAacLivingRoom { kAudioRatesAac, kSampleRatesAc3, kChannelsSurround, kAudioAacAc3, 48000, 192, 2 };

constexpr VideoPart hevcFullHd(int kbps)
{
    // kbps must be a step of kVideoRatesHd, which starts at 2000, so the low rates of the older
    // phone profiles do not fit here. The resolution list goes on to 3840*2160, so a user can go
    // above the Full HD default, but the bit rate preselected here is meant for 1920*1080. In
    // kVideoHevcMp4 H265 comes before H264, which makes HEVC the default.
    return { kResolutionsToday, kFrameRatesHd, kVideoRatesHd, kVideoHevcMp4, 1920, 1080, kbps, 29.97 };
}
// Video half of the Full HD profiles that preselect H.264. The first two parameters have the same
// type, so a call with the lists swapped still compiles and would put encoder names where sizes
// belong; keep resolutions first. Phones, tablets and the Apple TV pass kResolutionsToday with
// kVideoH264Hevc. PS4 and XBOXONE pass kResolutionsFullHd with kVideoH264Only, so that neither a
// larger size nor HEVC can be chosen for them.
constexpr VideoPart h264FullHd(std::string_view resolutions, std::string_view encoders, int kbps)
{
    // The default size is fixed, so any list passed as resolutions must contain "1920*1080";
    // kResolutionsToday and kResolutionsFullHd both do. The encoder list must begin with H264,
    // because its first entry is the preselection: passing kVideoHevcMp4, which has the same two
    // names in reverse, would turn an H.264 profile into an HEVC one. The 8000 that the callers
    // pass is a step of kVideoRatesHd.
    return { resolutions, kFrameRatesHd, kVideoRatesHd, encoders, 1920, 1080, kbps, 29.97 };
}
// Video half shared by the 4K profiles APPLETV4KHEVC, PS5 and XBOXSERIES. It takes no parameters
// because the three use identical settings, so a change here reaches all of them. A device that
// needs another size or rate should get its own braces or a new function.
constexpr VideoPart hevcUltraHd()
{
    // The rates come from kVideoRatesUhd because the default of 20000 kbps is for four times the
    // pixels of Full HD (3840 * 2160 against 1920 * 1080); it comes to about 150 MB a minute. That
    // list starts at 8000, so a user who picks a smaller size from kResolutionsToday still cannot
    // go below 8000 kbps. Use both lists with their defaults in mind: 3840*2160 ends the one, and
    // 20000 is a middle step of the other.
    return { kResolutionsToday, kFrameRatesHd, kVideoRatesUhd, kVideoHevcMp4, 3840, 2160, 20000, 29.97 };
}

// The array type and length are deduced from the entries, so a profile is added by writing one
// more, with ShippedProfile spelled out because deduction needs every element to have the same
// type. An entry gives the file extension, the profile's identifier, its page, title, description,
// video and audio. The size, codec and frame rate appear both in words and as numbers, so edit
// them together: a title with "1280×720" goes with 1280, 720. Literal resolution lists stand where
// no shared list fits, as with 960*544 for PSVITA. Entries with "320*240" alone leave the user no
// other size.
constexpr std::array kProfiles = {
    // Apple
    ShippedProfile { ".m4v", "APPLETV", Apple, TESSALY_TR_NOOP("Catalog", "Apple TV (H.264, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video at 1280×720 with AAC audio for the first Apple TV."),
        { kResolutionsTv, kFrameRatesDevice, kVideoRatesTablet, kVideoH264, 1280, 720, 4000, 29.97 }, kAac },
    ShippedProfile { ".mp4", "APPLETV2", Apple, TESSALY_TR_NOOP("Catalog", "Apple TV 2 (H.264, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video at 1280×720 with AAC audio for the second-generation Apple TV."),
        { kResolutionsTv, kFrameRatesDevice, kVideoRatesTablet, kVideoH264, 1280, 720, 4000, 29.97 }, kAac },
    ShippedProfile { ".mp4", "NEWAPPLETV", Apple, TESSALY_TR_NOOP("Catalog", "Apple TV 3 (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog", "Full HD H.264 video with AAC audio for the Apple TV with 1080p output."),
        { kResolutionsTv, kFrameRatesDevice, kVideoRatesTablet, kVideoH264, 1920, 1080, 6000, 29.97 }, kAac },
    ShippedProfile { ".mp4", "IPAD", Apple, TESSALY_TR_NOOP("Catalog", "iPad (H.264, 1024×576)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the first iPad, filling the width of its 1024×768 screen."),
        tablet(1024, 576, 1500), kAac },
    ShippedProfile { ".mp4", "IPAD2", Apple, TESSALY_TR_NOOP("Catalog", "iPad 2 (H.264, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "720p H.264 video for the iPad 2."), tablet(1280, 720, 2500), kAac },
    ShippedProfile { ".mp4", "NEWIPAD", Apple, TESSALY_TR_NOOP("Catalog", "New iPad (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog", "Full HD H.264 video for the third-generation iPad and its Retina screen."),
        tablet(1920, 1080, 5000), kAac },
    ShippedProfile { ".mp4", "IPAD4", Apple, TESSALY_TR_NOOP("Catalog", "iPad 4 (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog", "Full HD H.264 video for the fourth-generation iPad with Retina screen."),
        tablet(1920, 1080, 5000), kAac },
    ShippedProfile { ".mp4", "IPADMINI", Apple, TESSALY_TR_NOOP("Catalog", "iPad mini (H.264, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "720p H.264 video for the iPad mini."), tablet(1280, 720, 2500), kAac },
    ShippedProfile { ".mp4", "IPHONE3GS", Apple, TESSALY_TR_NOOP("Catalog", "iPhone 3GS (H.264, 480×320)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video sized for the 480×320 screen of the iPhone 3G and 3GS."),
        phone(kResolutionsSmartphone, 480, 320, 768), kAacPhone },
    ShippedProfile { ".mp4", "IPHONE4", Apple, TESSALY_TR_NOOP("Catalog", "iPhone 4 (H.264, 960×640)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Retina screen of the iPhone 4."),
        phone(kResolutionsSmartphone, 960, 640, 1500), kAac },
    ShippedProfile { ".mp4", "IPHONE4S", Apple, TESSALY_TR_NOOP("Catalog", "iPhone 4S (H.264, 960×640)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Retina screen of the iPhone 4S."),
        phone(kResolutionsSmartphone, 960, 640, 2000), kAac },
    ShippedProfile { ".mp4", "IPHONE5", Apple, TESSALY_TR_NOOP("Catalog", "iPhone 5 (H.264, 1136×640)"),
        TESSALY_TR_NOOP("Catalog", "Widescreen H.264 video that fills the 4-inch screen of the iPhone 5."),
        phone("640*360,960*640,1136*640,1280*720", 1136, 640, 2000), kAac },
    ShippedProfile { ".ipod", "IPODCLASSIC", Apple, TESSALY_TR_NOOP("Catalog", "iPod classic (MPEG-4, 320×240)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video at 320×240 for the iPod classic and the iPod with video."),
        { "320*240", kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4Only, 320, 240, 768, 29.97 }, kAac },
    ShippedProfile { ".ipod", "IPODNANO", Apple, TESSALY_TR_NOOP("Catalog", "iPod nano (MPEG-4, 320×240)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video at 320×240 for the iPod nano with video playback."),
        { "320*240", kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4Only, 320, 240, 512, 29.97 }, kAacPhone },
    ShippedProfile { ".mp4", "ITOUCH3", Apple, TESSALY_TR_NOOP("Catalog", "iPod touch 3 (H.264, 480×320)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the 480×320 screen of the third-generation iPod touch."),
        phone(kResolutionsSmartphone, 480, 320, 768), kAacPhone },
    ShippedProfile { ".mp4", "ITOUCH4", Apple, TESSALY_TR_NOOP("Catalog", "iPod touch 4 (H.264, 960×640)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Retina screen of the fourth-generation iPod touch."),
        phone(kResolutionsSmartphone, 960, 640, 1500), kAac },
    ShippedProfile { ".mp4", "ITOUCH5", Apple, TESSALY_TR_NOOP("Catalog", "iPod touch 5 (H.264, 1136×640)"),
        TESSALY_TR_NOOP("Catalog", "Widescreen H.264 video for the 4-inch screen of the fifth-generation iPod touch."),
        phone("640*360,960*640,1136*640,1280*720", 1136, 640, 2000), kAac },
    ShippedProfile { ".mp4", "IPHONE15HEVC", Apple, TESSALY_TR_NOOP("Catalog", "iPhone 15 (H.265, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog",
            "Full HD H.265/HEVC video tagged for Apple's players, with AAC audio, for the iPhone 15 and the iPhones "
            "since "
            "the iPhone 8."),
        hevcFullHd(5000), kAacToday },
    ShippedProfile { ".mp4", "IPHONE15", Apple, TESSALY_TR_NOOP("Catalog", "iPhone 15 (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog",
            "Full HD H.264 video with AAC audio for the iPhone 15, and for every app on it that plays H.264 only."),
        h264FullHd(kResolutionsToday, kVideoH264Hevc, 8000), kAacToday },
    ShippedProfile { ".mp4", "IPAD10HEVC", Apple, TESSALY_TR_NOOP("Catalog", "iPad 10 (H.265, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog",
            "Full HD H.265/HEVC video tagged for Apple's players, with AAC audio, for the 10th-generation iPad, the "
            "iPad "
            "Air and the iPad Pro."),
        hevcFullHd(5000), kAacToday },
    ShippedProfile { ".mp4", "IPAD10", Apple, TESSALY_TR_NOOP("Catalog", "iPad 10 (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog",
            "Full HD H.264 video with AAC audio for the 10th-generation iPad, the iPad Air and the iPad Pro."),
        h264FullHd(kResolutionsToday, kVideoH264Hevc, 8000), kAacToday },
    ShippedProfile { ".mp4", "APPLETV4KHEVC", Apple, TESSALY_TR_NOOP("Catalog", "Apple TV 4K (H.265, 3840×2160)"),
        TESSALY_TR_NOOP("Catalog",
            "Ultra HD H.265/HEVC video tagged for Apple's players, with AAC or Dolby Digital audio, for the Apple TV "
            "4K."),
        hevcUltraHd(), kAacLivingRoom },
    ShippedProfile { ".mp4", "APPLETV4K", Apple, TESSALY_TR_NOOP("Catalog", "Apple TV 4K (H.264, 1920×1080)"),
        TESSALY_TR_NOOP(
            "Catalog", "Full HD H.264 video with AAC or Dolby Digital audio for the Apple TV 4K and the Apple TV HD."),
        h264FullHd(kResolutionsToday, kVideoH264Hevc, 8000), kAacLivingRoom },

    // Samsung
    ShippedProfile { ".mp4", "GALAXYS", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy S (H.264, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the 4-inch screen of the Samsung Galaxy S."),
        phone(kResolutionsPhone, 800, 480, 1200), kAac },
    ShippedProfile { ".mp4", "GALAXYS2", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy S II (H.264, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Samsung Galaxy S II."),
        phone(kResolutionsSmartphone, 800, 480, 1500), kAac },
    ShippedProfile { ".mp4", "GALAXYS3", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy S III (H.264, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "720p H.264 video for the HD screen of the Samsung Galaxy S III."),
        phone(kResolutionsHdPhone, 1280, 720, 2500), kAac },
    ShippedProfile { ".mp4", "GALAXYS4", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy S4 (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog", "Full HD H.264 video for the Samsung Galaxy S4."),
        phone(kResolutionsHdPhone, 1920, 1080, 4000), kAac },
    ShippedProfile { ".mp4", "GALAXYNOTE", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy Note (H.264, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "720p H.264 video for the large screen of the Samsung Galaxy Note."),
        phone(kResolutionsHdPhone, 1280, 720, 2500), kAac },
    ShippedProfile { ".mp4", "GALAXYTAB", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy Tab (H.264, 1024×576)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the 1024×600 screen of the Samsung Galaxy Tab."),
        tablet(1024, 576, 1500), kAac },
    ShippedProfile { ".mp4", "CAPTIVATE", Samsung, TESSALY_TR_NOOP("Catalog", "Captivate (H.264, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Samsung Captivate."), phone(kResolutionsPhone, 800, 480, 1200),
        kAac },
    ShippedProfile { ".mp4", "EPIC4G", Samsung, TESSALY_TR_NOOP("Catalog", "Epic 4G (H.264, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Samsung Epic 4G."), phone(kResolutionsPhone, 800, 480, 1200),
        kAac },
    ShippedProfile { ".mp4", "FASCINSTE", Samsung, TESSALY_TR_NOOP("Catalog", "Fascinate (H.264, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Samsung Fascinate."), phone(kResolutionsPhone, 800, 480, 1200),
        kAac },
    ShippedProfile { ".mp4", "MESMERIZE", Samsung, TESSALY_TR_NOOP("Catalog", "Mesmerize (H.264, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Samsung Mesmerize."), phone(kResolutionsPhone, 800, 480, 1200),
        kAac },
    ShippedProfile { ".mp4", "MOMENT", Samsung, TESSALY_TR_NOOP("Catalog", "Moment (MPEG-4, 480×320)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the 3.2-inch screen of the Samsung Moment."),
        basicPhone(480, 320, 768), kAacPhone },
    ShippedProfile { ".mp4", "INTERCEPT", Samsung, TESSALY_TR_NOOP("Catalog", "Intercept (MPEG-4, 400×240)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the 400×240 screen of the Samsung Intercept."),
        basicPhone(400, 240, 512), kAacPhone },
    ShippedProfile { ".mp4", "I7500", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy i7500 (MPEG-4, 480×320)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the first Samsung Galaxy, the i7500."), basicPhone(480, 320, 768),
        kAacPhone },
    ShippedProfile { ".mp4", "SPICA", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy Spica (MPEG-4, 480×320)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Samsung Galaxy Spica i5700."), basicPhone(480, 320, 768),
        kAacPhone },
    ShippedProfile { ".mp4", "GALAXYS24HEVC", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy S24 (H.265, 1920×1080)"),
        TESSALY_TR_NOOP(
            "Catalog", "Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23."),
        hevcFullHd(5000), kAacToday },
    ShippedProfile { ".mp4", "GALAXYS24", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy S24 (H.264, 1920×1080)"),
        TESSALY_TR_NOOP(
            "Catalog", "Full HD H.264 video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23."),
        h264FullHd(kResolutionsToday, kVideoH264Hevc, 8000), kAacToday },
    ShippedProfile { ".mp4", "GALAXYTABS9HEVC", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy Tab S9 (H.265, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog",
            "Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and "
            "Tab A "
            "lines."),
        hevcFullHd(5000), kAacToday },
    ShippedProfile { ".mp4", "GALAXYTABS9", Samsung, TESSALY_TR_NOOP("Catalog", "Galaxy Tab S9 (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog",
            "Full HD H.264 video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A "
            "lines."),
        h264FullHd(kResolutionsToday, kVideoH264Hevc, 8000), kAacToday },

    // HTC
    ShippedProfile { ".mp4", "DESIRE", HTC, TESSALY_TR_NOOP("Catalog", "HTC Desire (H.264, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the HTC Desire."), phone(kResolutionsPhone, 800, 480, 1200), kAac },
    ShippedProfile { ".mp4", "DROID", HTC, TESSALY_TR_NOOP("Catalog", "HTC Droid Incredible (H.264, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the HTC Droid Incredible."),
        phone(kResolutionsPhone, 800, 480, 1200), kAac },
    ShippedProfile { ".mp4", "EVO4G", HTC, TESSALY_TR_NOOP("Catalog", "HTC EVO 4G (H.264, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "720p H.264 video for the 4.3-inch screen of the HTC EVO 4G."),
        phone(kResolutionsHdPhone, 1280, 720, 2500), kAac },
    ShippedProfile { ".mp4", "FLYER", HTC, TESSALY_TR_NOOP("Catalog", "HTC Flyer (H.264, 1024×576)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the 7-inch screen of the HTC Flyer tablet."),
        tablet(1024, 576, 1500), kAac },
    ShippedProfile { ".mp4", "HTCARIA", HTC, TESSALY_TR_NOOP("Catalog", "HTC Aria (MPEG-4, 480×320)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the compact screen of the HTC Aria."), basicPhone(480, 320, 768),
        kAacPhone },
    ShippedProfile { ".mp4", "HTCONE", HTC, TESSALY_TR_NOOP("Catalog", "HTC One (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog", "Full HD H.264 video for the HTC One."),
        phone(kResolutionsHdPhone, 1920, 1080, 4000), kAac },
    ShippedProfile { ".mp4", "NEXUS", HTC, TESSALY_TR_NOOP("Catalog", "Nexus One (H.264, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Nexus One."), phone(kResolutionsPhone, 800, 480, 1200), kAac },
    ShippedProfile { ".mp4", "SENSATION", HTC, TESSALY_TR_NOOP("Catalog", "HTC Sensation (H.264, 960×540)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the qHD screen of the HTC Sensation."),
        phone(kResolutionsSmartphone, 960, 540, 1500), kAac },
    ShippedProfile { ".mp4", "VIVID", HTC, TESSALY_TR_NOOP("Catalog", "HTC Vivid (H.264, 960×540)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the qHD screen of the HTC Vivid."),
        phone(kResolutionsSmartphone, 960, 540, 1500), kAac },
    ShippedProfile { ".mp4", "WILDFIRE", HTC, TESSALY_TR_NOOP("Catalog", "HTC Wildfire (MPEG-4, 320×240)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the small screen of the HTC Wildfire."), basicPhone(320, 240, 512),
        kAacPhone },
    // The Pixel phones follow the Nexus One, whose page this is.
    ShippedProfile { ".mp4", "PIXEL8HEVC", HTC, TESSALY_TR_NOOP("Catalog", "Pixel 8 (H.265, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog",
            "Full HD H.265/HEVC video with AAC audio for the Google Pixel 8 and the Android phones of today."),
        hevcFullHd(5000), kAacToday },
    ShippedProfile { ".mp4", "PIXEL8", HTC, TESSALY_TR_NOOP("Catalog", "Pixel 8 (H.264, 1920×1080)"),
        TESSALY_TR_NOOP(
            "Catalog", "Full HD H.264 video with AAC audio for the Google Pixel 8 and every Android phone and tablet."),
        h264FullHd(kResolutionsToday, kVideoH264Hevc, 8000), kAacToday },

    // Blackberry
    ShippedProfile { ".mp4", "BOLD", Blackberry, TESSALY_TR_NOOP("Catalog", "BlackBerry Bold (H.264, 480×320)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the screen of the BlackBerry Bold."),
        phone(kResolutionsPhone, 480, 320, 768), kAacPhone },
    ShippedProfile { ".mp4", "CURVE", Blackberry, TESSALY_TR_NOOP("Catalog", "BlackBerry Curve (MPEG-4, 320×240)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the BlackBerry Curve."), basicPhone(320, 240, 512), kAacPhone },
    ShippedProfile { ".mp4", "PLAYBOOK", Blackberry,
        TESSALY_TR_NOOP("Catalog", "BlackBerry PlayBook (H.264, 1024×576)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the 7-inch screen of the BlackBerry PlayBook."),
        tablet(1024, 576, 2000), kAac },
    ShippedProfile { ".mp4", "STORM", Blackberry, TESSALY_TR_NOOP("Catalog", "BlackBerry Storm (H.264, 480×360)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the touch screen of the BlackBerry Storm."),
        phone("320*240,480*320,480*360", 480, 360, 768), kAacPhone },
    ShippedProfile { ".mp4", "TORCH", Blackberry, TESSALY_TR_NOOP("Catalog", "BlackBerry Torch (H.264, 480×360)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the slider screen of the BlackBerry Torch."),
        phone("320*240,480*320,480*360", 480, 360, 768), kAacPhone },
    ShippedProfile { ".mp4", "TOUR", Blackberry, TESSALY_TR_NOOP("Catalog", "BlackBerry Tour (MPEG-4, 480×320)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the BlackBerry Tour."), basicPhone(480, 320, 512), kAacPhone },

    // Nokia
    ShippedProfile { ".mp4", "N8", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia N8 (H.264, 640×360)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Nokia N8."), phone(kResolutionsPhone, 640, 360, 1000), kAac },
    ShippedProfile { ".mp4", "N9", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia N9 (H.264, 854×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Nokia N9."), phone(kResolutionsPhone, 854, 480, 1200), kAac },
    ShippedProfile { ".mp4", "N900", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia N900 (MPEG-4, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Nokia N900."),
        { kResolutionsPhone, kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4, 800, 480, 1000, 25 }, kAac },
    ShippedProfile { ".mp4", "N97", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia N97 (MPEG-4, 640×360)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Nokia N97."),
        { kResolutionsPhone, kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4, 640, 360, 768, 25 }, kAacPhone },
    ShippedProfile { ".mp4", "N98", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia N98 (MPEG-4, 640×360)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Nokia N98."),
        { kResolutionsPhone, kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4, 640, 360, 768, 25 }, kAacPhone },
    ShippedProfile { ".mp4", "E7", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia E7 (H.264, 640×360)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Nokia E7."), phone(kResolutionsPhone, 640, 360, 1000), kAac },
    ShippedProfile { ".3gp", "E63", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia E63 (3GP, 320×240)"),
        TESSALY_TR_NOOP("Catalog", "3GP video with MPEG-4 and narrow-band audio for the Nokia E63."),
        { kResolutionsSmallPhone, kFrameRatesDevice, kVideoRatesLow, kVideoMpeg4, 320, 240, 384, 15 },
        { kAudioRatesPhone, kSampleRatesPhone, kChannelsMono, kAudioAac, 22050, 12.2, 1 } },
    ShippedProfile { ".mp4", "E72", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia E72 (MPEG-4, 320×240)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Nokia E72."), basicPhone(320, 240, 512), kAacPhone },
    ShippedProfile { ".mp4", "X3", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia X3 (MPEG-4, 320×240)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Nokia X3."), basicPhone(320, 240, 384), kAacPhone },
    ShippedProfile { ".mp4", "X6", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia X6 (MPEG-4, 640×360)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Nokia X6."),
        { kResolutionsPhone, kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4, 640, 360, 768, 25 }, kAacPhone },
    ShippedProfile { ".mp4", "INOKIA5530", Nokia,
        TESSALY_TR_NOOP("Catalog", "Nokia 5530 XpressMusic (MPEG-4, 640×360)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Nokia 5530 XpressMusic."),
        { kResolutionsPhone, kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4, 640, 360, 512, 25 }, kAacPhone },
    ShippedProfile { ".mp4", "SNOKIA5230", Nokia, TESSALY_TR_NOOP("Catalog", "Nokia 5230 (MPEG-4, 640×360)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Nokia 5230."),
        { kResolutionsPhone, kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4, 640, 360, 512, 25 }, kAacPhone },
    ShippedProfile { ".mp4", "XMNOKIA5800", Nokia,
        TESSALY_TR_NOOP("Catalog", "Nokia 5800 XpressMusic (MPEG-4, 640×360)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Nokia 5800 XpressMusic."),
        { kResolutionsPhone, kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4, 640, 360, 512, 25 }, kAacPhone },

    // Sony
    ShippedProfile { ".psp", "PSP", Sony, TESSALY_TR_NOOP("Catalog", "PSP (MPEG-4, 320×240)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video at 320×240 in the PSP's own MP4 layout; plays on every PSP firmware."),
        { "320*240", kFrameRatesDevice, kVideoRatesDevice, kVideoMpeg4Only, 320, 240, 768, 29.97 }, kAacPhone },
    ShippedProfile { ".mp4", "PSPH264", Sony, TESSALY_TR_NOOP("Catalog", "PSP (H.264, 480×272)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video that fills the widescreen PSP display; needs firmware 3.30 or later."),
        phone("320*240,368*208,480*272", 480, 272, 768), kAacPhone },
    ShippedProfile { ".mp4", "PS3", Sony, TESSALY_TR_NOOP("Catalog", "PlayStation 3 (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog", "Full HD H.264 video with AAC audio for the PlayStation 3."),
        { kResolutionsHd, kFrameRatesHd, kVideoRatesHd, kVideoH264, 1920, 1080, 8000, 29.97 }, kAac },
    ShippedProfile { ".mp4", "PSVITA", Sony, TESSALY_TR_NOOP("Catalog", "PS Vita (H.264, 960×544)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the 5-inch screen of the PlayStation Vita."),
        phone("480*272,640*360,960*544,1280*720", 960, 544, 2000), kAac },
    ShippedProfile { ".mp4", "WALKMAN", Sony, TESSALY_TR_NOOP("Catalog", "Walkman (H.264, 320×240)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for Sony Walkman video players."),
        phone("320*240,400*240,480*272", 320, 240, 512), kAacPhone },
    ShippedProfile { ".mp4", "VIVAZ", Sony, TESSALY_TR_NOOP("Catalog", "Sony Ericsson Vivaz (H.264, 640×360)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Sony Ericsson Vivaz."),
        phone(kResolutionsPhone, 640, 360, 1000), kAac },
    ShippedProfile { ".mp4", "XPERIAX10", Sony, TESSALY_TR_NOOP("Catalog", "Xperia X10 (H.264, 854×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Sony Ericsson Xperia X10."),
        phone(kResolutionsPhone, 854, 480, 1200), kAac },
    ShippedProfile { ".mp4", "XPERIAX8", Sony, TESSALY_TR_NOOP("Catalog", "Xperia X8 (MPEG-4, 480×320)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video for the Sony Ericsson Xperia X8."), basicPhone(480, 320, 512),
        kAacPhone },
    ShippedProfile { ".mp4", "PS5", Sony, TESSALY_TR_NOOP("Catalog", "PlayStation 5 (H.265, 3840×2160)"),
        TESSALY_TR_NOOP("Catalog",
            "Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the PlayStation 5."),
        hevcUltraHd(), kAacLivingRoom },
    ShippedProfile { ".mp4", "PS4", Sony, TESSALY_TR_NOOP("Catalog", "PlayStation 4 (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog",
            "Full HD H.264 video with AAC or Dolby Digital audio for the media player of the PlayStation 4."),
        h264FullHd(kResolutionsFullHd, kVideoH264Only, 8000), kAacLivingRoom },

    // Microsoft
    ShippedProfile { ".wmv", "XBOX", Microsoft, TESSALY_TR_NOOP("Catalog", "Xbox 360 (WMV, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "Windows Media Video at 1280×720 for the Xbox 360 and Windows Media Center."),
        { kResolutionsTv, kFrameRatesDevice, kVideoRatesTablet, kVideoWmv, 1280, 720, 5000, 29.97 }, kWma },
    ShippedProfile { ".wmv", "ZUNE", Microsoft, TESSALY_TR_NOOP("Catalog", "Zune (WMV, 320×240)"),
        TESSALY_TR_NOOP("Catalog", "Windows Media Video for the Zune player."),
        { "320*240,480*272", kFrameRatesDevice, kVideoRatesDevice, kVideoWmv, 320, 240, 768, 29.97 }, kWma },
    ShippedProfile { ".mp4", "LUMIA900", Microsoft, TESSALY_TR_NOOP("Catalog", "Lumia 900 (H.264, 800×480)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video for the Windows Phone Nokia Lumia 900."),
        phone(kResolutionsPhone, 800, 480, 1500), kAac },
    ShippedProfile { ".mp4", "LUMIA920", Microsoft, TESSALY_TR_NOOP("Catalog", "Lumia 920 (H.264, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "720p H.264 video for the Windows Phone Nokia Lumia 920."),
        phone(kResolutionsHdPhone, 1280, 720, 2500), kAac },
    ShippedProfile { ".mp4", "SURFACEARM", Microsoft, TESSALY_TR_NOOP("Catalog", "Surface RT (H.264, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "720p H.264 video for the widescreen of the Surface with Windows RT."),
        tablet(1280, 720, 3000), kAac },
    ShippedProfile { ".mp4", "SURFACEX86", Microsoft, TESSALY_TR_NOOP("Catalog", "Surface Pro (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog", "Full HD H.264 video for the Surface Pro."), tablet(1920, 1080, 5000), kAac },
    ShippedProfile { ".mp4", "XBOXSERIES", Microsoft,
        TESSALY_TR_NOOP("Catalog", "Xbox Series X and S (H.265, 3840×2160)"),
        TESSALY_TR_NOOP("Catalog",
            "Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the Xbox Series X and "
            "Series S."),
        hevcUltraHd(), kAacLivingRoom },
    ShippedProfile { ".mp4", "XBOXONE", Microsoft, TESSALY_TR_NOOP("Catalog", "Xbox One (H.264, 1920×1080)"),
        TESSALY_TR_NOOP(
            "Catalog", "Full HD H.264 video with AAC or Dolby Digital audio for the media player of the Xbox One."),
        h264FullHd(kResolutionsFullHd, kVideoH264Only, 8000), kAacLivingRoom },
};

} // namespace

// The table sits in an unnamed namespace, so this function is the way for other source files to
// reach it. It hands out a read-only view and copies nothing; callers can loop over the profiles
// but not alter them.
std::span<const ShippedProfile> deviceProfiles()
{
    // The array converts to a span that holds a pointer and the length, so the count follows the
    // table by itself when entries come or go. The view stays valid for the whole run because
    // kProfiles has static storage. Being constexpr, the table is also complete before any dynamic
    // initialisation, so even the initialiser of a global object elsewhere may call this. A table
    // built locally in this function would leave the span dangling.
    return kProfiles;
}

} // namespace tessaly::assets
