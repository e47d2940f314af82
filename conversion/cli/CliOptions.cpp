/*
 * Holds the option table of tessaly-convert and the lookups on it. BuildOptions lists the ordinary
 * options, adds one for each settings panel box, and last fills in the names offered for
 * --list-values. CliOptions builds that table once, and the parser, the usage text and the shell
 * completion list read it. An apply function receives the request and the value text and answers
 * with an error message, or with no value when the setting was stored. Box options have no apply
 * function; they carry a pointer to their box row, through which the parser stores the text.
 */
#include "CliOptions.h"

#include "EffectArguments.h"
#include "PanelRules.h"

#include <algorithm>
#include <charconv>

namespace tessaly::cli {
namespace {

using Apply = std::optional<std::string> (*)(CliRequest&, const std::string&);

template <std::size_t N> std::vector<std::string> Texts(const std::array<std::string_view, N>& entries)
{
    return { entries.begin(), entries.end() };
}

// Shared by the options that choose what the program does. The last one given wins: "--info
// --help" ends as Help.
std::optional<std::string> SetAction(CliRequest& request, CliAction action)
{
    request.action = action;
    return std::nullopt;
}

std::optional<std::string> ReadBatch(CliRequest& request, const std::string& text)
{
    int count = -1;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
    // The words are tested before the number result because from_chars reports an error for them.
    // "12" fails the range and "3x" fails because reading stopped before the end. A typed 0 is
    // refused, so 0 keeps the one meaning Auto.
    if (text == "Auto" || text == "auto")
        count = 0;
    else if (result.ec != std::errc() || result.ptr != text.data() + text.size() || count < 1 || count > 10)
        return "the batch size is Auto or 1 ... 10, not \"" + text + "\"";
    request.batchCountIndex = count;
    return std::nullopt;
}

// Serves both clip ends; option is used only in the message. On a bad time, into keeps its old
// value. The start and end are not compared here, since the two options arrive separately and in
// either order.
std::optional<std::string> ReadClipTime(std::optional<std::int64_t>& into, const char* option, const std::string& text)
{
    const auto time = ParseTimeUs(text);
    if (!time)
        return std::string(option) + ": \"" + text + "\" is not a time (hh:mm:ss.mmm or seconds)";
    into = *time;
    return std::nullopt;
}

std::optional<std::string> ReadClipMode(CliRequest& request, const std::string& text)
{
    if (text == "Accuracy" || text == "accuracy")
        request.clip.mode = ClipMode::Accuracy;
    else if (text == "Speed" || text == "speed")
        request.clip.mode = ClipMode::Speed;
    else
        return "the clip mode is Accuracy or Speed, not \"" + text + "\"";
    return std::nullopt;
}

std::optional<std::string> ReadProgress(CliRequest& request, const std::string& text)
{
    constexpr std::pair<std::string_view, ProgressMode> kModes[] = { { "auto", ProgressMode::Auto },
        { "bar", ProgressMode::Bar }, { "lines", ProgressMode::Lines }, { "json", ProgressMode::Json } };
    // Names must match exactly, in lower case. A new mode needs its row here, its value in the
    // --progress entry and its word in the message below.
    for (const auto& [name, mode] : kModes)
        if (text == name) {
            request.progress = mode;
            return std::nullopt;
        }
    return "the progress is auto, bar, lines or json, not \"" + text + "\"";
}

std::optional<std::string> ReadNamePattern(CliRequest& request, const std::string& text)
{
    // A "/" would let the pattern lead to another folder than --output names. The fields in braces
    // are not checked here, so an unknown one such as "{foo}" is stored as it is.
    if (text.empty() || text.find('/') != std::string::npos)
        return "the name pattern \"" + text + "\" must be a file name without \"/\" (fields: {name} {profile} "
            + "{width} {height} {date} {ext})";
    request.namePattern = text;
    return std::nullopt;
}

// How a box's text is written, for the help.
std::string_view BoxValueName(panel::PanelBox box)
{
    // No case may return an empty text: ParseArguments takes an option with an empty value name
    // for a flag and would refuse its value. The results are string literals, so a view kept in
    // the table stays valid.
    switch (box) {
    case panel::PanelBox::Resolution:
        return "W*H|\"Smart Fit\"";
    case panel::PanelBox::VideoBitRate:
    case panel::PanelBox::AudioBitRate:
        return "\"N kbps\"";
    case panel::PanelBox::FrameRate:
        return "\"N fps\"";
    case panel::PanelBox::SampleRate:
        return "\"N Hz\"";
    case panel::PanelBox::Channels:
        return "\"N Channels ...\"";
    case panel::PanelBox::Volume:
        return "LEVEL";
    case panel::PanelBox::VideoEncoder:
    case panel::PanelBox::AudioEncoder:
        return "ENCODER";
    default:
        return "TEXT";
    }
}

// The order of the entries is also their order in the help and in --list-options. The lambdas
// capture nothing, which lets them convert to the plain function pointer Apply. An empty value
// name marks a flag, whose apply function gets an empty text and ignores it.
std::vector<CliOption> BuildOptions()
{
    std::vector<CliOption> options = {
        { 'p', "--profile", "NAME|INDEX", "the output profile (--list-profiles shows them)", CliValueKind::Profile, {},
            nullptr,
            [](CliRequest& r, const std::string& v) -> std::optional<std::string> {
                r.profile = v;
                return std::nullopt;
            } },
        { 'o', "--output", "FOLDER|FILE",
            "the output folder, created when missing (default: the current folder); with one source also the "
            "output file",
            CliValueKind::FileOrFolder, {}, nullptr,
            [](CliRequest& r, const std::string& v) -> std::optional<std::string> {
                // An attached empty value, as in "--output=", gets this far, since the parser
                // itself only refuses a missing one.
                if (v.empty())
                    return std::string("--output needs a folder or file name");
                r.output = v;
                // Tells an explicit "-o ." from the default output, which is also ".".
                r.outputGiven = true;
                return std::nullopt;
            } },
        { '\0', "--name-pattern", "PATTERN",
            "the outputs' file names from {name} {profile} {width} {height} {date} {ext}, e.g. \"{name}.{ext}\"",
            CliValueKind::Text, {}, nullptr, ReadNamePattern },
        { '\0', "--overwrite", "", "replace an output file of the same name", CliValueKind::None, {}, nullptr,
            [](CliRequest& r, const std::string&) -> std::optional<std::string> {
                // Both overwrite flags set the same field, so the later one on the command line
                // wins.
                r.overwrite = OverwriteMode::Overwrite;
                return std::nullopt;
            } },
        { '\0', "--no-overwrite", "", "skip a source whose output file exists (default: a new \"_(new_N)\" name)",
            CliValueKind::None, {}, nullptr,
            [](CliRequest& r, const std::string&) -> std::optional<std::string> {
                r.overwrite = OverwriteMode::Refuse;
                return std::nullopt;
            } },
        { 'b', "--batch", "Auto|1..10", "tasks converted at once (default: Auto)", CliValueKind::Listed,
            { "Auto", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" }, nullptr, ReadBatch, false },
        { '\0', "--progress", "MODE",
            "how a batch is shown: bars on a terminal, lines in a pipe (auto, the default), or json",
            CliValueKind::Listed, { "auto", "bar", "lines", "json" }, nullptr, ReadProgress },
        { '\0', "--dry-run", "", "print each task's options instead of converting", CliValueKind::None, {}, nullptr,
            [](CliRequest& r, const std::string&) -> std::optional<std::string> {
                r.dryRun = true;
                return std::nullopt;
            } },
        { '\0', "--clip-start", "TIME", "convert from TIME (hh:mm:ss.mmm or seconds)", CliValueKind::Text, {}, nullptr,
            [](CliRequest& r, const std::string& v) { return ReadClipTime(r.clip.startUs, "--clip-start", v); } },
        { '\0', "--clip-end", "TIME", "convert up to TIME", CliValueKind::Text, {}, nullptr,
            [](CliRequest& r, const std::string& v) { return ReadClipTime(r.clip.endUs, "--clip-end", v); } },
        { '\0', "--clip-mode", "MODE", "how the clip start is found", CliValueKind::Listed, { "Accuracy", "Speed" },
            nullptr, ReadClipMode },
        { '\0', "--keep-date", "", "the outputs take their sources' modification time", CliValueKind::None, {}, nullptr,
            [](CliRequest& r, const std::string&) -> std::optional<std::string> {
                r.keepDate = true;
                return std::nullopt;
            } },
        { '\0', "--subtitle-file", "FILE", "adds an .srt, .ass or .vtt file as a subtitle track (may be repeated)",
            CliValueKind::File, {}, nullptr,
            [](CliRequest& r, const std::string& v) -> std::optional<std::string> {
                r.subtitleFiles.push_back(v);
                return std::nullopt;
            } },
        { '\0', "--burn-subtitles", "",
            "paints the first text subtitle track into the picture (as --subtitle \"Burn in\")", CliValueKind::None, {},
            nullptr,
            [](CliRequest& r, const std::string&) -> std::optional<std::string> {
                // Written straight into the panel without the check that a value of --subtitle
                // gets, so the text must stay the same as that box's entry.
                r.panel.subtitle = "Burn in";
                return std::nullopt;
            } },
        { '\0', "--audio-tracks", "all|first|N[,N...]",
            "the audio tracks to keep, from 1 (default: all the container holds, the source's default first)",
            CliValueKind::Listed, { "all", "first" }, nullptr,
            [](CliRequest& r, const std::string& v) -> std::optional<std::string> {
                const auto tracks = ParseAudioTracks(v);
                if (!tracks)
                    return "--audio-tracks takes all, first or track numbers from 1 (\"1,3\"), not \"" + v + "\"";
                // "all" arrives here as an empty list, the same as leaving the option out, so it
                // also undoes an earlier --audio-tracks.
                r.audioTracks = *tracks;
                return std::nullopt;
            } },
        { '\0', "--quality", "N",
            "constant quality instead of a bit rate: 0 (best) to 51 (smallest) on the x264 scale, e.g. 18 high, "
            "22 good, 28 small; mapped for H.265, VP9, AV1 and MPEG-4/MPEG-2 (the video bit-rate box's "
            "\"Quality: CRF N\")",
            CliValueKind::Text, {}, nullptr,
            [](CliRequest& r, const std::string& v) -> std::optional<std::string> {
                const std::string text = "Quality: CRF " + v;
                // The digit test refuses signs, blanks and decimals such as "18.5"; QualityOfText
                // then has to accept the whole box text, for example "Quality: CRF 18".
                if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || !panel::QualityOfText(text))
                    return "--quality: \"" + v + "\" is no whole number from 0 to 51";
                r.panel.videoBitRate = text;
                return std::nullopt;
            } },
        { '\0', "--effect", "NAME=N", "an effect amount, named as the effect window's tabs", CliValueKind::Listed,
            { "Brightness=", "Contrast=", "Saturation=", "Mosaic=", "Blur=", "Sharpen=", "Emboss=", "Noise=",
                "Old Film=", "Red=", "Green=", "Blue=" },
            nullptr, [](CliRequest& r, const std::string& v) { return ParseEffect(v, r.effects); } },
        { '\0', "--effect-region", "L,T,R,B", "the effects' region in output pixels (default: the whole frame)",
            CliValueKind::Text, {}, nullptr,
            [](CliRequest& r, const std::string& v) -> std::optional<std::string> {
                // Read into a local first, so a bad region leaves effectRegion as it was.
                tools::PixelRect region;
                if (auto problem = ParseEffectRegion(v, region))
                    return problem;
                r.effectRegion = region;
                return std::nullopt;
            } },
        { '\0', "--list-profiles", "", "list the profiles: index, category, name, container, codecs, size",
            CliValueKind::None, {}, nullptr,
            [](CliRequest& r, const std::string&) { return SetAction(r, CliAction::ListProfiles); } },
        { '\0', "--list-values", "OPTION", "list the values OPTION takes (with --profile: that profile's)",
            CliValueKind::Listed, {}, nullptr,
            [](CliRequest& r, const std::string& v) -> std::optional<std::string> {
                // The name needs its dashes, as in "--batch". FindLongOption needs the finished
                // table, which it has because this runs while arguments are parsed, not while the
                // table is being built.
                if (!FindLongOption(v))
                    return "--list-values: no option " + v;
                r.listValuesOf = v;
                return SetAction(r, CliAction::ListValues);
            },
            false },
        { '\0', "--list-options", "", "list every option with the kind of value it takes (for shell completion)",
            CliValueKind::None, {}, nullptr,
            [](CliRequest& r, const std::string&) { return SetAction(r, CliAction::ListOptions); } },
        { '\0', "--info", "", "describe FILE: its format and streams", CliValueKind::None, {}, nullptr,
            [](CliRequest& r, const std::string&) { return SetAction(r, CliAction::Info); } },
        { '\0', "--json", "", "with --info or --list-profiles: JSON instead of text", CliValueKind::None, {}, nullptr,
            [](CliRequest& r, const std::string&) -> std::optional<std::string> {
                r.json = true;
                return std::nullopt;
            } },
        { 'h', "--help", "", "show this help", CliValueKind::None, {}, nullptr,
            [](CliRequest& r, const std::string&) { return SetAction(r, CliAction::Help); } },
        { 'V', "--version", "", "show the version", CliValueKind::None, {}, nullptr,
            [](CliRequest& r, const std::string&) { return SetAction(r, CliAction::Version); } },
    };
    // The boxes of the settings panel, in their texts.
    for (const panel::PanelBoxRow& row : panel::kPanelBoxes) {
        std::vector<std::string> fixed = FixedBoxValues(row.box);
        // The address of row points into kPanelBoxes itself because the loop takes its rows by
        // reference; the address of a copied row would dangle after the loop step.
        options.push_back({ '\0', row.option, BoxValueName(row.box), row.label, CliValueKind::Listed, std::move(fixed),
            &row, nullptr });
    }
    // --list-values takes the name of any option that takes a value.
    std::vector<std::string> named;
    // Runs after the boxes were added, so that their names are included. --list-values takes a
    // value and therefore lists itself too.
    for (const CliOption& option : options)
        if (!option.valueName.empty())
            named.emplace_back(option.longName);
    // The entry is written in the table above, so the result is used without a test. Renaming the
    // option there needs the same change here, or end() would be written through.
    const auto listValues = std::find_if(
        options.begin(), options.end(), [](const CliOption& option) { return option.longName == "--list-values"; });
    listValues->values = std::move(named);
    return options;
}

} // namespace

// An empty result means that the box has no fixed list, and ParseArguments then stores its text
// unchecked. A box given a case here is checked while parsing and has its entries shown in the
// help.
std::vector<std::string> FixedBoxValues(panel::PanelBox box)
{
    switch (box) {
    case panel::PanelBox::Aspect:
        return Texts(panel::kAspectRatioEntries);
    case panel::PanelBox::Norm:
        return Texts(panel::kNormEntries);
    case panel::PanelBox::Volume:
        return Texts(panel::kVolumeEntries);
    case panel::PanelBox::Subtitle:
        return Texts(panel::kSubtitleEntries);
    case panel::PanelBox::VbrLevel:
        return Texts(panel::kVbrEntries);
    default:
        return {};
    }
}

// These words are the second column of --list-options, so changing one changes what shell
// completion reads. The switch has no default, which lets a compiler warn about a kind left out;
// the last return covers a value outside the enum.
std::string_view KindName(CliValueKind kind)
{
    switch (kind) {
    case CliValueKind::None:
        return "flag";
    case CliValueKind::Text:
        return "text";
    case CliValueKind::Listed:
        return "listed";
    case CliValueKind::Profile:
        return "profile";
    case CliValueKind::File:
        return "file";
    case CliValueKind::FileOrFolder:
        return "path";
    }
    return "text";
}

// Writes one line per name, so an option with a short name gives two: "-b listed" and "--batch
// listed".
std::string OptionListText()
{
    std::string text;
    for (const CliOption& option : CliOptions()) {
        if (option.shortName)
            text += std::string("-") + option.shortName + ' ' + std::string(KindName(option.kind)) + '\n';
        text += std::string(option.longName) + ' ' + std::string(KindName(option.kind)) + '\n';
    }
    return text;
}

const std::vector<CliOption>& CliOptions()
{
    // Built on the first call, and initialised once even when threads call together. The vector is
    // const, so the pointers handed out by the two Find functions stay valid until the program
    // ends.
    static const std::vector<CliOption> options = BuildOptions();
    return options;
}

// Matches the whole name with its dashes, so a shortened "--prof" finds nothing. Null means
// unknown.
const CliOption* FindLongOption(std::string_view name)
{
    const auto& options = CliOptions();
    const auto found = std::find_if(
        options.begin(), options.end(), [name](const CliOption& option) { return option.longName == name; });
    return found == options.end() ? nullptr : &*found;
}

// Options without a short name hold '\0' there, so name has to be a real character, or the first
// of those options would be found.
const CliOption* FindShortOption(char name)
{
    const auto& options = CliOptions();
    const auto found = std::find_if(
        options.begin(), options.end(), [name](const CliOption& option) { return option.shortName == name; });
    return found == options.end() ? nullptr : &*found;
}

} // namespace tessaly::cli
