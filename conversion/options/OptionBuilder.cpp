#include "OptionBuilder.h"

#include "BitRateRules.h"
#include "ContainerRules.h"
#include "EncoderCheck.h"
#include "OutputNaming.h"
#include "OutputWork.h"
#include "PictureFormats.h"
#include "PictureGeometry.h"
#include "QualityScale.h"
#include "StreamMapping.h"
#include "TargetSize.h"
#include "tessaly/common/FormatDecimal.h"
#include "tessaly/common/TextCase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {
namespace {

// BuildInputOptions searches this as one text with the extension's dot removed, so the names here
// carry none.
constexpr std::string_view kAudioOnlyExtensions = "aac ac3 mp2 mp3 wav wma mka au aiff flac";

std::string SecondsText(std::int64_t timeUs)
{
    return FormatDecimal(static_cast<double>(timeUs) / 1000000.0);
}

// "mpeg4 (Simple Profile)" names the codec "mpeg4".
std::string CodecBeforeParenthesis(const std::string& codec)
{
    // Without a parenthesis find gives npos, and substr then keeps the whole text.
    std::string name = codec.substr(0, codec.find('('));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

// A failed lookup becomes an empty name, which EncodesLikeSource takes as unknown; the failure
// text is dropped.
std::string DefaultEncoder(const MediaLookup& media, const std::string& fileName, MediaKind kind)
{
    const auto found = media.LookupDefaultEncoder(fileName, kind);
    return found.Found ? found.Name : std::string();
}

// Expects sizes of -1 to have been replaced by NormaliseBeforeBuilding. The sum is taken in 64
// bits so that two large 32-bit sizes cannot overflow.
bool HasVideoOutput(const TTree& task)
{
    return static_cast<std::int64_t>(task.TargetWidth) + task.TargetHeight > 0;
}

// The panel's volume applies to encoded audio only, so a volume change rules
// out copying the audio. The merge join copies parts that were converted
// with the volume already applied.
bool ChangesVolume(const TTree& task, const BuilderState& state)
{
    return task.Volume != -1 && !state.JoinPhase;
}

// Volume 0 drops the audio of a video output; an output that is all audio
// gets silence instead, since dropping its only stream leaves nothing to
// write.
bool DropsAudio(const TTree& task)
{
    // For a silent source both signs must agree: a positive source audio rate keeps the audio even
    // when HasAudio is false.
    return (task.Volume == 0 && HasVideoOutput(task)) || (!task.HasAudio && task.SourceAudioBitRate <= 0);
}

// Sizes the user left to the source take its size; encoder names go to one
// case so that the rate rules can compare them.
void NormaliseBeforeBuilding(TTree& task)
{
    if (task.TargetWidth == -1)
        task.TargetWidth = task.SourceWidth;
    if (task.TargetHeight == -1)
        task.TargetHeight = task.SourceHeight;
    // "Smart Fit" keeps its spelling because NormaliseEncoders later looks for exactly that text.
    if (task.VideoEncoder != "Smart Fit")
        task.VideoEncoder = AsciiUpper(task.VideoEncoder);
    if (task.AudioEncoder != "Smart Fit")
        task.AudioEncoder = AsciiUpper(task.AudioEncoder);
}

// Needs DefAudioEnc from the lookup. A six-channel source with the channels left open gives "6"
// when the encoder is ac3 and "2" when it is libmp3lame. If neither task nor source tells a count,
// the text stays empty and no -ac is written.
void ChooseChannels(OutputWork& work)
{
    const TTree& task = work.task;
    if (task.Channels >= 1 && task.Channels <= 2) {
        work.ChannelsText = std::to_string(task.Channels);
    } else if (task.Channels >= 3 || (task.Channels <= 0 && task.SourceChannels > 2)) {
        // More than two channels only where the encoder can write them.
        std::string encoder = IsAutomaticEncoder(task.AudioEncoder) ? work.DefAudioEnc : task.AudioEncoder;
        // A chosen name is still in upper case at this stage, while the tests below are in lower
        // case.
        encoder = AsciiLower(encoder);
        if (encoder.find("ac3") != std::string::npos)
            encoder = "ac3";
        // Reduces variants such as libfaac to the one name compared below.
        if (encoder.find("aac") != std::string::npos)
            encoder = "aac";
        work.ChannelsText = encoder == "ac3" || encoder == "aac" ? "6" : "2";
    } else if (task.Channels <= 0 && (task.SourceChannels == 1 || task.SourceChannels == 2)) {
        work.ChannelsText = std::to_string(task.SourceChannels);
    }
}

void ChooseSampleRate(OutputWork& work)
{
    const TTree& task = work.task;
    const std::int64_t rate = task.SampleRate > 0 ? task.SampleRate : task.SourceSampleRate;
    // A source without audio has no rate to keep; "-ar 0" is no sample rate.
    if (rate > 0)
        work.SampleRateText = std::to_string(rate);
}

void ChooseFrameRate(OutputWork& work)
{
    const TTree& task = work.task;
    if (HasVideoOutput(task)) {
        if (task.FrameRate > 0) {
            work.FrameRateText = FormatDecimal(task.FrameRate);
        } else if (task.FrameRate < 0) {
            // "Keep original": no rate asked, so the source's timing stays,
            // a variable rate included. Targets of fixed rates set theirs below.
        } else {
            const double r = task.SourceFrameRate;
            if (!(r >= 12 && r < 30))
                work.FrameRateText = "23.976";
            else
                work.FrameRateText = FormatDecimal(std::trunc(r * 100) / 100);
        }
    }
    if (work.Ext == ".mpg") {
        // MPEG-1/2 streams allow only the standard rates.
        const double r = task.FrameRate == -1 ? task.SourceFrameRate : task.FrameRate;
        if (r > 29.97)
            work.FrameRateText = "29.97";
        else if (r >= 25)
            work.FrameRateText = FormatDecimal(r);
        else
            work.FrameRateText = "25";
    }
}

void NormaliseEncoders(OutputWork& work)
{
    TTree& task = work.task;
    // From here on an empty name means that the encoder is automatic; the copy choices rely on
    // that.
    if (task.VideoEncoder == "-1" || task.VideoEncoder == "Smart Fit")
        task.VideoEncoder.clear();
    if (task.AudioEncoder == "-1" || task.AudioEncoder == "Smart Fit")
        task.AudioEncoder.clear();
    task.VideoEncoder = AsciiLower(task.VideoEncoder);
    task.AudioEncoder = AsciiLower(task.AudioEncoder);
    // The default is replaced as well, so that ChooseVideoCopy compares the source with the
    // encoder asked for. A chosen "h264" thus matches a source codec of "h264 (High)".
    if (!task.VideoEncoder.empty()) {
        work.VideoCodec = task.VideoEncoder;
        work.DefVideoEnc = task.VideoEncoder;
    }
}

// A stream the output would encode just as the source has it is copied.
// Without a known default encoder nothing can match, so the stream is
// re-encoded rather than copied on the strength of two failed lookups.
bool EncodesLikeSource(
    OutputWork& work, const std::string& sourceCodec, const std::string& defaultEncoder, MediaKind kind)
{
    if (defaultEncoder.empty())
        return false;
    const std::string codec = CodecBeforeParenthesis(sourceCodec);
    if (codec == defaultEncoder)
        return true;
    // The made-up file name turns the codec name into an extension, so the engine tells which
    // encoder it would use for it. That finds matches where codec and encoder differ in name, such
    // as mp3 and libmp3lame.
    return DefaultEncoder(work.media, "aaa." + codec, kind) == defaultEncoder;
}

// Must be asked before ApplyContainerRules, which may replace the plain extension by a file-name
// ending.
bool SourceHasOutputExtension(const OutputWork& work)
{
    return AsciiLower(FileExtension(work.task.SourcePath)) == work.Ext;
}

void ChooseVideoCopy(OutputWork& work)
{
    const TTree& task = work.task;
    const bool unchanged = !task.EffectOn && !work.QualityMode && work.FitVideoBitRateBps == 0
        && (task.VideoBitRate == -1 || task.VideoBitRate == task.SourceBitRate)
        && (task.FrameRate < 0 || task.FrameRate == task.SourceFrameRate) && task.TargetWidth == task.SourceWidth
        && task.TargetHeight == task.SourceHeight;
    if (!unchanged)
        return;
    if (EncodesLikeSource(work, task.SourceVideoCodec, work.DefVideoEnc, MediaKind::Video))
        work.VideoCodec = "copy";
    if (SourceHasOutputExtension(work) && task.VideoEncoder.empty())
        work.VideoCodec = "copy";
}

// Codec and default are set as a pair so that ChooseAudioCopy, which runs next, compares the
// source with what would really be encoded.
void ChooseAudioEncoder(OutputWork& work)
{
    const TTree& task = work.task;
    if (!task.AudioEncoder.empty()) {
        work.AudioCodec = task.AudioEncoder;
        work.DefAudioEnc = task.AudioEncoder;
    } else if (work.Ext == ".mkv") {
        work.AudioCodec = "ac3";
        work.DefAudioEnc = "ac3";
    }
}

void ChooseAudioCopy(OutputWork& work)
{
    const TTree& task = work.task;
    const bool unchanged = !ChangesVolume(task, work.state)
        && (task.AudioBitRate == -1 || task.AudioBitRate == task.SourceAudioBitRate)
        && (task.Channels == -1 || task.Channels == task.SourceChannels)
        && (task.SampleRate == -1 || task.SampleRate == task.SourceSampleRate);
    if (!unchanged)
        return;
    const std::string codec = CodecBeforeParenthesis(task.SourceAudioCodec);
    // Lets AC-3 audio go into .mp4 as it is: the comparison below then succeeds and yields "copy",
    // which the container's AAC rule spares. Otherwise that rule would re-encode it.
    if (codec == "ac3" && work.AudioCodec.empty() && work.Ext == ".mp4")
        work.DefAudioEnc = "ac3";
    if (EncodesLikeSource(work, task.SourceAudioCodec, work.DefAudioEnc, MediaKind::Audio))
        work.AudioCodec = "copy";
    if (SourceHasOutputExtension(work) && task.AudioEncoder.empty())
        work.AudioCodec = "copy";
}

// "Keep original" keeps every picture at its own time: a phone's variable
// rate is not filled up with repeats to a constant one.
bool KeepsSourceTiming(const OutputWork& work)
{
    return work.task.FrameRate < 0 && HasVideoOutput(work.task) && work.VideoCodec != "copy";
}

// Opus codes 48, 24, 16, 12 and 8 kHz only; any other rate is resampled to
// 48 kHz rather than refused by the encoder.
void FitSampleRateToEncoder(OutputWork& work)
{
    const std::string encoder = EngineEncoderName(work.AudioCodec.empty() ? work.DefAudioEnc : work.AudioCodec);
    constexpr std::string_view kOpusRates = " 48000 24000 16000 12000 8000 ";
    if (encoder == "libopus" && !work.SampleRateText.empty()
        && kOpusRates.find(" " + work.SampleRateText + " ") == std::string_view::npos)
        work.SampleRateText = "48000";
}

void AddRateOptions(OutputWork& work)
{
    FitSampleRateToEncoder(work);
    if (!work.ChannelsText.empty())
        work.AddOption("-ac " + work.ChannelsText);
    if (!work.SampleRateText.empty())
        work.AddOption("-ar " + work.SampleRateText);
    if (!work.FrameRateText.empty())
        work.AddOption("-r " + work.FrameRateText);
    else if (KeepsSourceTiming(work))
        work.AddOption("-fps_mode vfr");
}

// The encoder the video is likely to get, before the container rules: the
// chosen one, else the container's default. The quality mode is decided on
// it, since the bit rate comes before the encoder is final.
std::string ExpectedVideoEncoder(const OutputWork& work)
{
    const std::string chosen = EngineEncoderName(work.task.VideoEncoder);
    if (!chosen.empty())
        return chosen;
    return work.Ext == ".mkv" || work.Ext == ".mp4" ? "libx264" : work.DefVideoEnc;
}

// HEVC in MPEG-4 and QuickTime files is tagged hvc1, the tag Apple's
// players open. The newer encoders get a speed that keeps a 1080p encode
// within three times H.264's time: x265 "fast", SVT-AV1 preset 8, and VP9
// the "good" deadline at cpu-used 4 with row threading over four tile
// columns (about 2.2 times on five cores). The realtime deadline would be
// faster still, but at a bit rate its pictures fall below H.264's, which
// defeats choosing VP9 (bench/convert/codec_speed_bench.sh).
void AddEncoderSpeed(OutputWork& work)
{
    const std::string& codec = work.VideoCodec;
    if (codec == "libx265") {
        if (work.Ext == ".mp4" || work.Ext == ".mov" || work.Ext == ".m4v")
            work.AddOption("-tag:v hvc1");
        work.AddOption("-preset fast");
    } else if (codec == "libsvtav1") {
        work.AddOption("-preset 8");
    } else if (codec == "libvpx-vp9") {
        work.AddOption("-deadline good -cpu-used 4 -row-mt 1 -tile-columns 2");
    }
}

void AddCodecOptions(OutputWork& work)
{
    work.AudioCodec = EngineEncoderName(work.AudioCodec);
    if (!work.AudioCodec.empty())
        work.AddOption("-c:a " + work.AudioCodec);
    if (work.AudioCodec == "aac")
        work.AddOption("-astrict experimental");

    if (work.VideoCodec != "divx")
        work.VideoCodec = EngineEncoderName(work.VideoCodec);
    if (work.VideoCodec == "divx") {
        work.VideoCodec.clear();
        work.AddOption("-c:v mpeg4 -tag:v DIVX -vstrict unofficial");
        // "Keep original" asks for no rate, and gets none.
        if (work.FrameRateText.empty() && work.task.FrameRate >= 0)
            work.AddOption("-r 15000/1001");
    }
    if (!work.VideoCodec.empty())
        work.AddOption("-c:v " + work.VideoCodec);
    AddEncoderSpeed(work);
    if (work.QualityMode) {
        // The guess before the container rules and the final encoder agree
        // on taking a quality; a copied stream takes none.
        const std::string encoder = work.VideoCodec.empty() ? ExpectedVideoEncoder(work) : work.VideoCodec;
        if (const auto quality = QualityOptions(encoder, work.task.VideoQuality))
            work.AddOption(*quality);
    }
}

// Disc outputs are MPEG program streams named after norm and target,
// for example "_pal_dvd.mpg".
void SetDiscFileEnding(OutputWork& work)
{
    // Has to come after ApplyContainerRules, which needs the plain disc extension, and before the
    // output file is named. substr drops the leading dot.
    if (IsDiscExtension(work.Ext))
        work.Ext = "_" + AsciiLower(work.settings.NormText) + "_" + work.Ext.substr(1) + ".mpg";
}

// The disc and DV targets are interlaced formats: a source of their own
// frame and rate keeps its fields.
bool KeepsFields(const OutputWork& work)
{
    const TTree& task = work.task;
    const std::string ext = AsciiLower(task.OutputExt);
    if (!(IsDiscExtension(ext) || ext == ".vob" || ext == ".dv") || task.CropOn)
        return false;
    const auto& g = work.geometry;
    const bool ownFrame = task.SourceWidth == g.OutWidth && task.SourceHeight == g.OutHeight;
    return ownFrame && std::fabs(task.SourceFrameRate - work.OutputFrameRate()) < 0.01;
}

// An interlaced source combs in a progressive picture and in a scaled one:
// its fields are woven into one picture per frame before anything else.
void AddDeinterlacing(OutputWork& work)
{
    if (work.task.SourceScanType != SourceScan::Interlaced || work.VideoCodec == "copy" || KeepsFields(work))
        return;
    auto& filters = work.geometry.Filters;
    filters.insert(filters.begin(), "yadif");
}

void AddGeometry(OutputWork& work)
{
    TTree& task = work.task;
    if (task.CropOn)
        AddCropFilter(task, work.geometry);
    if (HasVideoOutput(task))
        AddSquarePixels(task, work.geometry);
    if (static_cast<std::int64_t>(task.TargetWidth) + task.TargetHeight == 0) {
        work.AddOption("-vn ");
    } else {
        if (work.VideoCodec != "copy")
            RoundOutputSizeDown(
                work.geometry, EncoderSizeStep(work.VideoCodec.empty() ? work.DefVideoEnc : work.VideoCodec));
        AddPadding(task, work.geometry);
    }
    if (!work.geometry.AspectOut.empty())
        work.AddOption("-aspect " + work.geometry.AspectOut);
    AddScaleFilter(work.geometry);
}

void AddClipOptions(OutputWork& work)
{
    const TTree& task = work.task;
    if (!task.ClipOn)
        return;
    // In Speed mode BuildInputOptions writes the seek instead, so the start is applied once and
    // not twice.
    if (work.settings.Clip == ClipMode::Accuracy)
        work.AddOption("-ss " + SecondsText(task.ClipStart));
    // The clip window's untouched end lies a little past the source's end
    // (its scale is rounded), and a typed end may lie further; the output
    // is never asked to be longer than what the source holds.
    const std::int64_t end = task.Duration > 0 ? std::min(task.ClipEnd, task.Duration) : task.ClipEnd;
    // -t takes a length, not an end time. A clip from 10 s to 65 s of a 60 s source is first cut
    // to end at 60 s and so gives 50.
    work.AddOption("-t " + SecondsText(end - task.ClipStart));
}

// The encoder's share of the processors. x265 and SVT-AV1 size their
// thread pools only by their own settings (-threads sets x265's frame
// threads while its pool still takes every processor, and SVT-AV1 ignores
// it); every other encoder takes -threads, which one without threads of
// its own ignores.
void AddThreads(OutputWork& work)
{
    const int processors = work.media.ProcessorCount();
    const int share
        = work.settings.EncoderThreads > 0 ? std::min(work.settings.EncoderThreads, processors) : processors;
    const std::string encoder = work.VideoCodec.empty() ? work.DefVideoEnc : work.VideoCodec;
    // On a single processor the encoders' own default is one thread already.
    if (processors > 1 && HasVideoOutput(work.task) && !encoder.empty() && encoder != "copy") {
        const std::string count = std::to_string(share);
        if (encoder == "libx265")
            work.X265Settings = "pools=" + count;
        else if (encoder == "libsvtav1")
            work.AddOption("-svtav1-params lp=" + count);
        else
            work.AddOption("-threads " + count);
        work.state.ThreadDemand += share;
    }
    // These containers' encoders take threads of their own accord.
    if ((work.Ext == ".mkv" || work.Ext == ".mov" || work.Ext == ".m4v") && work.VideoCodec != "mpeg4")
        work.state.ThreadDemand += share;
}

// x265 takes one list of its own settings: the thread pool's, and those of
// the passes when there are passes (AddPassOptions writes them together).
void AddX265Settings(OutputWork& work)
{
    if (!work.X265Settings.empty())
        work.AddOption("-x265-params " + work.X265Settings);
}

// A size to fit gives the video its rate (never a copy); VBR's quantiser
// and the merge groups, whose parts are converted one by one, keep theirs.
// A size too small is refused before the batch starts (FitSizeRefusal); a
// plan made anyway gets the least rate.
void ChooseFitBitRate(OutputWork& work)
{
    const TTree& task = work.task;
    if (task.FitSizeBytes <= 0 || work.settings.VbrChecked || task.IsMerge || work.state.JoinPhase
        || !HasVideoOutput(task))
        return;
    work.FitVideoBitRateBps = std::max(FitVideoBitRate(task, task.FitSizeBytes), kLeastFitVideoBitRateBps);
}

// The two passes of a size to fit, for the encoders that take a first
// pass's statistics; others encode once at the fitted rate. The first pass
// reads what the second does, without audio and subtitles, into no file.
void AddPassOptions(OutputWork& work)
{
    if (work.FitVideoBitRateBps <= 0 || work.VideoCodec == "copy")
        return;
    const std::string encoder = work.VideoCodec.empty() ? work.DefVideoEnc : work.VideoCodec;
    const std::string& target = work.output.TargetFile;
    const std::string folder = !work.settings.WorkFolder.empty() ? work.settings.WorkFolder
        : target.find('/') != std::string::npos                  ? target.substr(0, target.rfind('/') + 1)
                                                                 : std::string();
    const std::string prefix = PassLogPrefix(folder, target);
    const auto first = PassOptions(encoder, 1, prefix, work.X265Settings);
    const auto second = PassOptions(encoder, 2, prefix, work.X265Settings);
    if (!first || !second)
        return;
    if (encoder == "libx265")
        work.X265Settings.clear();
    // Both passes must run the same encoder, which a file of no container
    // cannot choose.
    if (work.VideoCodec.empty())
        work.AddOption("-c:v " + encoder);
    work.output.FirstPassOptionText = work.output.OptionText + " " + *first + " -an -sn -f null";
    work.AddOption(*second);
}

} // namespace

TInputOptions BuildInputOptions(const TTree& task, const BuilderSettings& settings)
{
    TInputOptions input;
    input.FileName = task.SourcePath;
    std::string ext = AsciiLower(FileExtension(task.SourcePath));
    if (!ext.empty())
        ext.erase(0, 1);
    if (!ext.empty() && kAudioOnlyExtensions.find(ext) != std::string_view::npos)
        input.OptionText += " -vn";
    if (task.ClipOn && settings.Clip == ClipMode::Speed)
        input.OptionText += " -ss " + SecondsText(task.ClipStart);
    // A tilt is no turn a player makes: the picture is taken as stored, by
    // the ffmpeg program as by our engine.
    if (task.SourceTilted)
        input.OptionText += " -noautorotate";
    return input;
}

TOutputOptions BuildOutputOptions(
    TTree& task, const BuilderSettings& settings, const MediaLookup& media, BuilderState& state)
{
    if (task.ProfileName == "---" || task.State == TaskState::Done)
        return {};

    NormaliseBeforeBuilding(task);
    OutputWork work(task, settings, media, state);
    work.output.JoinInputs = state.JoinPhase;
    work.output.OwnerTag = task.TaskId;
    work.Ext = AsciiLower(task.OutputExt);
    work.geometry.PictureWidth = task.SourceWidth;
    work.geometry.PictureHeight = task.SourceHeight;

    work.DefVideoEnc = DefaultEncoder(media, work.Ext, MediaKind::Video);
    work.DefAudioEnc = DefaultEncoder(media, work.Ext, MediaKind::Audio);
    ChooseChannels(work);
    if (ChangesVolume(task, state))
        work.AddOption("-vol " + std::to_string(task.Volume));
    ChooseSampleRate(work);
    if (task.TargetWidth > 0 && task.TargetHeight > 0) {
        work.geometry.ScaleText = std::to_string(task.TargetWidth) + "x" + std::to_string(task.TargetHeight);
        work.geometry.OutWidth = task.TargetWidth;
        work.geometry.OutHeight = task.TargetHeight;
    }
    ChooseFrameRate(work);
    if (!task.AspectText.empty() && task.AspectText != "Auto")
        work.geometry.AspectOut = task.AspectText;
    work.QualityMode = task.VideoQuality >= 0 && !settings.VbrChecked && task.FitSizeBytes <= 0
        && QualityOptions(ExpectedVideoEncoder(work), task.VideoQuality).has_value();
    ChooseFitBitRate(work);
    AddVideoBitRateOption(work);
    AddAudioBitRateOption(work);
    if (DropsAudio(task))
        work.AddOption("-an");

    NormaliseEncoders(work);
    ChooseVideoCopy(work);
    ChooseAudioEncoder(work);
    ChooseAudioCopy(work);
    ApplyContainerRules(work);
    ChooseKeptTrackCoding(work);
    AddRateOptions(work);
    AddCodecOptions(work);
    SetDiscFileEnding(work);
    AddGeometry(work);
    if (HasVideoOutput(task)) {
        AddDeinterlacing(work);
        AddPictureFormatOptions(work);
    }
    work.output.TargetFile = ChooseOutputFile(task, work.Ext, settings, state.ClaimedTargets);
    work.output.ReplaceTarget = settings.ReplaceTakenName && !task.IsMerge;
    AddClipOptions(work);
    AddStreamMapping(work);
    if (const auto chain = JoinFilters(work.geometry.FilterChain(), work.BurnFilter); !chain.empty())
        work.AddOption("-vf \"" + chain + "\"");
    AddThreads(work);
    AddPassOptions(work);
    AddX265Settings(work);
    if (!state.JoinPhase)
        work.output.HookVideoOutput = task.EffectOn;

    if (work.output.OptionText.empty())
        return {};
    state.ClaimedTargets.push_back(work.output.TargetFile);
    return work.output;
}

} // namespace tessaly
