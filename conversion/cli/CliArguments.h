#pragma once
// The command line of tessaly-convert as a plain value, and its usage text.

#include "EffectSettings.h"
#include "TaskSetup.h"

#include <optional>
#include <string>
#include <vector>

namespace tessaly::cli {

enum class CliAction { Convert, ListProfiles, ListValues, ListOptions, Info, Help, Version };

// How a running batch is shown: bars redrawn on a terminal, one line per
// event for logs and scripts, or one JSON object per event.
enum class ProgressMode { Auto, Bar, Lines, Json };

// What happens when the name an output is to get is taken.
enum class OverwriteMode {
    NewName, // the program's naming: "_(new)", "_(new_1)", ... as the windows do
    Overwrite, // the file of that name is replaced once the task has written its output
    Refuse, // the task is not converted
};

struct CliRequest {
    CliAction action = CliAction::Convert;
    std::string profile; // name or catalog index
    // A folder, or with one source the output file's name (-o).
    std::string output = ".";
    bool outputGiven = false;
    std::string namePattern; // "" the program's naming; else "{name}.{ext}" and the like
    OverwriteMode overwrite = OverwriteMode::NewName;
    int batchCountIndex = 0; // 0 "Auto", else 1 ... 10
    bool dryRun = false;
    bool keepDate = false; // outputs take their source's modification time
    bool json = false; // --info and --list-profiles print JSON
    ProgressMode progress = ProgressMode::Auto;
    std::string listValuesOf; // the option --list-values names
    std::vector<std::string> sources; // the files, or the file of --info
    run::PanelChoices panel;
    run::ClipChoice clip;
    tools::EffectAmounts effects;
    std::optional<tools::PixelRect> effectRegion; // none: the whole frame
    // --audio-tracks: 1-based, in output order; empty: every track the
    // container holds.
    std::vector<std::int32_t> audioTracks;
    // --subtitle-file: subtitle files added to every source's tracks.
    std::vector<std::string> subtitleFiles;
};

struct CliParse {
    std::optional<CliRequest> request;
    std::string error;
};

CliParse ParseArguments(const std::vector<std::string>& arguments);

// A time as "hh:mm:ss.mmm", "mm:ss" or plain seconds, in microseconds.
std::optional<std::int64_t> ParseTimeUs(const std::string& text);
// "all" (empty), "first" ({1}) or "N[,N...]" (1-based).
std::optional<std::vector<std::int32_t>> ParseAudioTracks(const std::string& text);

std::string UsageText();
std::string VersionText();

} // namespace tessaly::cli
