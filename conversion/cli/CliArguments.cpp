/*
 * Turns the argument list of tessaly-convert into a CliRequest, or into the text of the first
 * problem met, and writes the usage and version texts. ParseArguments splits an option into name
 * and value with Recognise, which looks it up in the option table, and then stores the value: for
 * a settings panel box through the box's member pointer, for another option through its apply
 * function. Rules that join several options are checked after the last argument, so the order of
 * those options does not matter. UsageText reads the same table, so parser and help stay in step.
 */
#include "CliArguments.h"

#include "CliOptions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace tessaly::cli {
namespace {

// An option as given: "--name", "--name=value", "-x", "-xVALUE".
struct GivenOption {
    // Null when the name is unknown; otherwise it points into the option table, which lives until
    // the program ends.
    const CliOption* option = nullptr;
    std::optional<std::string> attached; // the value in the same argument
};

// Expects a leading "-" and at least two characters, which ParseArguments ensures by taking "" and
// "-" as sources first. A long option is cut at its first "=", so "--output=a=b" gives the value
// "a=b".
GivenOption Recognise(const std::string& arg)
{
    if (arg.starts_with("--")) {
        const std::size_t equals = arg.find('=');
        if (equals == std::string::npos)
            return { FindLongOption(arg), std::nullopt };
        return { FindLongOption(std::string_view(arg).substr(0, equals)), arg.substr(equals + 1) };
    }
    const CliOption* option = FindShortOption(arg[1]);
    // Only a short option that takes a value may have text after it: "-oout" gives "out", while
    // "-hV" is unknown because flags cannot be joined.
    if (arg.size() == 2 || !option || option->valueName.empty())
        return { arg.size() == 2 ? option : nullptr, std::nullopt };
    return { option, arg.substr(2) };
}

constexpr std::size_t kHelpColumn = 30;
constexpr std::size_t kHelpWidth = 79;

// text broken at blanks into lines that end before kHelpWidth, the lines
// after the first starting at column indent; ends with a line break.
std::string Wrapped(const std::string& text, std::size_t indent)
{
    std::string result;
    std::size_t column = indent;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(at, end - at);
        // The 1 is the blank before the word. At column 70 a word of 8 characters still fits (70 +
        // 1 + 8 = 79) and one of 9 moves to the next line. The first word of a line is not tested,
        // so an overlong word stays whole.
        if (column > indent && column + 1 + word.size() > kHelpWidth) {
            result += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            result += ' ';
            ++column;
        }
        result += word;
        column += word.size();
        at = end + 1;
    }
    return result + '\n';
}

std::string ValuesText(const std::vector<std::string>& values)
{
    std::string text;
    for (const std::string& value : values)
        text += (text.empty() ? "" : ", ") + value;
    return text;
}

std::optional<double> ReadDecimal(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer test refuses text left over after the number, as in "12abc".
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

// Each further field multiplies what was read so far by 60: "1:02:03.5" runs through 1, 62 and
// 3723.5 seconds and gives 3723500000. Fields are not held below 60, so "90:00" is 5400 seconds. A
// fourth field makes the text invalid.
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

// Keeps order and repeats as given, so "2,1" gives {2, 1}. An empty item as in "1,", a track 0 or
// a number too large for 32 bits refuses the whole text.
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
        if (arg.empty() || arg[0] != '-' || arg == "-") {
            request.sources.push_back(arg);
            continue;
        }
        if (arg == "--") {
            request.sources.insert(
                request.sources.end(), arguments.begin() + static_cast<long>(i) + 1, arguments.end());
            break;
        }
        const auto [option, attached] = Recognise(arg);
        if (!option)
            return fail("unknown option " + arg + " (a file whose name starts with \"-\" goes after \"--\": "
                + "tessaly-convert [options] -- " + arg + ")");
        // Messages use the long name even when the short one was typed: a trailing "-o" gives
        // "--output needs a value".
        const std::string name(option->longName);
        std::string value;
        if (option->valueName.empty()) {
            if (attached)
                return fail(name + " takes no value");
        } else if (attached) {
            value = *attached;
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, so "--output --json" sets the
            // output to "--json"; advancing i keeps it from being read again as an option.
            value = arguments[++i];
        } else {
            return fail(name + " needs a value");
        }
        // Box options have no apply function, so this branch must come before the call below.
        if (option->box) {
            // A box with fixed entries is checked now, the rest per task.
            if (!option->values.empty() && !option->box->read(value))
                return fail(panel::BoxProblem(*option->box, value) + " (" + ValuesText(option->values) + ")");
            request.panel.*option->box->choice = value;
        } else if (auto problem = option->apply(request, value)) {
            return fail(*problem);
        }
    }
    const bool listing = request.action == CliAction::ListProfiles || request.action == CliAction::Info;
    if (request.action == CliAction::Info && request.sources.size() != 1)
        return fail("--info takes one file");
    if (request.json && !listing)
        return fail("--json goes with --info or --list-profiles");
    // Help, version and the list actions need neither files nor a profile, so these two tests are
    // for Convert alone.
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
            "       tessaly-convert --list-profiles [--json]\n"
            "       tessaly-convert --list-values OPTION [--profile NAME|INDEX]\n"
            "       tessaly-convert --info FILE [--json]\n"
            "\n"
            "Options take their value as \"--output FOLDER\", \"--output=FOLDER\" or \"-oFOLDER\".\n\n";
    // The heading is written before the first box option only, which relies on the table holding
    // the boxes together at its end.
    bool boxes = false;
    for (const CliOption& option : CliOptions()) {
        if (option.box && !boxes) {
            text << "\nOutput settings, in the texts of the settings panel (the profile's own values:\n"
                    "--list-values OPTION --profile NAME):\n";
            boxes = true;
        }
        // Four blanks stand in for a missing "-x, ", so the long names line up.
        std::string names = option.shortName ? std::string("-") + option.shortName + ", " : std::string("    ");
        names += option.longName;
        if (!option.valueName.empty())
            names += " " + std::string(option.valueName);
        text << "  " << names;
        const std::size_t column = 2 + names.size();
        // "-p, --profile NAME|INDEX" ends at column 26 and gets 4 blanks; a name that reaches
        // column 30 puts its help on the next line.
        text << (column < kHelpColumn ? std::string(kHelpColumn - column, ' ') : "\n" + std::string(kHelpColumn, ' '))
             << Wrapped(std::string(option.help), kHelpColumn);
        if (!option.values.empty() && option.valuesInHelp)
            text << std::string(kHelpColumn + 2, ' ')
                 << Wrapped("values: " + ValuesText(option.values), kHelpColumn + 2);
    }
    text << "      --                      every argument after it is a file, even one named\n"
            "                              \"-x.avi\"\n"
            "\n"
            "  e.g. --resolution 1280*720 or \"Smart Fit\", --video-bitrate \"1000 kbps\",\n"
            "       --frame-rate \"25 fps\", --channels \"2 Channels Stereo\", --vbr Highest\n"
            "\n"
            "Encoders, as the boxes name them or by the engine's own names (libx265):\n"
            "  video H264, H265, VP9, AV1, VP8, MPEG4, XVID, DIVX, MPEG2VIDEO, ...;\n"
            "  audio AAC, OPUS, MP3, AC3, FLAC, LIBVORBIS, ... An encoder the engine lacks\n"
            "  or the profile's container cannot hold is refused (exit status 2).\n"
            "\n"
            "Exit status: 0 every task done, 1 a task failed, 2 bad arguments,\n"
            "             130 interrupted.\n";
    return text.str();
}

std::string VersionText()
{
    return std::string("tessaly-convert (HD Tessaly Pro) ") + TESSALY_VERSION + "\n";
}

} // namespace tessaly::cli
