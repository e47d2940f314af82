#pragma once
// One output profile: the container (by extension), the picture, the
// category, and the choices and defaults of the output settings panel.

#include <cstdint>
#include <string>

struct TFormat {
    std::int32_t Id = 0;
    std::string Extension;
    std::string Extra;
    std::string Icon;
    std::int32_t categoryid = 0;
    std::string Name;
    std::string Description;
    std::string Resolutions;
    std::string FrameRates;
    std::string VideoBitrates;
    std::string AudioBitrates;
    std::string SampleRates;
    std::string ChannelList;
    std::string AudioEnclist;
    std::string VideoEnclist;
    std::int32_t Width = 0; // -1 keeps the source size, 0 = audio profile
    std::int32_t Height = 0;
    std::int64_t Video_Bitrate = 0; // bit/s, -1 = the source's
    // Constant quality instead of the bit rate (x264 scale 0 ... 51); -1 =
    // the bit rate. Only a user profile saved in the quality mode sets it.
    std::int32_t Video_Quality = -1;
    // The size the output is fitted to (bytes, two passes); 0 = the bit rate
    // or quality. Only a user profile saved in that mode sets it.
    std::int64_t Fit_Size = 0;
    double Frame_Rate = 0.0; // fps, <= 0 = the source's
    std::int64_t Sample_Rate = 0; // Hz, -1 = the source's
    std::int64_t Audio_Bitrate = 0; // bit/s, -1 = the source's
    std::int32_t Channels = 0; // -1 = the source's
    std::int32_t Interpolation = 0;
    std::int32_t ResizeStyle = 0;
    std::int32_t Zoom = 0;
    std::string AudioEncoder;
    std::string VideoEncoder;
    std::int32_t Norm = 0; // 0 Auto, 1 Pal, 2 Ntsc
    std::int32_t Formate = 0; // picture format: pixel format, H.264 profile and level (PictureFormats)

    bool operator==(const TFormat&) const = default;
};
