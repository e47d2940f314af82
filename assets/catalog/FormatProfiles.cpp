// Shipped profiles by container and disc: the Video, Audio, HD, DVD/VCD and
// Web pages of the chooser.

#include "ChoiceLists.h"
#include "ShippedProfile.h"
#include "tessaly/common/Translatable.h"

#include <array>

namespace tessaly::assets {
namespace {

using namespace choices;

// Holds a constant table of ready-made conversion profiles and hands it out through one function
// as a read-only view. Each entry joins an extension, an identifier, a chooser page, a title and a
// description with video settings, audio settings or both, and each settings group pairs lists of
// choices with preset numbers. Entries stand in page order, and position matters because indexes
// into the profiles are stored. The two audio groups declared first are shared by several entries,
// so changing a number in this AAC one alters the MP4, M4V, both HEVC MP4 and the smaller YouTube
// and Facebook profiles together.
constexpr AudioPart kAac { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioAac, 44100, 128, 2 };
// Shared by the two AVI entries of the Video page only. The HD AVI, Flash and MP3 audio profiles
// spell out their own values because they differ, for example 96 kbps with the Flash sample rates,
// or 192 kbps at 48000 Hz. The values are positional: the lists of bit rates, sample rates,
// channels and encoders come first, then the preset sample rate in Hz, the bit rate in kbps and
// the channel count. Swapping two of the whole numbers would still compile, so 44100 and 128 must
// keep their places.
constexpr AudioPart kMp3 { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioMp3, 44100, 128, 2 };

// The element count is deduced, so adding an entry needs no other edit here, but it shifts every
// later index: the seven newer Video entries put the first Audio entry at 23 instead of 16. An
// identifier is unique only within its page, as OGG occurs under both Video and Audio. Audio
// entries leave the video group empty, and a size left open is -1 for both width and height.
// Encoder order matters: M4A and M4ALOSSLESS list the same two codecs in reverse. PCM rates are
// computed: 44100 × 16 bits × 2 channels gives 1411.2 kbps.
constexpr std::array kProfiles = {
    // Video
    ShippedProfile { ".mp4", "MP4", Video, TESSALY_TR_NOOP("Catalog", "MP4 Video (H.264)"),
        TESSALY_TR_NOOP("Catalog",
            "MPEG-4 file with H.264 video and AAC audio. Plays almost everywhere: computers, phones, tablets and TVs."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoH264, -1, -1, 1500, kKeepRate }, kAac },
    ShippedProfile { ".avi", "AVI", Video, TESSALY_TR_NOOP("Catalog", "AVI Video (XviD)"),
        TESSALY_TR_NOOP(
            "Catalog", "AVI file with MPEG-4 (XviD) video and MP3 audio, for media players and older set-top boxes."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoAvi, -1, -1, 1500, kKeepRate }, kMp3 },
    ShippedProfile { ".avi", "AVIDIVX", Video, TESSALY_TR_NOOP("Catalog", "AVI Video (DivX compatible)"),
        TESSALY_TR_NOOP(
            "Catalog", "MPEG-4 video tagged as DivX with MP3 audio, for DVD players that carry the DivX logo."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, "DIVX,XVID,MPEG4", 720, 480, 1500, kKeepRate }, kMp3 },
    ShippedProfile { ".mkv", "MKV", Video, TESSALY_TR_NOOP("Catalog", "MKV Video (H.264)"),
        TESSALY_TR_NOOP("Catalog",
            "Matroska file with H.264 video and Dolby Digital audio. Keeps subtitles and several audio tracks."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoMkv, -1, -1, 2000, kKeepRate },
        { kAudioRatesSurround, kSampleRatesAc3, kChannelsSurround, kAudioMkv, 48000, 192, 2 } },
    ShippedProfile { ".mov", "MOV", Video, TESSALY_TR_NOOP("Catalog", "QuickTime MOV (H.264)"),
        TESSALY_TR_NOOP(
            "Catalog", "QuickTime movie with H.264 video and AAC audio, for Mac computers and video editors."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoMov, -1, -1, 2000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioMov, 44100, 128, 2 } },
    ShippedProfile { ".m4v", "M4V", Video, TESSALY_TR_NOOP("Catalog", "M4V Video (H.264)"),
        TESSALY_TR_NOOP("Catalog", "MPEG-4 video in the M4V container used by media libraries and portable players."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoH264, -1, -1, 1500, kKeepRate }, kAac },
    ShippedProfile { ".wmv", "WMV", Video, TESSALY_TR_NOOP("Catalog", "WMV Video (Windows Media)"),
        TESSALY_TR_NOOP(
            "Catalog", "Windows Media Video 8 with Windows Media Audio, for Windows Media Player and many TVs."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoWmv, -1, -1, 1500, kKeepRate },
        { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioWma, 44100, 128, 2 } },
    ShippedProfile { ".asf", "ASF", Video, TESSALY_TR_NOOP("Catalog", "ASF Video (Windows Media)"),
        TESSALY_TR_NOOP("Catalog",
            "Advanced Systems Format with MPEG-4 version 3 video and Windows Media Audio, for streaming on older "
            "Windows systems."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoAsf, -1, -1, 1000, kKeepRate },
        { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioAsf, 44100, 128, 2 } },
    ShippedProfile { ".mpg", "MPG", Video, TESSALY_TR_NOOP("Catalog", "MPEG-1 Video"),
        TESSALY_TR_NOOP(
            "Catalog", "MPEG-1 program stream with MPEG audio. Small, simple and readable by nearly every player."),
        { kResolutionsAny, kFrameRatesKeepMpeg, kVideoRatesAny, kVideoMpg, -1, -1, 1500, kKeepRate },
        { kAudioRatesMp2, kSampleRatesAny, kChannelsStereo, kAudioMpg, 44100, 192, 2 } },
    ShippedProfile { ".mpg", "MPG2", Video, TESSALY_TR_NOOP("Catalog", "MPEG-2 Video"),
        TESSALY_TR_NOOP("Catalog", "MPEG-2 program stream with MPEG audio, the format of digital TV and DVD editing."),
        { kResolutionsAny, kFrameRatesKeepMpeg, kVideoRatesAny, "MPEG2VIDEO,MPEG1VIDEO", -1, -1, 4000, kKeepRate },
        { kAudioRatesMp2, kSampleRatesAny, kChannelsStereo, kAudioMpeg2, 48000, 192, 2 } },
    ShippedProfile { ".flv", "FLV", Video, TESSALY_TR_NOOP("Catalog", "FLV Video (Flash)"),
        TESSALY_TR_NOOP(
            "Catalog", "Flash video with Sorenson H.263 video and MP3 audio, for web pages and Flash players."),
        { kResolutionsWeb, kFrameRatesKeepAny, kVideoRatesAny, kVideoFlv, -1, -1, 800, kKeepRate },
        { kAudioRatesAny, kSampleRatesFlash, kChannelsStereo, kAudioMp3Aac, 44100, 96, 2 } },
    ShippedProfile { ".swf", "SWF", Video, TESSALY_TR_NOOP("Catalog", "SWF Video (Flash movie)"),
        TESSALY_TR_NOOP(
            "Catalog", "Flash movie file that a browser plug-in plays directly, with Flash video and MP3 audio."),
        { kResolutionsWeb, kFrameRatesKeepAny, kVideoRatesAny, kVideoSwf, -1, -1, 800, kKeepRate },
        { kAudioRatesAny, kSampleRatesFlash, kChannelsStereo, kAudioMp3, 44100, 96, 2 } },
    ShippedProfile { ".3gp", "3GP", Video, TESSALY_TR_NOOP("Catalog", "3GP Video (phones)"),
        TESSALY_TR_NOOP("Catalog", "3GPP video for basic mobile phones, with MPEG-4 video and narrow-band AAC audio."),
        { kResolutionsSmallPhone, kFrameRatesDevice, kVideoRatesLow, kVideoMpeg4, 176, 144, 192, 15 },
        { kAudioRatesPhone, kSampleRatesPhone, kChannelsMono, kAudioAac, 22050, 12.2, 1 } },
    ShippedProfile { ".3g2", "3GP2", Video, TESSALY_TR_NOOP("Catalog", "3G2 Video (CDMA phones)"),
        TESSALY_TR_NOOP("Catalog", "3GPP2 video for CDMA mobile phones, with MPEG-4 video and narrow-band AAC audio."),
        { kResolutionsSmallPhone, kFrameRatesDevice, kVideoRatesLow, kVideoMpeg4, 176, 144, 192, 15 },
        { kAudioRatesPhone, kSampleRatesPhone, kChannelsMono, kAudioAac, 22050, 12.2, 1 } },
    ShippedProfile { ".dv", "DV", Video, TESSALY_TR_NOOP("Catalog", "DV Video (PAL)"),
        TESSALY_TR_NOOP("Catalog",
            "Digital Video as recorded by camcorders, 720×576 at 25 frames per second, for tape and video editing."),
        { "720*576,720*480", "25 fps,29.97 fps", kVideoRatesDv, kVideoDv, 720, 576, 25000, 25 },
        { "1536 kbps", kSampleRatesDvd, kChannelsTwo, kAudioDv, 48000, 1536, 2 }, 1 },
    ShippedProfile { ".ogg", "OGG", Video, TESSALY_TR_NOOP("Catalog", "Ogg Theora Video"),
        TESSALY_TR_NOOP("Catalog",
            "Free and open Ogg file with Theora video and Vorbis audio, played by browsers and free players."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoTheora, -1, -1, 1500, kKeepRate },
        { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioVorbis, 44100, 128, 2 } },
    // Today's codecs follow the profiles of earlier releases in each
    // category, so that their stored indexes move by a known count only.
    ShippedProfile { ".mp4", "MP4HEVC", Video, TESSALY_TR_NOOP("Catalog", "MP4 Video (H.265/HEVC)"),
        TESSALY_TR_NOOP("Catalog",
            "MPEG-4 file with H.265/HEVC video, about half the size of H.264 at the same quality, tagged so that "
            "phones, "
            "tablets and Mac computers play it, with AAC audio."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoHevcMp4, -1, -1, 1000, kKeepRate }, kAac },
    ShippedProfile { ".mkv", "MKVHEVC", Video, TESSALY_TR_NOOP("Catalog", "MKV Video (H.265/HEVC)"),
        TESSALY_TR_NOOP(
            "Catalog", "Matroska file with H.265/HEVC video and AAC audio; keeps subtitles and several audio tracks."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoHevcMkv, -1, -1, 1000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsSurround, "AAC,OPUS,AC3", 48000, 160, 2 } },
    ShippedProfile { ".mp4", "MP4AV1", Video, TESSALY_TR_NOOP("Catalog", "MP4 Video (AV1)"),
        TESSALY_TR_NOOP(
            "Catalog", "MPEG-4 file with AV1 video, the free codec of browsers and streaming services, and AAC audio."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoAv1Mp4, -1, -1, 1000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioAacOpus, 48000, 128, 2 } },
    ShippedProfile { ".mkv", "MKVAV1", Video, TESSALY_TR_NOOP("Catalog", "MKV Video (AV1)"),
        TESSALY_TR_NOOP("Catalog",
            "Matroska file with AV1 video and Opus audio: small files of high quality for computers and media "
            "players."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoAv1Mkv, -1, -1, 1000, kKeepRate },
        { kAudioRatesOpus, kSampleRatesOpus, kChannelsSurround, kAudioOpusMkv, 48000, 128, 2 } },
    ShippedProfile { ".webm", "WEBMVP9", Video, TESSALY_TR_NOOP("Catalog", "WebM Video (VP9)"),
        TESSALY_TR_NOOP(
            "Catalog", "WebM file with VP9 video and Opus audio, played by every browser and by video sites."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, kVideoVp9, -1, -1, 1000, kKeepRate },
        { kAudioRatesOpus, kSampleRatesOpus, kChannelsStereo, kAudioOpusWebm, 48000, 128, 2 } },
    ShippedProfile { ".mp4", "MP4HEVC10", Video, TESSALY_TR_NOOP("Catalog", "MP4 Video (H.265/HEVC 10-bit)"),
        TESSALY_TR_NOOP("Catalog",
            "MPEG-4 file with 10-bit H.265/HEVC video, which keeps the depth of HDR and 10-bit camera video, tagged "
            "for "
            "Apple players, with AAC audio."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, "H265", -1, -1, 1500, kKeepRate }, kAac, 0, true },
    ShippedProfile { ".mkv", "MKVAV110", Video, TESSALY_TR_NOOP("Catalog", "MKV Video (AV1 10-bit)"),
        TESSALY_TR_NOOP("Catalog",
            "Matroska file with 10-bit AV1 video and Opus audio, keeping the depth of HDR and 10-bit camera video."),
        { kResolutionsAny, kFrameRatesKeepAny, kVideoRatesAny, "AV1", -1, -1, 1500, kKeepRate },
        { kAudioRatesOpus, kSampleRatesOpus, kChannelsSurround, kAudioOpusMkv, 48000, 128, 2 }, 0, true },

    // Audio
    ShippedProfile { ".mp3", "MP3", Audio, TESSALY_TR_NOOP("Catalog", "MP3 Audio"),
        TESSALY_TR_NOOP("Catalog", "MP3 sound at 128 kbps, playable on every computer, phone and music player."), {},
        { kAudioRatesAny, kSampleRatesWide, kChannelsStereo, kAudioMp3, 44100, 128, 2 } },
    ShippedProfile { ".mp3", "MP3HQ", Audio, TESSALY_TR_NOOP("Catalog", "MP3 Audio (High Quality)"),
        TESSALY_TR_NOOP("Catalog", "MP3 sound at 320 kbps, the highest MP3 quality, for music collections."), {},
        { kAudioRatesAny, kSampleRatesWide, kChannelsStereo, kAudioMp3, 48000, 320, 2 } },
    ShippedProfile { ".aac", "AAC", Audio, TESSALY_TR_NOOP("Catalog", "AAC Audio"),
        TESSALY_TR_NOOP("Catalog", "Advanced Audio Coding sound, better than MP3 at the same size."), {},
        { kAudioRatesAac, kSampleRatesAny, kChannelsSurround, kAudioAac, 44100, 128, 2 } },
    ShippedProfile { ".m4a", "M4A", Audio, TESSALY_TR_NOOP("Catalog", "M4A Audio (AAC)"),
        TESSALY_TR_NOOP("Catalog", "AAC sound in an MPEG-4 file, the format of music libraries and portable players."),
        {}, { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, "AAC,ALAC", 44100, 160, 2 } },
    ShippedProfile { ".m4a", "M4ALOSSLESS", Audio, TESSALY_TR_NOOP("Catalog", "M4A Audio (Apple Lossless)"),
        TESSALY_TR_NOOP("Catalog",
            "Apple Lossless sound in an MPEG-4 file: exact copies of the original, about half the size of WAV."),
        {}, { kAudioRatesLossless, kSampleRatesAny, kChannelsStereo, "ALAC,AAC", 44100, 900, 2 } },
    ShippedProfile { ".ac3", "AC3", Audio, TESSALY_TR_NOOP("Catalog", "AC3 Audio (Dolby Digital)"),
        TESSALY_TR_NOOP("Catalog", "Dolby Digital sound with up to six channels, for home cinema and DVD authoring."),
        {}, { kAudioRatesSurround, kSampleRatesAc3, kChannelsSurround, kAudioAc3, 48000, 192, 2 } },
    ShippedProfile { ".wav", "WAV", Audio, TESSALY_TR_NOOP("Catalog", "WAV Audio (PCM)"),
        TESSALY_TR_NOOP("Catalog", "Uncompressed 16-bit sound: no loss at all, for editing and burning audio CDs."), {},
        { kAudioRatesPcm, kSampleRatesAny, kChannelsStereo, "PCM_S16LE,PCM_S24LE", 44100, 1411.2, 2 } },
    ShippedProfile { ".wma", "WMA", Audio, TESSALY_TR_NOOP("Catalog", "WMA Audio (Windows Media)"),
        TESSALY_TR_NOOP("Catalog", "Windows Media Audio sound for Windows Media Player and many portable players."), {},
        { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioWma, 44100, 128, 2 } },
    ShippedProfile { ".ogg", "OGG", Audio, TESSALY_TR_NOOP("Catalog", "OGG Audio (Vorbis)"),
        TESSALY_TR_NOOP("Catalog", "Free Ogg Vorbis sound, compact and of high quality."), {},
        { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioVorbis, 44100, 160, 2 } },
    ShippedProfile { ".flac", "FLAC", Audio, TESSALY_TR_NOOP("Catalog", "FLAC Audio (lossless)"),
        TESSALY_TR_NOOP(
            "Catalog", "Free Lossless Audio Codec: the exact original sound in about half the space of WAV."),
        {}, { kAudioRatesLossless, kSampleRatesAny, kChannelsSurround, "FLAC", 44100, 900, 2 } },
    ShippedProfile { ".mka", "MKA", Audio, TESSALY_TR_NOOP("Catalog", "MKA Audio (Matroska)"),
        TESSALY_TR_NOOP("Catalog", "Matroska audio file with Vorbis sound; holds several tracks and chapters."), {},
        { kAudioRatesAny, kSampleRatesAny, kChannelsSurround, "LIBVORBIS,AC3,AAC,MP3,FLAC", 44100, 160, 2 } },
    ShippedProfile { ".aiff", "AIFF", Audio, TESSALY_TR_NOOP("Catalog", "AIFF Audio (PCM)"),
        TESSALY_TR_NOOP("Catalog", "Uncompressed Audio Interchange File Format sound, common on Mac computers."), {},
        { kAudioRatesPcm, kSampleRatesAny, kChannelsStereo, "PCM_S16BE", 44100, 1411.2, 2 } },
    ShippedProfile { ".au", "AU", Audio, TESSALY_TR_NOOP("Catalog", "AU Audio (Sun)"),
        TESSALY_TR_NOOP("Catalog", "Uncompressed Sun audio file, used on Unix workstations and by Java programs."), {},
        { kAudioRatesPcm, kSampleRatesWide, kChannelsStereo, "PCM_S16BE", 44100, 1411.2, 2 } },
    ShippedProfile { ".opus", "OPUS", Audio, TESSALY_TR_NOOP("Catalog", "Opus Audio"),
        TESSALY_TR_NOOP(
            "Catalog", "Opus sound: better than MP3 and AAC at the same size, for music, speech and podcasts."),
        {}, { kAudioRatesOpus, kSampleRatesOpus, kChannelsSurround, kAudioOpus, 48000, 128, 2 } },
    ShippedProfile { ".ogg", "OGGOPUS", Audio, TESSALY_TR_NOOP("Catalog", "OGG Audio (Opus)"),
        TESSALY_TR_NOOP("Catalog", "Opus sound in an Ogg file, for players that open Ogg files by their name."), {},
        { kAudioRatesOpus, kSampleRatesOpus, kChannelsStereo, kAudioOpus, 48000, 128, 2 } },
    ShippedProfile { ".m4a", "M4AHQ", Audio, TESSALY_TR_NOOP("Catalog", "M4A Audio (AAC, high quality)"),
        TESSALY_TR_NOOP("Catalog", "AAC sound at 256 kbps in an MPEG-4 file, the quality of music stores."), {},
        { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, "AAC,ALAC", 48000, 256, 2 } },

    // HD
    ShippedProfile { ".mp4", "HDMP4720", HD, TESSALY_TR_NOOP("Catalog", "HD MP4 720p (H.264)"),
        TESSALY_TR_NOOP("Catalog", "High-definition MPEG-4 with H.264 video at 1280×720 and AAC audio."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoH264, 1280, 720, 5000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioAac, 48000, 160, 2 } },
    ShippedProfile { ".mp4", "HDMP41080", HD, TESSALY_TR_NOOP("Catalog", "HD MP4 1080p (H.264)"),
        TESSALY_TR_NOOP("Catalog", "Full HD MPEG-4 with H.264 video at 1920×1080 and AAC audio."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoH264, 1920, 1080, 8000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioAac, 48000, 192, 2 } },
    ShippedProfile { ".avi", "HDAVI720", HD, TESSALY_TR_NOOP("Catalog", "HD AVI 720p (XviD)"),
        TESSALY_TR_NOOP("Catalog", "High-definition AVI with MPEG-4 (XviD) video at 1280×720 and MP3 audio."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoAvi, 1280, 720, 5000, kKeepRate },
        { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioAvi, 48000, 192, 2 } },
    ShippedProfile { ".avi", "HDAVI1080", HD, TESSALY_TR_NOOP("Catalog", "HD AVI 1080p (XviD)"),
        TESSALY_TR_NOOP("Catalog", "Full HD AVI with MPEG-4 (XviD) video at 1920×1080 and MP3 audio."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoAvi, 1920, 1080, 8000, kKeepRate },
        { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioAvi, 48000, 192, 2 } },
    ShippedProfile { ".mkv", "HDMKV720", HD, TESSALY_TR_NOOP("Catalog", "HD MKV 720p (H.264)"),
        TESSALY_TR_NOOP("Catalog", "High-definition Matroska with H.264 video at 1280×720 and Dolby Digital audio."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoMkv, 1280, 720, 5000, kKeepRate },
        { kAudioRatesSurround, kSampleRatesAc3, kChannelsSurround, kAudioMkv, 48000, 384, 6 } },
    ShippedProfile { ".mkv", "HDMKV1080", HD, TESSALY_TR_NOOP("Catalog", "HD MKV 1080p (H.264)"),
        TESSALY_TR_NOOP(
            "Catalog", "Full HD Matroska with H.264 video at 1920×1080 and six-channel Dolby Digital audio."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoMkv, 1920, 1080, 8000, kKeepRate },
        { kAudioRatesSurround, kSampleRatesAc3, kChannelsSurround, kAudioMkv, 48000, 448, 6 } },
    ShippedProfile { ".mov", "HDMOV720", HD, TESSALY_TR_NOOP("Catalog", "HD MOV 720p (H.264)"),
        TESSALY_TR_NOOP("Catalog", "High-definition QuickTime movie with H.264 video at 1280×720 and AAC audio."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoMov, 1280, 720, 5000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioMov, 48000, 160, 2 } },
    ShippedProfile { ".mov", "HDMOV1080", HD, TESSALY_TR_NOOP("Catalog", "HD MOV 1080p (H.264)"),
        TESSALY_TR_NOOP("Catalog", "Full HD QuickTime movie with H.264 video at 1920×1080 and AAC audio."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoMov, 1920, 1080, 8000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioMov, 48000, 192, 2 } },
    ShippedProfile { ".mpg", "HDMPG720", HD, TESSALY_TR_NOOP("Catalog", "HD MPEG-2 720p"),
        TESSALY_TR_NOOP("Catalog",
            "High-definition MPEG-2 program stream at 1280×720 with MPEG audio, for HD TV sets and editing."),
        { kResolutionsHd, kFrameRatesKeepMpeg, kVideoRatesHd, kVideoMpeg2, 1280, 720, 8000, kKeepRate },
        { kAudioRatesMp2, kSampleRatesAny, kChannelsStereo, kAudioMpeg2, 48000, 192, 2 } },
    ShippedProfile { ".mpg", "HDMPG1080", HD, TESSALY_TR_NOOP("Catalog", "HD MPEG-2 1080p"),
        TESSALY_TR_NOOP("Catalog", "Full HD MPEG-2 program stream at 1920×1080 with MPEG audio."),
        { kResolutionsHd, kFrameRatesKeepMpeg, kVideoRatesHd, kVideoMpeg2, 1920, 1080, 15000, kKeepRate },
        { kAudioRatesMp2, kSampleRatesAny, kChannelsStereo, kAudioMpeg2, 48000, 192, 2 } },
    ShippedProfile { ".ts", "HDTS720", HD, TESSALY_TR_NOOP("Catalog", "HD TS 720p (H.264)"),
        TESSALY_TR_NOOP(
            "Catalog", "MPEG transport stream with H.264 video at 1280×720, as used by HD broadcasts and media boxes."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoTs, 1280, 720, 5000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsSurround, kAudioTs, 48000, 160, 2 } },
    ShippedProfile { ".ts", "HDTS1080", HD, TESSALY_TR_NOOP("Catalog", "HD TS 1080p (H.264)"),
        TESSALY_TR_NOOP(
            "Catalog", "MPEG transport stream with H.264 video at 1920×1080 for HD TV sets and media boxes."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoTs, 1920, 1080, 8000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsSurround, kAudioTs, 48000, 192, 2 } },
    ShippedProfile { ".wmv", "HDWMV720", HD, TESSALY_TR_NOOP("Catalog", "HD WMV 720p"),
        TESSALY_TR_NOOP("Catalog", "High-definition Windows Media Video at 1280×720 with Windows Media Audio."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoWmv, 1280, 720, 6000, kKeepRate },
        { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioWma, 48000, 192, 2 } },
    ShippedProfile { ".wmv", "HDWMV1080", HD, TESSALY_TR_NOOP("Catalog", "HD WMV 1080p"),
        TESSALY_TR_NOOP("Catalog", "Full HD Windows Media Video at 1920×1080 with Windows Media Audio."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoWmv, 1920, 1080, 10000, kKeepRate },
        { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioWma, 48000, 192, 2 } },
    ShippedProfile { ".mp4", "HDMP42160", HD, TESSALY_TR_NOOP("Catalog", "HD MP4 2160p (H.265)"),
        TESSALY_TR_NOOP("Catalog",
            "Ultra HD MPEG-4 with H.265/HEVC video at 3840×2160 and AAC audio, for 4K TV sets, phones and tablets."),
        { kResolutionsUhd, kFrameRatesKeepHd, kVideoRatesUhd, kVideoHevcMp4, 3840, 2160, 20000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioAac, 48000, 192, 2 } },
    ShippedProfile { ".mp4", "SMARTTV4K", HD, TESSALY_TR_NOOP("Catalog", "Smart TV 4K (H.265, 3840×2160)"),
        TESSALY_TR_NOOP("Catalog",
            "Ultra HD H.265/HEVC video with AAC audio for the USB and network players of today's 4K TV sets."),
        { kResolutionsToday, kFrameRatesKeepHd, kVideoRatesUhd, kVideoHevcMp4, 3840, 2160, 20000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAc3, kChannelsSurround, kAudioAacAc3, 48000, 192, 2 } },
    ShippedProfile { ".mp4", "SMARTTV1080", HD, TESSALY_TR_NOOP("Catalog", "Smart TV 1080p (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog",
            "Full HD H.264 video with AAC audio, which every TV set with a USB or network player of the last ten years "
            "plays."),
        { kResolutionsFullHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoH264Hevc, 1920, 1080, 8000, kKeepRate },
        { kAudioRatesAac, kSampleRatesAc3, kChannelsSurround, kAudioAacAc3, 48000, 192, 2 } },

    // DVD/VCD
    ShippedProfile { ".dvd", "DVDPAL", DvdVcd, TESSALY_TR_NOOP("Catalog", "DVD Video (PAL)"),
        TESSALY_TR_NOOP("Catalog",
            "MPEG-2 at 720×576 and 25 frames per second with Dolby Digital sound, ready for DVD authoring in Europe, "
            "Asia and Australia."),
        { "720*576", kFrameRatesPal, kVideoRatesDvd, kVideoMpeg2, 720, 576, 6000, 25 },
        { kAudioRatesSurround, kSampleRatesDvd, kChannelsSurround, kAudioDvd, 48000, 192, 2 }, 1 },
    ShippedProfile { ".dvd", "DVDNTSC", DvdVcd, TESSALY_TR_NOOP("Catalog", "DVD Video (NTSC)"),
        TESSALY_TR_NOOP("Catalog",
            "MPEG-2 at 720×480 and 29.97 frames per second with Dolby Digital sound, ready for DVD authoring in North "
            "America and Japan."),
        { "720*480", kFrameRatesNtsc, kVideoRatesDvd, kVideoMpeg2, 720, 480, 6000, 29.97 },
        { kAudioRatesSurround, kSampleRatesDvd, kChannelsSurround, kAudioDvd, 48000, 192, 2 }, 2 },
    ShippedProfile { ".vob", "VOBPAL", DvdVcd, TESSALY_TR_NOOP("Catalog", "DVD VOB (PAL)"),
        TESSALY_TR_NOOP(
            "Catalog", "DVD video object file with MPEG-2 video and Dolby Digital sound, 25 frames per second."),
        { "Smart Fit,720*576", kFrameRatesPal, kVideoRatesDvd, kVideoMpeg2, 720, 576, 6000, 25 },
        { kAudioRatesSurround, kSampleRatesDvd, kChannelsSurround, kAudioDvd, 48000, 192, 2 }, 1 },
    ShippedProfile { ".vob", "VOBNTSC", DvdVcd, TESSALY_TR_NOOP("Catalog", "DVD VOB (NTSC)"),
        TESSALY_TR_NOOP(
            "Catalog", "DVD video object file with MPEG-2 video and Dolby Digital sound, 29.97 frames per second."),
        { "Smart Fit,720*480", kFrameRatesNtsc, kVideoRatesDvd, kVideoMpeg2, 720, 480, 6000, 29.97 },
        { kAudioRatesSurround, kSampleRatesDvd, kChannelsSurround, kAudioDvd, 48000, 192, 2 }, 2 },
    ShippedProfile { ".vcd", "VCDPAL", DvdVcd, TESSALY_TR_NOOP("Catalog", "VCD Video (PAL)"),
        TESSALY_TR_NOOP("Catalog", "Video CD at 352×288 and 25 frames per second; about 74 minutes fit on one CD."),
        { "352*288", kFrameRatesPal, kVideoRatesVcd, kVideoMpeg1, 352, 288, 1150, 25 },
        { "224 kbps", kSampleRatesVcd, kChannelsTwo, kAudioMp2, 44100, 224, 2 }, 1 },
    ShippedProfile { ".vcd", "VCDNTSC", DvdVcd, TESSALY_TR_NOOP("Catalog", "VCD Video (NTSC)"),
        TESSALY_TR_NOOP("Catalog", "Video CD at 352×240 and 29.97 frames per second; about 74 minutes fit on one CD."),
        { "352*240", kFrameRatesNtsc, kVideoRatesVcd, kVideoMpeg1, 352, 240, 1150, 29.97 },
        { "224 kbps", kSampleRatesVcd, kChannelsTwo, kAudioMp2, 44100, 224, 2 }, 2 },
    ShippedProfile { ".svcd", "SVCDPAL", DvdVcd, TESSALY_TR_NOOP("Catalog", "Super VCD (PAL)"),
        TESSALY_TR_NOOP("Catalog", "Super Video CD with MPEG-2 at 480×576 and 25 frames per second, sharper than VCD."),
        { "480*576", kFrameRatesPal, kVideoRatesSvcd, kVideoMpeg2, 480, 576, 2000, 25 },
        { kAudioRatesMp2, kSampleRatesVcd, kChannelsTwo, kAudioMp2, 44100, 224, 2 }, 1 },
    ShippedProfile { ".svcd", "SVCDNTSC", DvdVcd, TESSALY_TR_NOOP("Catalog", "Super VCD (NTSC)"),
        TESSALY_TR_NOOP(
            "Catalog", "Super Video CD with MPEG-2 at 480×480 and 29.97 frames per second, sharper than VCD."),
        { "480*480", kFrameRatesNtsc, kVideoRatesSvcd, kVideoMpeg2, 480, 480, 2000, 29.97 },
        { kAudioRatesMp2, kSampleRatesVcd, kChannelsTwo, kAudioMp2, 44100, 224, 2 }, 2 },

    // Web
    ShippedProfile { ".mp4", "YOUTUBE", Web, TESSALY_TR_NOOP("Catalog", "YouTube Video (H.264)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video at 640×360 with AAC audio, quick to upload to YouTube."),
        { kResolutionsWeb, kFrameRatesKeepAny, kVideoRatesAny, kVideoH264, 640, 360, 1000, kKeepRate }, kAac },
    ShippedProfile { ".mp4", "YOUTUBEHD", Web, TESSALY_TR_NOOP("Catalog", "YouTube HD (H.264, 1280×720)"),
        TESSALY_TR_NOOP("Catalog", "High-definition H.264 video for YouTube's HD player."),
        { kResolutionsWeb, kFrameRatesKeepAny, kVideoRatesHd, kVideoH264, 1280, 720, 4000, kKeepRate }, kAac },
    ShippedProfile { ".webm", "WEBMVP8", Web, TESSALY_TR_NOOP("Catalog", "WebM Video (VP8)"),
        TESSALY_TR_NOOP(
            "Catalog", "Open WebM video with VP8 video and Vorbis audio, played by HTML5 browsers without plug-ins."),
        { kResolutionsWeb, kFrameRatesKeepAny, kVideoRatesAny, kVideoVp8, -1, -1, 1000, kKeepRate },
        { kAudioRatesAny, kSampleRatesAny, kChannelsStereo, kAudioVorbis, 44100, 128, 2 } },
    ShippedProfile { ".mp4", "FACEBOOK", Web, TESSALY_TR_NOOP("Catalog", "Facebook Video (H.264)"),
        TESSALY_TR_NOOP("Catalog", "H.264 video at 640×360 with AAC audio, sized for posting on Facebook."),
        { kResolutionsWeb, kFrameRatesKeepAny, kVideoRatesAny, kVideoH264, 640, 360, 1000, kKeepRate }, kAac },
    ShippedProfile { ".flv", "MYSPACE", Web, TESSALY_TR_NOOP("Catalog", "MySpace Video (FLV)"),
        TESSALY_TR_NOOP("Catalog", "Flash video at 480×360 for MySpace pages."),
        { kResolutionsWeb, kFrameRatesKeepAny, kVideoRatesAny, kVideoFlv, 480, 360, 768, kKeepRate },
        { kAudioRatesAny, kSampleRatesFlash, kChannelsStereo, kAudioMp3Aac, 44100, 96, 2 } },
    ShippedProfile { ".flv", "YAHOO", Web, TESSALY_TR_NOOP("Catalog", "Yahoo! Video (FLV)"),
        TESSALY_TR_NOOP("Catalog", "Flash video at 640×360 for Yahoo! Video uploads."),
        { kResolutionsWeb, kFrameRatesKeepAny, kVideoRatesAny, kVideoFlv, 640, 360, 800, kKeepRate },
        { kAudioRatesAny, kSampleRatesFlash, kChannelsStereo, kAudioMp3Aac, 44100, 96, 2 } },
    ShippedProfile { ".rm", "RM", Web, TESSALY_TR_NOOP("Catalog", "RealMedia Video (RealVideo G2)"),
        TESSALY_TR_NOOP(
            "Catalog", "RealVideo G2 with Dolby Digital audio, for RealPlayer and older streaming servers."),
        { kResolutionsReal, kFrameRatesDevice, kVideoRatesAny, kVideoRv20, 320, 240, 512, 25 },
        { kAudioRatesSurround, kSampleRatesAc3, kChannelsStereo, kAudioAc3, 44100, 128, 2 } },
    ShippedProfile { ".rm10", "RM10", Web, TESSALY_TR_NOOP("Catalog", "RealMedia Video (RealVideo 1.0)"),
        TESSALY_TR_NOOP("Catalog", "RealVideo 1.0 with Dolby Digital audio, for the oldest RealPlayer versions."),
        { kResolutionsReal, kFrameRatesDevice, kVideoRatesAny, kVideoRv10, 320, 240, 384, 25 },
        { kAudioRatesSurround, kSampleRatesAc3, kChannelsStereo, kAudioAc3, 44100, 128, 2 } },
    // The uploads follow the video sites' published recommendations: H.264
    // High with AAC at 48 kHz, 8 Mbps for 1080p and 35 to 45 Mbps for 2160p
    // at up to 30 frames per second. They ask 384 kbps for stereo sound; the
    // option builder keeps AAC at 256 kbps at most, which is as clear.
    ShippedProfile { ".mp4", "YOUTUBE1080", Web, TESSALY_TR_NOOP("Catalog", "YouTube Full HD (H.264, 1920×1080)"),
        TESSALY_TR_NOOP("Catalog",
            "H.264 video at 1920×1080 and 8 Mbps with 256 kbps AAC audio, as YouTube recommends for 1080p uploads."),
        { kResolutionsHd, kFrameRatesKeepHd, kVideoRatesHd, kVideoH264Hevc, 1920, 1080, 8000, kKeepRate },
        { kAudioRatesAac, kSampleRatesUpload, kChannelsStereo, kAudioAac, 48000, 256, 2 } },
    ShippedProfile { ".mp4", "YOUTUBE4K", Web, TESSALY_TR_NOOP("Catalog", "YouTube 4K (H.264, 3840×2160)"),
        TESSALY_TR_NOOP("Catalog",
            "Ultra HD H.264 video at 3840×2160 and 40 Mbps with 256 kbps AAC audio, as YouTube recommends for 2160p "
            "uploads."),
        { kResolutionsUhd, kFrameRatesKeepHd, kVideoRatesUhd, kVideoH264Hevc, 3840, 2160, 40000, kKeepRate },
        { kAudioRatesAac, kSampleRatesUpload, kChannelsStereo, kAudioAac, 48000, 256, 2 } },
    // Shorts, Reels and the like: upright 9:16 Full HD, within their caps of
    // 25 Mbps video and 128 kbps audio.
    ShippedProfile { ".mp4", "VERTICAL", Web, TESSALY_TR_NOOP("Catalog", "Vertical Short Video (H.264, 1080×1920)"),
        TESSALY_TR_NOOP("Catalog",
            "Upright 9:16 H.264 video at 1080×1920 with AAC audio for YouTube Shorts, Instagram Reels, TikTok and "
            "other "
            "short-video services."),
        { kResolutionsVertical, kFrameRatesKeepHd, kVideoRatesHd, kVideoH264, 1080, 1920, 8000, kKeepRate },
        { kAudioRatesShort, kSampleRatesUpload, kChannelsStereo, kAudioAac, 48000, 128, 2 } },
    // Messengers refuse or shrink videos over 16 MB; 800 + 96 kbps is about
    // 6.4 MB a minute (of 1,048,576 bytes), so a clip of two minutes stays under it.
    ShippedProfile { ".mp4", "MESSAGING", Web, TESSALY_TR_NOOP("Catalog", "Messaging Video (H.264, 854×480)"),
        TESSALY_TR_NOOP("Catalog",
            "Small H.264 video with AAC audio, about 6.4 MB a minute: a clip of up to two minutes stays under the 16 "
            "MB "
            "that messengers send."),
        { kResolutionsMessaging, kFrameRatesKeepAny, kVideoRatesDevice, kVideoH264, 854, 480, 800, kKeepRate },
        { kAudioRatesAac, kSampleRatesAny, kChannelsStereo, kAudioAac, 44100, 96, 2 } },
};

} // namespace

// Gives callers the whole table in declaration order, with the pages one after another and no
// filtering, so a caller that wants one page has to select by category. The view owns nothing, yet
// it can be kept for as long as the program runs, because the table has static storage. The table
// is also a compile-time constant, so calling this while other static objects are still being
// initialized already yields complete entries. The elements are const, so a caller that needs to
// adjust a profile must work on its own copy.
std::span<const ShippedProfile> formatProfiles()
{
    // The array converts implicitly to a span that takes its length from the array type, so
    // pointer and count cannot drift apart when entries are added or removed. No profile is copied
    // here and the call costs the same however long the table grows. This relies on the table
    // staying at namespace scope: were it a plain local variable of this function, the returned
    // span would dangle.
    return kProfiles;
}

} // namespace tessaly::assets
