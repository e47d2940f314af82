#pragma once
// The record of every task-list row: what the probe found out about the
// source, the chosen profile and output settings, the clip, crop, effect and
// merge settings, and the texts shown while a batch runs. Plain data, copied
// whole (the merge tool duplicates records); a new row starts with empty
// strings and zero numbers. Paths are UTF-8.

#include "RowKind.h"
#include "TSourceTrack.h"
#include "TaskState.h"

#include <cstdint>
#include <string>
#include <vector>

// Effect rectangles, in the order the effect window keeps them.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    bool operator==(const TRect&) const = default;
};

// Crop rectangles and edges, in the order the crop window keeps them.
// Right and Bottom lie just past the kept area.
struct TCropEdges {
    std::int32_t Left = 0;
    std::int32_t Right = 0;
    std::int32_t Top = 0;
    std::int32_t Bottom = 0;

    bool operator==(const TCropEdges&) const = default;
};

// How the source's pictures were scanned, as far as its headers tell.
enum class SourceScan : std::int8_t { Unknown, Progressive, Interlaced };

struct TTree {
    std::string SourcePath; // a merge group's name for a group; empty on marker and value rows
    std::string Caption; // "File Name" column
    RowKind Kind = RowKind::Source;
    std::int32_t TaskId = 0;
    std::string DurationText;
    std::string SizeText;
    std::string ProfileName; // "---" while no profile is chosen
    std::string EstimatedSizeText;
    TaskState State = TaskState::None; // the "States" column
    std::string FailureReason; // why the last conversion failed, while State is Failed
    std::string OutputBaseName; // its file name less extension names the output
    std::int64_t Duration = 0; // microseconds
    std::int32_t ProfileIndex = 0; // -1 = none
    bool HasAudio = false;
    bool HasVideo = false;
    std::int32_t SourceWidth = 0; // as shown (a turned phone video upright); -1 without video
    std::int32_t SourceHeight = 0;
    std::string Extra;
    std::string OutputExt; // with its dot: ".mp4", ".vcd", ".psp"
    std::int32_t TargetWidth = 0; // -1 = the source's; 0 x 0 = no video output
    std::int32_t TargetHeight = 0;
    std::string AspectText; // "Auto", "4:3", "16:9", "37:20", "47:20" or empty
    std::int64_t SourceBitRate = 0; // bit/s, whole file
    double SourceFrameRate = 0.0;
    std::int64_t SourceSampleRate = 0; // Hz
    std::int64_t SourceAudioBitRate = 0; // bit/s
    std::int32_t SourceChannels = 0;
    std::string SourceAudioCodec; // lower case
    std::string SourceVideoCodec; // lower case
    std::int32_t MergeCount = 0;
    std::int32_t MergeIndex = 0; // 1-based
    std::int64_t VideoBitRate = 0; // bit/s, -1 = the source's
    // Constant quality instead of a bit rate: 0 (best) ... 51 on the x264
    // scale, mapped for each encoder; -1 = the bit rate above.
    std::int32_t VideoQuality = -1;
    // The size the output is fitted to, in bytes: the video bit rate is
    // worked out from the length and the audio, and encoded in two passes.
    // 0 = the bit rate or quality above.
    std::int64_t FitSizeBytes = 0;
    double FrameRate = 0.0; // <= 0 = from the source; exactly -1 means more for ".mpg"
    std::int64_t SampleRate = 0; // Hz, -1 = the source's
    std::int64_t AudioBitRate = 0; // bit/s, -1 = the source's
    std::int32_t Channels = 0; // -1 = the source's
    std::int32_t Interpolation = 0;
    std::int32_t ResizeStyle = 0;
    std::int32_t Zoom = 0;
    std::string AudioEncoder; // encoder name, "Smart Fit", "-1" or empty
    std::string VideoEncoder;
    std::int32_t NormIndex = 0; // 0 Auto, 1 Pal, 2 Ntsc
    std::int32_t Volume = 0; // -1 = unchanged, else 0..255
    std::int32_t Formate = 0; // the picture format the profile names (see conversion/options/PictureFormats.h)
    bool EffectOn = false;
    bool EffectWholeFrame = false;
    double EffectScaleX = 0.0;
    double EffectScaleY = 0.0;
    TRect EffectRect;
    TRect EffectViewRect;
    std::int32_t Brightness = 0;
    std::int32_t Mosaic = 0;
    std::int32_t Contrast = 0;
    std::int32_t Saturation = 0;
    std::int32_t Blur = 0;
    std::int32_t Sharpen = 0;
    std::int32_t Emboss = 0;
    std::int32_t Noise = 0;
    std::int32_t OldFilm = 0;
    std::int32_t Red = 0;
    std::int32_t Green = 0;
    std::int32_t Blue = 0;
    bool IsMerge = false;
    bool ClipOn = false;
    std::int64_t ClipStart = 0; // microseconds
    std::int64_t ClipEnd = 0; // microseconds
    bool CropOn = false;
    TCropEdges CropRect;
    TCropEdges CropViewRect;
    double CropScaleX = 0.0;
    double CropScaleY = 0.0;
    TCropEdges CropEdge; // in source pixels; read by the option builder
    // The pixel shape of the source's picture as shown (turned upright, so
    // SourceWidth x SourceHeight); 0:0 when square, unknown or implausible.
    std::int32_t SourceSarNum = 0;
    std::int32_t SourceSarDen = 0;
    SourceScan SourceScanType = SourceScan::Unknown;
    // Its display matrix asks for a turn that is no quarter turn; the
    // picture is converted as stored.
    bool SourceTilted = false;
    // Every audio and subtitle track of the source, in file order.
    std::vector<TSourceTrack> AudioTracks;
    std::vector<TSourceTrack> SubtitleTracks;
    std::int32_t ChapterCount = 0;
    std::int64_t VideoStartUs = 0; // the picture's first timestamp against the source's start
    std::int32_t ProfileCategory = 0; // the chosen profile's catalog category
    // The audio tracks to keep, 1-based, in output order; empty: every track
    // the container holds, the source's default first.
    std::vector<std::int32_t> AudioTrackChoice;

    bool operator==(const TTree&) const = default;
};
