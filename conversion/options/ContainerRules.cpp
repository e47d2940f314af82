#include "ContainerRules.h"

#include "tessaly/common/TextCase.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace tessaly {
namespace {

constexpr std::string_view kDiscExtensions = ".vcd.svcd.dvd";

enum class CodecRule {
    Leave,
    UnlessCopy, // replace the codec unless the stream is copied
    WhenEmpty, // only when no codec was chosen
    BestAacUnlessCopy, // the engine's best AAC encoder unless the stream is copied
    BestAacForAac, // the engine's best AAC encoder when AAC or nothing was chosen
};

enum class FrameRateRule { Leave, Always, WhenEmpty };

// The defaults leave everything as it is, so a row names just what it changes. An unused second
// extension stays empty, and Matches skips it.
struct ContainerRule {
    std::array<std::string_view, 2> extensions {};
    bool anyDiscExtension = false; // matches by IsDiscExtension instead
    std::string_view option {};
    CodecRule videoRule = CodecRule::Leave;
    std::string_view videoCodec {};
    CodecRule audioRule = CodecRule::Leave;
    std::string_view audioCodec {};
    std::int32_t width = 0; // forced output size; 0 leaves it
    std::int32_t height = 0;
    std::string_view sampleRate {};
    FrameRateRule frameRateRule = FrameRateRule::Leave;
    std::string_view frameRate {};
    std::string_view fileEnding {};
    void (*special)(OutputWork&) = nullptr;
};

void SetCodec(const OutputWork& work, std::string& codec, CodecRule rule, std::string_view value)
{
    if (rule == CodecRule::UnlessCopy && codec != "copy")
        codec = value;
    else if (rule == CodecRule::WhenEmpty && codec.empty())
        codec = value;
    else if (rule == CodecRule::BestAacUnlessCopy && codec != "copy")
        codec = work.media.ChooseAacEncoder();
    else if (rule == CodecRule::BestAacForAac && (codec.empty() || codec == "aac"))
        codec = work.media.ChooseAacEncoder();
}

// A rate outside the three accepted texts becomes 44100, for example 48000; so does an empty text.
void SnapFlashSampleRate(OutputWork& work)
{
    const auto& rate = work.SampleRateText;
    if (rate != "11025" && rate != "22050" && rate != "44100")
        work.SampleRateText = "44100";
}

// Steps in just when the audio box stands on its first item; with another item the codec picked by
// the builder stays.
void ChooseMovAudio(OutputWork& work)
{
    if (work.settings.AudioEncoderIndex == 0 && work.AudioCodec != "copy")
        work.AudioCodec = work.media.ChooseAacEncoder();
}

void ChooseMatroskaCodecs(OutputWork& work)
{
    if (work.state.JoinPhase) {
        // The parts were converted alike, so joining them needs no re-encoding.
        work.VideoCodec = "copy";
        work.AudioCodec = "copy";
    } else if (work.VideoCodec.empty()) {
        work.VideoCodec = "libx264";
    }
}

// Mono goes with the fixed 12.2k of the row's option; AddAudioBitRateOption adds no rate for these
// containers, so the two do not compete.
void SetMobileAudio(OutputWork& work)
{
    work.ChannelsText = "1";
}

struct StandardFrame {
    std::string_view target;
    DiscNorm norm;
    std::int32_t width;
    std::int32_t height;
};

constexpr std::array<StandardFrame, 8> kStandardFrames { {
    { "vcd", DiscNorm::Pal, 352, 288 },
    { "vcd", DiscNorm::Ntsc, 352, 240 },
    { "svcd", DiscNorm::Pal, 480, 576 },
    { "svcd", DiscNorm::Ntsc, 480, 480 },
    { "dvd", DiscNorm::Pal, 720, 576 },
    { "dvd", DiscNorm::Ntsc, 720, 480 },
    { "dv", DiscNorm::Pal, 720, 576 },
    { "dv", DiscNorm::Ntsc, 720, 480 },
} };

// The norm box's norm: item 1 "Pal", item 2 "Ntsc", else the source's.
DiscNorm NormOf(std::int32_t normIndex, double sourceFrameRate)
{
    if (normIndex == 1)
        return DiscNorm::Pal;
    if (normIndex == 2)
        return DiscNorm::Ntsc;
    return GuessDiscNorm(sourceFrameRate);
}

// Callers pass just the four targets listed, and each has a row for both norms, so the search
// succeeds and the last row merely gives the function something to return.
const StandardFrame& FrameOf(std::string_view target, DiscNorm norm)
{
    for (const auto& frame : kStandardFrames) {
        if (frame.target == target && frame.norm == norm)
            return frame;
    }
    return kStandardFrames.back();
}

// A disc plays at its norm's rate whatever the frame-rate box holds: PAL at
// 25, NTSC at 29.97, or at film's 23.976 when that is the rate asked for
// (or, with the box on the source's rate, the source's), as NTSC discs may
// carry film.
std::string DiscFrameRate(const TTree& task, DiscNorm norm)
{
    if (norm == DiscNorm::Pal)
        return "25";
    constexpr double film = 24000.0 / 1001.0;
    const double asked = task.FrameRate > 0 ? task.FrameRate : task.SourceFrameRate;
    // The tolerance takes in rounded forms such as 23.976 and 23.98 but not 24, which is about
    // 0.024 away and gets 30000/1001.
    return std::fabs(asked - film) < 0.01 ? "24000/1001" : "30000/1001";
}

// The "-target" value, the standard frame and the frame rate for the norm
// box. With "Auto" the option keeps the bare target and frame and rate
// follow the norm guessed from the source; an SVCD gets its own frame for
// either norm.
std::string SetDiscTarget(OutputWork& work, const std::string& target)
{
    // With the box on "Auto", a 25 fps source and "svcd", the steps below give PAL, a 480x576
    // frame, rate 25 and the bare text "svcd".
    const DiscNorm norm = NormOf(work.settings.NormIndex, work.task.SourceFrameRate);
    const auto& frame = FrameOf(target, norm);
    work.geometry.StdWidth = frame.width;
    work.geometry.StdHeight = frame.height;
    work.FrameRateText = DiscFrameRate(work.task, norm);
    if (work.settings.NormIndex == 1)
        return "pal-" + target;
    if (work.settings.NormIndex == 2)
        return "ntsc-" + target;
    return target;
}

// Whatever is neither .vcd nor .svcd falls to dvd, including the shorter pieces IsDiscExtension
// accepts.
std::string DiscTargetOf(const std::string& ext)
{
    return ext == ".vcd" ? "vcd" : ext == ".svcd" ? "svcd" : "dvd";
}

void SetDisc(OutputWork& work)
{
    auto& g = work.geometry;
    g.FitStandardFrame = true;
    g.ForceGeometry = true;
    const std::string option = SetDiscTarget(work, DiscTargetOf(work.Ext));
    // Has to follow SetDiscTarget, which fills the standard size copied here.
    g.OutWidth = g.StdWidth;
    g.OutHeight = g.StdHeight;
    work.AddOption("-target " + option);
}

void SetVob(OutputWork& work)
{
    auto& g = work.geometry;
    g.FitStandardFrame = true;
    // The DVD target and its frame rate apply in either case; just the size handling below depends
    // on the size box.
    work.AddOption("-target " + SetDiscTarget(work, "dvd"));
    if (work.settings.VideoSizeIndex == 0) {
        // "Smart Fit" size: the picture keeps its size, only the aspect is fitted.
        g.ForceGeometry = true;
        g.OutWidth = g.PictureWidth;
        g.OutHeight = g.PictureHeight;
        g.FitStandardFrame = false;
    }
}

// The DV encoder takes the frame, rate and chroma of its norm only.
void SetDvFrame(OutputWork& work)
{
    const DiscNorm norm = NormOf(work.settings.NormIndex, work.task.SourceFrameRate);
    const auto& frame = FrameOf("dv", norm);
    auto& g = work.geometry;
    g.OutWidth = frame.width;
    g.OutHeight = frame.height;
    g.ScaleText = std::to_string(frame.width) + "x" + std::to_string(frame.height);
    g.ForceGeometry = true;
    work.FrameRateText = norm == DiscNorm::Pal ? "25" : "30000/1001";
    // The chroma of the norm's DV: any source, 10-bit or 4:2:2 included,
    // is written as the camcorders of that norm record.
    if (work.VideoCodec != "copy")
        work.AddOption(norm == DiscNorm::Pal ? "-pix_fmt yuv420p" : "-pix_fmt yuv411p");
    // Every DV frame carries its share of the sound, the last one included:
    // a source whose pictures outlast its sound by a frame (a 29.97 source
    // made PAL) gets a little silence, or the file cannot be finished.
    if (work.task.HasAudio && work.task.Volume != 0 && work.AudioCodec != "copy")
        work.AddOption("-af apad=pad_dur=0.1");
}

// Checked in order; the first row whose extension matches applies. The
// disc row matches by IsDiscExtension instead.
constexpr std::array<ContainerRule, 17> kContainerRules { {
    { .extensions = { ".flv", ".swf" }, .special = SnapFlashSampleRate },
    { .extensions = { ".ogg" },
        .videoRule = CodecRule::WhenEmpty,
        .videoCodec = "libtheora",
        .audioRule = CodecRule::WhenEmpty,
        .audioCodec = "libvorbis" },
    { .extensions = { ".psp" },
        .option = "-f psp",
        .videoRule = CodecRule::UnlessCopy,
        .videoCodec = "mpeg4",
        .audioRule = CodecRule::BestAacUnlessCopy,
        .width = 320,
        .height = 240,
        .sampleRate = "24000",
        .frameRateRule = FrameRateRule::Always,
        .frameRate = "15000/1001",
        .fileEnding = "_psp.mp4" },
    { .extensions = { ".ipod" },
        .videoRule = CodecRule::UnlessCopy,
        .videoCodec = "mpeg4",
        .audioRule = CodecRule::BestAacUnlessCopy,
        .width = 320,
        .height = 240,
        .frameRateRule = FrameRateRule::WhenEmpty,
        .frameRate = "15000/1001",
        .fileEnding = "_ipod.mp4" },
    { .extensions = { ".mp4" },
        .videoRule = CodecRule::WhenEmpty,
        .videoCodec = "libx264",
        .audioRule = CodecRule::BestAacForAac },
    { .extensions = { ".m4v" }, .audioRule = CodecRule::BestAacForAac },
    { .extensions = { ".mov" }, .special = ChooseMovAudio },
    { .extensions = { ".rm10" }, .videoRule = CodecRule::UnlessCopy, .videoCodec = "rv10", .fileEnding = "_rv10.rm" },
    { .extensions = { ".rm" }, .videoRule = CodecRule::UnlessCopy, .videoCodec = "rv20", .fileEnding = "_rv20.rm" },
    { .extensions = { ".webm" },
        .option = "-f webm",
        .videoRule = CodecRule::WhenEmpty,
        .videoCodec = "libvpx",
        .audioRule = CodecRule::WhenEmpty,
        .audioCodec = "libvorbis" },
    { .extensions = { ".wmv" },
        .videoRule = CodecRule::UnlessCopy,
        .videoCodec = "wmv2",
        .audioRule = CodecRule::UnlessCopy,
        .audioCodec = "wmav2" },
    { .extensions = { ".mkv" }, .special = ChooseMatroskaCodecs },
    { .extensions = { ".wma" }, .option = "-vn", .audioRule = CodecRule::UnlessCopy, .audioCodec = "wmav2" },
    { .extensions = { ".3gp", ".3g2" }, .option = "-b:a 12.2k", .special = SetMobileAudio },
    { .extensions = { ".dv" }, .special = SetDvFrame },
    { .anyDiscExtension = true, .special = SetDisc },
    { .extensions = { ".vob" }, .special = SetVob },
} };

bool Matches(const ContainerRule& rule, const std::string& ext)
{
    if (rule.anyDiscExtension)
        return IsDiscExtension(ext);
    for (auto candidate : rule.extensions) {
        // Without the empty test, an output with no extension would match the unused second slot
        // of the first single-extension row, .ogg.
        if (!candidate.empty() && candidate == ext)
            return true;
    }
    return false;
}

// Replaces the earlier choices field by field and runs the special function last, so that it sees
// and can override what the row has set.
void Apply(const ContainerRule& rule, OutputWork& work)
{
    if (!rule.option.empty())
        work.AddOption(rule.option);
    SetCodec(work, work.VideoCodec, rule.videoRule, rule.videoCodec);
    SetCodec(work, work.AudioCodec, rule.audioRule, rule.audioCodec);
    // Scale text and output size are set together so that they cannot disagree.
    if (rule.width > 0) {
        auto& g = work.geometry;
        g.ScaleText = std::to_string(rule.width) + "x" + std::to_string(rule.height);
        g.OutWidth = rule.width;
        g.OutHeight = rule.height;
        g.ForceGeometry = true;
    }
    if (!rule.sampleRate.empty())
        work.SampleRateText = rule.sampleRate;
    if (rule.frameRateRule == FrameRateRule::Always
        || (rule.frameRateRule == FrameRateRule::WhenEmpty && work.FrameRateText.empty()))
        work.FrameRateText = rule.frameRate;
    // From here work.Ext is a file-name ending such as "_psp.mp4" and no longer passes tests for a
    // plain extension. No row combines an ending with a special function, which would see the new
    // text.
    if (!rule.fileEnding.empty())
        work.Ext = rule.fileEnding;
    if (rule.special)
        rule.special(work);
}

} // namespace

DiscNorm GuessDiscNorm(double sourceFrameRate)
{
    constexpr double tolerance = 0.01;
    // A rate of 0 or NaN fails both tests and so gives NTSC; 24.98 is also too far from 25.
    const bool pal = std::fabs(sourceFrameRate - 25.0) < tolerance || std::fabs(sourceFrameRate - 50.0) < tolerance;
    return pal ? DiscNorm::Pal : DiscNorm::Ntsc;
}

std::optional<PictureSize> FixedPictureSize(
    const std::string& outputExt, std::int32_t normIndex, double sourceFrameRate)
{
    const std::string ext = AsciiLower(outputExt);
    // These are answered first because their table rows carry no width: the special functions set
    // their frame instead. For .dvd on "Auto" with a 25 fps source the result is 720x576.
    if (IsDiscExtension(ext) || ext == ".dv") {
        const auto& frame = FrameOf(ext == ".dv" ? "dv" : DiscTargetOf(ext), NormOf(normIndex, sourceFrameRate));
        return PictureSize { frame.width, frame.height };
    }
    for (const auto& rule : kContainerRules) {
        // The first match settles it, as in ApplyContainerRules: .psp gives 320x240, while a row
        // of width 0 gives nothing.
        if (Matches(rule, ext))
            return rule.width > 0 ? std::optional(PictureSize { rule.width, rule.height }) : std::nullopt;
    }
    return std::nullopt;
}

bool IsDiscExtension(const std::string& ext)
{
    // The search accepts any piece of the list, so both exclusions are needed: an empty text is
    // found at position 0, and ".dv" is the start of ".dvd".
    return !ext.empty() && ext != ".dv" && kDiscExtensions.find(ext) != std::string_view::npos;
}

void ApplyContainerRules(OutputWork& work)
{
    for (const auto& rule : kContainerRules) {
        if (Matches(rule, work.Ext)) {
            Apply(rule, work);
            // Stopping here also keeps later rows from being judged by the text Apply may have put
            // into work.Ext.
            return;
        }
    }
}

} // namespace tessaly
