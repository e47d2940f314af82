#pragma once
// Choice lists shared by several shipped profiles. Encoder lists name
// encoders of the Debian FFmpeg build (after the option builder's own
// mapping: H264 and XVID to their library encoders, DIVX to MPEG-4 with the
// DivX tag, MP3 to LAME); the first entry is the profile's preselection.

#include <string_view>

namespace tessaly::assets::choices {

// Resolutions.
inline constexpr std::string_view kResolutionsAny = "Smart Fit,176*144,320*240,480*272,480*320,640*360,640*480,"
                                                    "720*480,720*576,854*480,960*540,1024*576,1280*720,1920*1080";
// Starts at 854*480, so a profile with a smaller default picture needs another list.
inline constexpr std::string_view kResolutionsHd = "854*480,960*540,1280*720,1440*1080,1920*1080";
inline constexpr std::string_view kResolutionsWeb = "Smart Fit,320*240,480*360,640*360,640*480,854*480,1280*720";
// Ends at 480*320. The basicPhone() profiles draw on it, so a default such as 640*360 has to come
// with kResolutionsPhone instead.
inline constexpr std::string_view kResolutionsSmallPhone = "176*144,320*240,400*240,480*320";
// Has no 480*360, which is why the BlackBerry Storm and Torch profiles bring a list of their own.
inline constexpr std::string_view kResolutionsPhone = "320*240,480*320,640*360,640*480,800*480,854*480";
// Holds both 960*540 and 960*640, because the iPhone 4 and the qHD phones start from different
// heights at the same width.
inline constexpr std::string_view kResolutionsSmartphone = "480*320,640*360,800*480,854*480,960*540,960*640,1280*720";
inline constexpr std::string_view kResolutionsHdPhone = "640*360,800*480,960*540,1280*720,1920*1080";
inline constexpr std::string_view kResolutionsTablet = "640*480,800*480,1024*576,1024*768,1280*720,1920*1080";
// Widescreen sizes: 1024*576 is exactly 16:9, while 854*480 is the nearest even width to it.
inline constexpr std::string_view kResolutionsTv = "854*480,1024*576,1280*720,1920*1080";
// RealVideo 1.0 wants both sides divisible by 16.
inline constexpr std::string_view kResolutionsReal = "176*144,320*240,352*288,640*480";

// Frame rates.
inline constexpr std::string_view kFrameRatesHd = "23.976 fps,24 fps,25 fps,29.97 fps,30 fps,50 fps,59.94 fps,60 fps";
inline constexpr std::string_view kFrameRatesDevice = "15 fps,20 fps,23.976 fps,25 fps,29.97 fps,30 fps";
inline constexpr std::string_view kFrameRatesPal = "25 fps";
// The same led by "Keep original", the default of the profiles of any rate:
// a source keeps its rate (and a variable rate its timing).
inline constexpr std::string_view kFrameRatesKeepAny
    = "Keep original,12 fps,15 fps,20 fps,23.976 fps,24 fps,25 fps,29.97 fps,30 fps";
inline constexpr std::string_view kFrameRatesKeepHd
    = "Keep original,23.976 fps,24 fps,25 fps,29.97 fps,30 fps,50 fps,59.94 fps,60 fps";
inline constexpr std::string_view kFrameRatesKeepMpeg = "Keep original,25 fps,29.97 fps";
inline constexpr double kKeepRate = -1; // the frame rate of "Keep original"
inline constexpr std::string_view kFrameRatesNtsc = "29.97 fps";

// Video bit rates.
inline constexpr std::string_view kVideoRatesAny = "256 kbps,384 kbps,512 kbps,768 kbps,800 kbps,1000 kbps,1200 kbps,"
                                                   "1500 kbps,2000 kbps,2500 kbps,3000 kbps,4000 kbps,5000 kbps,"
                                                   "6000 kbps,8000 kbps";
// Begins at 2000 kbps; a lower default does not fit here.
inline constexpr std::string_view kVideoRatesHd = "2000 kbps,3000 kbps,4000 kbps,5000 kbps,6000 kbps,8000 kbps,"
                                                  "10000 kbps,12000 kbps,15000 kbps,20000 kbps";
inline constexpr std::string_view kVideoRatesLow = "64 kbps,128 kbps,192 kbps,256 kbps,384 kbps,512 kbps,768 kbps";
// Ends at 4000 kbps, which the Galaxy S4 and HTC One profiles already use as their default.
inline constexpr std::string_view kVideoRatesDevice
    = "256 kbps,384 kbps,512 kbps,768 kbps,800 kbps,1000 kbps,1200 kbps,"
      "1500 kbps,2000 kbps,2500 kbps,3000 kbps,4000 kbps";
// Skips 800 and 1200 kbps, which kVideoRatesDevice has, so a default cannot be moved from phone()
// to tablet() unchecked.
inline constexpr std::string_view kVideoRatesTablet = "768 kbps,1000 kbps,1500 kbps,2000 kbps,2500 kbps,3000 kbps,"
                                                      "4000 kbps,5000 kbps,6000 kbps,8000 kbps";
inline constexpr std::string_view kVideoRatesDvd = "3000 kbps,4000 kbps,5000 kbps,6000 kbps,8000 kbps,9000 kbps";
// A single choice fixes the rate: the profile's default can be nothing but 1150.
inline constexpr std::string_view kVideoRatesVcd = "1150 kbps";
inline constexpr std::string_view kVideoRatesSvcd = "1500 kbps,2000 kbps,2500 kbps";
inline constexpr std::string_view kVideoRatesDv = "25000 kbps";

// Audio bit rates.
inline constexpr std::string_view kAudioRatesAny = "32 kbps,48 kbps,64 kbps,96 kbps,112 kbps,128 kbps,160 kbps,"
                                                   "192 kbps,224 kbps,256 kbps,320 kbps";
// Stops at 256 kbps and has no 224, so defaults taken from kAudioRatesAny may not fit.
inline constexpr std::string_view kAudioRatesAac = "64 kbps,96 kbps,112 kbps,128 kbps,160 kbps,192 kbps,256 kbps";
inline constexpr std::string_view kAudioRatesSurround
    = "128 kbps,160 kbps,192 kbps,224 kbps,256 kbps,384 kbps,448 kbps";
inline constexpr std::string_view kAudioRatesMp2 = "128 kbps,160 kbps,192 kbps,224 kbps";
// A fractional rate, so the matching default has to be written as 12.2 and not rounded to 12.
inline constexpr std::string_view kAudioRatesPhone = "12.2 kbps";
// Uncompressed audio: the rates of 16-bit mono and stereo PCM, so that the
// estimated size comes out right.
inline constexpr std::string_view kAudioRatesPcm = "705.6 kbps,1411.2 kbps,1536 kbps";
inline constexpr std::string_view kAudioRatesLossless = "700 kbps,900 kbps,1000 kbps";

// Sample rates.
inline constexpr std::string_view kSampleRatesAny = "22050 Hz,32000 Hz,44100 Hz,48000 Hz";
inline constexpr std::string_view kSampleRatesWide = "8000 Hz,11025 Hz,16000 Hz,22050 Hz,32000 Hz,44100 Hz,48000 Hz";
inline constexpr std::string_view kSampleRatesFlash = "11025 Hz,22050 Hz,44100 Hz";
inline constexpr std::string_view kSampleRatesAc3 = "32000 Hz,44100 Hz,48000 Hz";
inline constexpr std::string_view kSampleRatesDvd = "48000 Hz";
inline constexpr std::string_view kSampleRatesVcd = "44100 Hz";
// Narrow-band rates up to 22050 Hz; the usual 44100 default is not among them.
inline constexpr std::string_view kSampleRatesPhone = "8000 Hz,16000 Hz,22050 Hz";

// Channels.
inline constexpr std::string_view kChannelsStereo = "1 Channel Mono,2 Channels Stereo";
// The leading digit of an item is the channel count a profile gives as its default, so 2 stands
// for "2 Channels Stereo".
inline constexpr std::string_view kChannelsSurround = "1 Channel Mono,2 Channels Stereo,6 Channels";
inline constexpr std::string_view kChannelsMono = "1 Channel Mono";
inline constexpr std::string_view kChannelsTwo = "2 Channels Stereo";

// Encoders.
inline constexpr std::string_view kVideoH264 = "H264,MPEG4";
// Same two encoders as kVideoH264 in reverse order; the order alone changes the preselection to
// MPEG4.
inline constexpr std::string_view kVideoMpeg4 = "MPEG4,H264";
inline constexpr std::string_view kVideoMpeg4Only = "MPEG4";
inline constexpr std::string_view kVideoAvi = "XVID,DIVX,MPEG4,H264";
inline constexpr std::string_view kVideoMkv = "H264";
inline constexpr std::string_view kVideoMov = "H264,MPEG4,MJPEG";
inline constexpr std::string_view kVideoMpg = "MPEG1VIDEO,MPEG2VIDEO";
inline constexpr std::string_view kVideoMpeg2 = "MPEG2VIDEO";
inline constexpr std::string_view kVideoMpeg1 = "MPEG1VIDEO";
inline constexpr std::string_view kVideoTs = "H264,MPEG2VIDEO";
inline constexpr std::string_view kVideoWmv = "WMV2";
inline constexpr std::string_view kVideoAsf = "MSMPEG4,WMV1,WMV2";
inline constexpr std::string_view kVideoFlv = "FLV,H264";
inline constexpr std::string_view kVideoSwf = "FLV";
inline constexpr std::string_view kVideoDv = "DVVIDEO";
inline constexpr std::string_view kVideoTheora = "LIBTHEORA";
inline constexpr std::string_view kVideoVp8 = "LIBVPX";
inline constexpr std::string_view kVideoRv20 = "RV20";
inline constexpr std::string_view kVideoRv10 = "RV10";

// Today's codecs: HEVC, AV1 and VP9 pictures, Opus sound. The option
// builder names their encoders (H265 libx265, AV1 libsvtav1, VP9
// libvpx-vp9, OPUS libopus).
inline constexpr std::string_view kVideoHevcMp4 = "H265,H264";
inline constexpr std::string_view kVideoHevcMkv = "H265,H264,AV1";
inline constexpr std::string_view kVideoAv1Mp4 = "AV1,H265,H264";
inline constexpr std::string_view kVideoAv1Mkv = "AV1,H265,H264,VP9";
inline constexpr std::string_view kVideoVp9 = "VP9,AV1,LIBVPX";
inline constexpr std::string_view kAudioAacOpus = "AAC,OPUS";
inline constexpr std::string_view kAudioOpusMkv = "OPUS,AAC,AC3,FLAC";
inline constexpr std::string_view kAudioOpusWebm = "OPUS,LIBVORBIS";
inline constexpr std::string_view kAudioOpus = "OPUS";
inline constexpr std::string_view kAudioRatesOpus
    = "32 kbps,48 kbps,64 kbps,96 kbps,128 kbps,160 kbps,192 kbps,256 kbps";
// Opus codes these rates only.
inline constexpr std::string_view kSampleRatesOpus = "16000 Hz,24000 Hz,48000 Hz";
inline constexpr std::string_view kResolutionsUhd = "1920*1080,2560*1440,3840*2160";
inline constexpr std::string_view kVideoRatesUhd = "8000 kbps,10000 kbps,12000 kbps,15000 kbps,20000 kbps,25000 kbps,"
                                                   "30000 kbps,40000 kbps";

// Today's phones, tablets, TV boxes, TV sets and consoles, which play
// H.265/HEVC and H.264 up to their screens' size; the players that stop at
// Full HD offer no larger size.
inline constexpr std::string_view kResolutionsToday = "854*480,1280*720,1920*1080,2560*1440,3840*2160";
inline constexpr std::string_view kResolutionsFullHd = "854*480,1280*720,1920*1080";
// Upright pictures for the short-video services, and the small sizes a
// messenger passes on without shrinking them again.
inline constexpr std::string_view kResolutionsVertical = "720*1280,1080*1920";
inline constexpr std::string_view kResolutionsMessaging = "640*360,854*480,1280*720";
inline constexpr std::string_view kVideoH264Hevc = "H264,H265";
inline constexpr std::string_view kVideoH264Only = "H264";
// The short-video services keep 128 kbps of the sound.
inline constexpr std::string_view kAudioRatesShort = "64 kbps,96 kbps,112 kbps,128 kbps";
inline constexpr std::string_view kSampleRatesUpload = "44100 Hz,48000 Hz";
inline constexpr std::string_view kAudioAacAc3 = "AAC,AC3";

inline constexpr std::string_view kAudioAac = "AAC";
inline constexpr std::string_view kAudioMp3 = "MP3";
inline constexpr std::string_view kAudioMp3Aac = "MP3,AAC";
inline constexpr std::string_view kAudioAvi = "MP3,AC3";
inline constexpr std::string_view kAudioMkv = "AC3,AAC,MP3,LIBVORBIS";
inline constexpr std::string_view kAudioMov = "Smart Fit,MP3,PCM_S16LE";
inline constexpr std::string_view kAudioMpg = "MP2,MP3";
inline constexpr std::string_view kAudioMpeg2 = "MP2,AC3";
inline constexpr std::string_view kAudioMp2 = "MP2";
// Reverses kAudioMpeg2 so that AC3 is preselected.
inline constexpr std::string_view kAudioDvd = "AC3,MP2";
inline constexpr std::string_view kAudioTs = "AAC,AC3,MP2";
inline constexpr std::string_view kAudioWma = "WMAV2";
inline constexpr std::string_view kAudioAsf = "WMAV2,MP3";
inline constexpr std::string_view kAudioAc3 = "AC3";
inline constexpr std::string_view kAudioVorbis = "LIBVORBIS";
// 48000 Hz times 16 bits times 2 channels gives 1536000 bits per second, the 1536 kbps item of
// kAudioRatesPcm.
inline constexpr std::string_view kAudioDv = "PCM_S16LE";

} // namespace tessaly::assets::choices
