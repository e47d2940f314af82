#include "StreamMapping.h"

#include "tessaly/common/FormatDecimal.h"
#include "tessaly/common/TextCase.h"
#include "tessaly/common/Translatable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tessaly {

namespace {

// Device profiles, whose players take one audio track.
constexpr std::int32_t kFirstDeviceCategory = 6; // Apple
constexpr std::int32_t kLastDeviceCategory = 12; // Microsoft

// Audio that starts later than this after the picture is filled with
// silence where the container cannot say so; below it lies within one
// audio frame.
constexpr std::int64_t kOffsetToleranceUs = 20000;

struct ContainerRow {
    std::string_view ext;
    ContainerTracks tracks;
};

constexpr std::array<ContainerRow, 15> kContainers { {
    { ".mkv", { true, SubtitleTarget::Matroska, true } },
    { ".mp4", { true, SubtitleTarget::MovText, true } },
    { ".mov", { true, SubtitleTarget::MovText, true } },
    { ".m4v", { true, SubtitleTarget::MovText, true } },
    { ".3gp", { false, SubtitleTarget::MovText, true } },
    { ".3g2", { false, SubtitleTarget::MovText, true } },
    { ".webm", { true, SubtitleTarget::WebVtt, true } },
    { ".ts", { true, SubtitleTarget::None, true } },
    { ".mpg", { true, SubtitleTarget::None, true } },
    { ".vob", { true, SubtitleTarget::None, true } },
    { ".ogg", { true, SubtitleTarget::None, true } },
    { ".avi", { false, SubtitleTarget::None, false } },
    { ".psp", { false, SubtitleTarget::MovText, true } },
    { ".ipod", { false, SubtitleTarget::MovText, true } },
    { ".divx", { false, SubtitleTarget::None, false } },
} };

// Text subtitle codecs by the names the prober gives.
bool IsTextSubtitle(const TSourceTrack& track)
{
    static constexpr std::array<std::string_view, 6> kText { "subrip", "srt", "ass", "ssa", "mov_text", "webvtt" };
    return !track.IsBitmap && std::find(kText.begin(), kText.end(), track.Codec) != kText.end();
}

// The encoder that writes a text track in its own format again.
std::string SameFormatEncoder(const std::string& codec)
{
    return codec == "subrip" ? "srt" : codec;
}

std::string SubtitleCodecIn(const TSourceTrack& track, SubtitleTarget target);

// The encoder a kept subtitle track takes, "copy", or empty when the
// container cannot hold it. Text in a legacy encoding is decoded into
// UTF-8, so it is never copied.
std::string SubtitleCodecFor(const TSourceTrack& track, SubtitleTarget target)
{
    const std::string codec = SubtitleCodecIn(track, target);
    return codec == "copy" && !track.Encoding.empty() ? SameFormatEncoder(track.Codec) : codec;
}

std::string SubtitleCodecIn(const TSourceTrack& track, SubtitleTarget target)
{
    const bool text = IsTextSubtitle(track);
    switch (target) {
    case SubtitleTarget::Matroska:
        if (track.Codec == "mov_text")
            return "srt";
        return text || track.IsBitmap ? "copy" : "";
    case SubtitleTarget::MovText:
        return !text ? "" : track.Codec == "mov_text" ? "copy" : "mov_text";
    case SubtitleTarget::WebVtt:
        return !text ? "" : track.Codec == "webvtt" ? "copy" : "webvtt";
    case SubtitleTarget::None:
        break;
    }
    return "";
}

bool SourceHasOwnSubtitles(const TTree& task)
{
    return std::any_of(task.SubtitleTracks.begin(), task.SubtitleTracks.end(),
        [](const TSourceTrack& track) { return track.FilePath.empty(); });
}

int DefaultTrack(const std::vector<TSourceTrack>& tracks)
{
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].IsDefault)
            return static_cast<int>(i);
    }
    return 0;
}

bool HasVideoOutput(const TTree& task)
{
    return static_cast<std::int64_t>(task.TargetWidth) + task.TargetHeight > 0 && task.HasVideo;
}

bool KeepsAudio(const OutputWork& work)
{
    return work.output.OptionText.find(" -an") == std::string::npos && !work.task.AudioTracks.empty();
}

// The merge parts are joined with one audio track each, so a part
// converts only the one the join keeps.
bool MapsEveryTrack(const OutputWork& work)
{
    return !work.state.JoinPhase && !work.task.IsMerge;
}

ContainerTracks TracksOfWork(const OutputWork& work)
{
    return ContainerTracksOf(AsciiLower(work.task.OutputExt), work.task.ProfileCategory);
}

// In a container that plays every stream from its start, the audio filter
// that keeps the first kept track where it was against the picture: later
// audio gets silence before it (the timestamps count from the source's
// start, which is the picture's then), earlier audio loses what sounds
// before the first picture. Empty where nothing is to be done. A clip
// starts its window on the picture's time line, so only a whole source
// needs the trim.
std::string OffsetFilter(const OutputWork& work, const std::vector<int>& kept)
{
    const TTree& task = work.task;
    if (kept.empty() || TracksOfWork(work).storesStartOffset || !HasVideoOutput(task))
        return {};
    const std::int64_t audioStartUs = task.AudioTracks[static_cast<std::size_t>(kept.front())].StartUs;
    if (audioStartUs - task.VideoStartUs > kOffsetToleranceUs)
        return "aresample=async=1:first_pts=0";
    if (task.VideoStartUs - audioStartUs > kOffsetToleranceUs && !task.ClipOn)
        return "atrim=start=" + FormatDecimal(static_cast<double>(task.VideoStartUs - audioStartUs) / 1e6)
            + ",asetpts=PTS-STARTPTS";
    return {};
}

bool BurnsSubtitles(const OutputWork& work)
{
    return work.settings.SubtitleIndex == 2 && HasVideoOutput(work.task) && MapsEveryTrack(work);
}

// Characters a file name may hold to be named in a filter chain as it
// stands: the chain's separators (, ; [ ]), the option separators (: =),
// quotes and backslashes would each need their own escaping at two levels.
bool NameFitsFilterChain(const std::string& path)
{
    return !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::string_view(" _./-+()~").find(c) != std::string_view::npos;
    });
}

// The subtitles filter for the first usable text track, or a notice.
void ChooseBurnFilter(OutputWork& work)
{
    const TTree& task = work.task;
    int sourceSubtitle = 0;
    for (const TSourceTrack& track : task.SubtitleTracks) {
        const bool ownTrack = track.FilePath.empty();
        const int ordinal = ownTrack ? sourceSubtitle++ : 0;
        if (!track.Problem.empty() || !IsTextSubtitle(track))
            continue;
        const std::string& file = ownTrack ? task.SourcePath : track.FilePath;
        if (!NameFitsFilterChain(file)) {
            work.output.Notices.push_back({ "SubtitleNotice",
                TESSALY_TR_NOOP("SubtitleNotice",
                    "Subtitles of %1 not burned into %2: the file's name holds characters a filter cannot take "
                    "(, ; : = [ ] ' \\ \")"),
                { file, work.output.TargetFile } });
            return;
        }
        work.BurnFilter = "subtitles=" + file;
        if (ownTrack)
            work.BurnFilter += ":si=" + std::to_string(ordinal);
        else if (!track.Encoding.empty())
            work.BurnFilter += ":charenc=" + track.Encoding;
        return;
    }
    work.output.Notices.push_back({ "SubtitleNotice",
        TESSALY_TR_NOOP("SubtitleNotice", "No text subtitles to burn into %1"), { work.output.TargetFile } });
}

} // namespace

std::string JoinFilters(const std::string& first, const std::string& second)
{
    return first.empty() ? second : second.empty() ? first : first + "," + second;
}

ContainerTracks ContainerTracksOf(const std::string& profileExt, std::int32_t profileCategory)
{
    ContainerTracks tracks;
    for (const ContainerRow& row : kContainers) {
        if (row.ext == profileExt)
            tracks = row.tracks;
    }
    if (profileCategory >= kFirstDeviceCategory && profileCategory <= kLastDeviceCategory)
        tracks.severalAudioTracks = false;
    return tracks;
}

std::vector<int> KeptAudioTracks(const TTree& task, const ContainerTracks& container)
{
    const int count = static_cast<int>(task.AudioTracks.size());
    std::vector<int> kept;
    for (std::int32_t chosen : task.AudioTrackChoice) {
        if (chosen >= 1 && chosen <= count && std::find(kept.begin(), kept.end(), chosen - 1) == kept.end())
            kept.push_back(chosen - 1);
    }
    if (kept.empty() && count > 0) {
        const int first = DefaultTrack(task.AudioTracks);
        kept.push_back(first);
        for (int i = 0; i < count; ++i) {
            if (i != first)
                kept.push_back(i);
        }
    }
    if (!container.severalAudioTracks && kept.size() > 1)
        kept.resize(1);
    return kept;
}

void ChooseKeptTrackCoding(OutputWork& work)
{
    // A picture with subtitles painted in is a new picture.
    if (BurnsSubtitles(work) && work.VideoCodec == "copy")
        work.VideoCodec = work.DefVideoEnc;
    if (!MapsEveryTrack(work) || work.AudioCodec != "copy" || work.task.AudioTracks.empty())
        return;
    const std::vector<int> kept = KeptAudioTracks(work.task, TracksOfWork(work));
    const std::string& firstCodec = work.task.AudioTracks[static_cast<std::size_t>(kept.front())].Codec;
    const bool mixed = std::any_of(kept.begin(), kept.end(),
        [&](int track) { return work.task.AudioTracks[static_cast<std::size_t>(track)].Codec != firstCodec; });
    // The copy decision was made on the first track of the source.
    const std::string sourceCodec = AsciiLower(work.task.SourceAudioCodec);
    const bool otherFirst = sourceCodec.substr(0, sourceCodec.find('(')) != firstCodec;
    if (mixed || otherFirst || !OffsetFilter(work, kept).empty())
        work.AudioCodec = work.DefAudioEnc;
}

void AddStreamMapping(OutputWork& work)
{
    const TTree& task = work.task;
    // Burned-in subtitles are in the picture; no soft track is written.
    const bool burning = BurnsSubtitles(work);
    if (burning)
        ChooseBurnFilter(work);
    const bool subtitlesOff = work.settings.SubtitleIndex != 0;
    if (!MapsEveryTrack(work)) {
        if (subtitlesOff)
            work.AddOption("-sn");
        else if (work.Ext == ".mkv")
            work.AddOption("-c:s copy");
        return;
    }
    const ContainerTracks container = TracksOfWork(work);
    const std::vector<int> kept = KeepsAudio(work) ? KeptAudioTracks(task, container) : std::vector<int> {};

    std::vector<std::string> subtitleCodecs;
    // The language a subtitle file's name gives, by output subtitle stream.
    std::vector<std::string> fileLanguages;
    // "0:s:N" for the source's own tracks, "K:s:0" for subtitle files.
    std::vector<std::string> keptSubtitles;
    int sourceSubtitle = 0;
    std::vector<std::string> leftOut;
    if (!subtitlesOff) {
        for (const TSourceTrack& track : task.SubtitleTracks) {
            const bool ownTrack = track.FilePath.empty();
            const std::string stream = ownTrack ? "0:s:" + std::to_string(sourceSubtitle++) : std::string();
            if (!track.Problem.empty()) {
                work.output.Notices.push_back(
                    { "SubtitleNotice", TESSALY_TR_NOOP("SubtitleNotice", "Subtitle file %1 left out of %2: %3"),
                        { track.FilePath, work.output.TargetFile, track.Problem } });
                continue;
            }
            const std::string codec = SubtitleCodecFor(track, container.subtitles);
            if (codec.empty()) {
                leftOut.push_back((ownTrack ? track.Codec : track.FilePath)
                    + (track.Language.empty() ? "" : " (" + track.Language + ")"));
                continue;
            }
            fileLanguages.push_back(ownTrack ? std::string() : track.Language);
            if (ownTrack) {
                keptSubtitles.push_back(stream);
            } else {
                work.output.SideInputs.push_back(
                    TInputOptions { track.FilePath, track.Encoding.empty() ? "" : " -sub_charenc " + track.Encoding });
                keptSubtitles.push_back(std::to_string(work.output.SideInputs.size()) + ":s:0");
            }
            subtitleCodecs.push_back(codec);
        }
    }
    if (!leftOut.empty()) {
        std::string tracks;
        for (std::size_t i = 0; i < leftOut.size(); ++i)
            tracks += (i ? ", " : "") + leftOut[i];
        work.output.Notices.push_back({ "SubtitleNotice",
            container.subtitles == SubtitleTarget::None
                ? TESSALY_TR_NOOP("SubtitleNotice", "Subtitles left out of %1: %2 (the container holds no subtitles)")
                : TESSALY_TR_NOOP(
                    "SubtitleNotice", "Subtitles left out of %1: %2 (picture subtitles cannot become text)"),
            { work.output.TargetFile, tracks } });
    }

    // Without maps the engine (as the ffmpeg program) picks one video and
    // the audio track with the most channels; the maps are written where
    // there is a choice to make.
    if (task.AudioTracks.size() > 1 || !keptSubtitles.empty()) {
        if (HasVideoOutput(task))
            work.AddOption("-map 0:v:0");
        for (int track : kept)
            work.AddOption("-map 0:a:" + std::to_string(track));
        for (const std::string& stream : keptSubtitles)
            work.AddOption("-map " + stream);
    }
    if (keptSubtitles.empty()) {
        if (subtitlesOff || SourceHasOwnSubtitles(task))
            work.AddOption("-sn");
        else if (work.Ext == ".mkv")
            work.AddOption("-c:s copy");
    } else if (std::all_of(subtitleCodecs.begin(), subtitleCodecs.end(),
                   [&](const std::string& codec) { return codec == subtitleCodecs.front(); })) {
        work.AddOption("-c:s " + subtitleCodecs.front());
    } else {
        for (std::size_t i = 0; i < subtitleCodecs.size(); ++i)
            work.AddOption("-c:s:" + std::to_string(i) + " " + subtitleCodecs[i]);
    }
    for (std::size_t i = 0; i < fileLanguages.size(); ++i) {
        if (!fileLanguages[i].empty())
            work.AddOption("-metadata:s:s:" + std::to_string(i) + " language=" + fileLanguages[i]);
    }
    if (const std::string filter = OffsetFilter(work, kept); !filter.empty() && work.AudioCodec != "copy")
        work.AddOption("-af " + filter);
}

} // namespace tessaly
