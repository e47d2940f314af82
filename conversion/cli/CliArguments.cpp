#include "CliArguments.h"

#include "EffectArguments.h"
#include "PanelBoxes.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace tessaly::cli {
namespace {

// Options other than the panel's that take a value.
constexpr const char* kValueOptions[] = { "-p", "--profile", "-o", "--output", "-b", "--batch", "--clip-start",
    "--clip-end", "--clip-mode", "--effect", "--effect-region", "--audio-tracks", "--subtitle-file" };

// The panel's box whose option arg is, if any.
const panel::PanelBoxRow* PanelBoxOf(const std::string& arg)
{
    for (const panel::PanelBoxRow& row : panel::kPanelBoxes)
        if (arg == row.option)
            return &row;
    return nullptr;
}

bool TakesValue(const std::string& arg)
{
    for (const char* name : kValueOptions)
        if (arg == name)
            return true;
    return PanelBoxOf(arg) != nullptr;
}

std::optional<double> ReadDecimal(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::int64_t> ParseTimeUs(const std::string& text)
{
    double seconds = 0;
    std::string_view rest = text;
    for (int part = 0; part < 3; ++part) {
        const std::size_t colon = rest.find(':');
        const auto value = ReadDecimal(rest.substr(0, colon));
        if (!value)
            return std::nullopt;
        seconds = seconds * 60 + *value;
        if (colon == std::string_view::npos)
            return std::llround(seconds * 1000000.0);
        rest = rest.substr(colon + 1);
    }
    return std::nullopt;
}

std::optional<std::vector<std::int32_t>> ParseAudioTracks(const std::string& text)
{
    if (text == "all")
        return std::vector<std::int32_t> {};
    if (text == "first")
        return std::vector<std::int32_t> { 1 };
    std::vector<std::int32_t> tracks;
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        std::int32_t track = 0;
        const auto result = std::from_chars(item.data(), item.data() + item.size(), track);
        if (item.empty() || result.ec != std::errc() || result.ptr != item.data() + item.size() || track < 1)
            return std::nullopt;
        tracks.push_back(track);
        if (comma == std::string_view::npos)
            return tracks;
        rest = rest.substr(comma + 1);
    }
}

CliParse ParseArguments(const std::vector<std::string>& arguments)
{
    CliRequest request;
    auto fail = [](std::string text) { return CliParse { std::nullopt, std::move(text) }; };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        if (arg == "-h" || arg == "--help") {
            request.action = CliAction::Help;
            continue;
        }
        if (arg == "--list-profiles") {
            request.action = CliAction::ListProfiles;
            continue;
        }
        if (arg == "--dry-run") {
            request.dryRun = true;
            continue;
        }
        if (arg == "--burn-subtitles") {
            request.panel.subtitle = "Burn in";
            continue;
        }
        if (arg == "--keep-date") {
            request.keepDate = true;
            continue;
        }
        if (arg == "--info") {
            request.action = CliAction::Info;
            continue;
        }
        if (arg == "--json") {
            request.json = true;
            continue;
        }
        if (arg.empty() || arg[0] != '-' || arg == "-") {
            request.sources.push_back(arg);
            continue;
        }
        if (arg == "--") {
            request.sources.insert(
                request.sources.end(), arguments.begin() + static_cast<long>(i) + 1, arguments.end());
            break;
        }
        if (!TakesValue(arg))
            return fail("unknown option " + arg + " (a file whose name starts with \"-\" goes after \"--\": "
                + "tessaly-convert [options] -- " + arg + ")");
        const auto text = value();
        if (!text)
            return fail(arg + " needs a value");
        if (arg == "-p" || arg == "--profile") {
            request.profile = *text;
        } else if (arg == "-o" || arg == "--output") {
            request.outputFolder = *text;
        } else if (arg == "-b" || arg == "--batch") {
            int count = -1;
            const auto result = std::from_chars(text->data(), text->data() + text->size(), count);
            if (*text == "Auto" || *text == "auto")
                count = 0;
            else if (result.ec != std::errc() || result.ptr != text->data() + text->size() || count < 1 || count > 10)
                return fail("the batch size is Auto or 1 ... 10, not \"" + *text + "\"");
            request.batchCountIndex = count;
        } else if (arg == "--clip-start" || arg == "--clip-end") {
            const auto time = ParseTimeUs(*text);
            if (!time)
                return fail(arg + ": \"" + *text + "\" is not a time (hh:mm:ss.mmm or seconds)");
            (arg == "--clip-start" ? request.clip.startUs : request.clip.endUs) = *time;
        } else if (arg == "--effect") {
            if (const auto problem = ParseEffect(*text, request.effects))
                return fail(*problem);
        } else if (arg == "--effect-region") {
            tools::PixelRect region;
            if (const auto problem = ParseEffectRegion(*text, region))
                return fail(*problem);
            request.effectRegion = region;
        } else if (arg == "--subtitle-file") {
            request.subtitleFiles.push_back(*text);
        } else if (arg == "--audio-tracks") {
            const auto tracks = ParseAudioTracks(*text);
            if (!tracks)
                return fail("--audio-tracks takes all, first or track numbers from 1 (\"1,3\"), not \"" + *text + "\"");
            request.audioTracks = *tracks;
        } else if (arg == "--clip-mode") {
            if (*text == "Accuracy" || *text == "accuracy")
                request.clip.mode = ClipMode::Accuracy;
            else if (*text == "Speed" || *text == "speed")
                request.clip.mode = ClipMode::Speed;
            else
                return fail("the clip mode is Accuracy or Speed, not \"" + *text + "\"");
        } else {
            request.panel.*PanelBoxOf(arg)->choice = *text;
        }
    }
    if (request.action == CliAction::Info && request.sources.size() != 1)
        return fail("--info takes one file");
    if (request.json && request.action != CliAction::Info)
        return fail("--json goes with --info");
    if (request.action == CliAction::Convert && request.sources.empty())
        return fail("no source files given");
    if (request.action == CliAction::Convert && request.profile.empty())
        return fail("no profile given (--profile NAME or INDEX; --list-profiles shows them)");
    return { request, {} };
}

std::string UsageText()
{
    std::ostringstream text;
    text << "Usage: tessaly-convert --profile NAME|INDEX [options] [--] FILE...\n"
            "       tessaly-convert --list-profiles\n"
            "       tessaly-convert --info FILE [--json]\n"
            "\n"
            "  -p, --profile NAME|INDEX  the output profile (see --list-profiles)\n"
            "  -o, --output FOLDER       the output folder (default: the current folder)\n"
            "  -b, --batch Auto|1..10    tasks converted at once (default: Auto)\n"
            "      --dry-run             print each task's options instead of converting\n"
            "      --json                with --info: the facts as one JSON object\n"
            "      --clip-start TIME     convert from TIME (hh:mm:ss.mmm or seconds)\n"
            "      --clip-end TIME       convert up to TIME\n"
            "      --clip-mode Accuracy|Speed\n"
            "      --keep-date           the outputs take their sources' modification time\n"
            "      --subtitle-file FILE  adds an .srt, .ass or .vtt file as a subtitle track\n"
            "      --burn-subtitles      paints the first text subtitle track into the picture\n"
            "                            (the same as --subtitle \"Burn in\")\n"
            "      --audio-tracks all|first|N[,N...]  the audio tracks to keep, from 1 (default: all\n"
            "                            the container holds, the source's default first)\n"
            "      --effect NAME=N       an effect amount, named as the effect window's tabs\n"
            "                            (Brightness, Contrast, Saturation, Mosaic, Blur, Sharpen,\n"
            "                            Emboss, Noise, Old Film, Red, Green, Blue)\n"
            "      --effect-region L,T,R,B  the effects' region in output pixels (default: whole frame)\n"
            "      --                    every argument after it is a file, even one named \"-x.avi\"\n"
            "\n"
            "Output settings, in the texts of the settings panel:\n";
    for (const panel::PanelBoxRow& row : panel::kPanelBoxes)
        text << "      " << row.option << " TEXT\n";
    text << "  e.g. --resolution 1280*720 or \"Smart Fit\", --video-bitrate \"1000 kbps\",\n"
            "       --frame-rate \"25 fps\", --channels \"2 Channels Stereo\", --vbr Highest\n";
    return text.str();
}

} // namespace tessaly::cli
