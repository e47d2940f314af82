/*
 * Describes the profile catalog for the command line, and the choices a profile offers in one
 * panel box. The catalog is first reduced to rows of plain text and numbers, and both the table
 * and the JSON are made from those rows, so they agree on codecs and sizes. The size travels as
 * text, which the JSON writer splits into numbers again; a new form of it must suit both. Box
 * values take another path, straight from the panel's own fill rules.
 */
#include "ProfileList.h"

#include "FitSizeEntry.h"
#include "InfoJson.h"
#include "OutputWork.h"
#include "PanelRules.h"
#include "ProfileMenuLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <sstream>

namespace tessaly::cli {
namespace {

// The profile's encoder, else the first it lists; "auto" when the builder
// chooses it by the container.
std::string CodecOf(const std::string& chosen, const std::string& list)
{
    std::string codec = chosen;
    if (IsAutomaticEncoder(codec)) {
        const auto entries = panel::SplitProfileList(list);
        codec = entries.empty() ? std::string() : entries.front();
    }
    // Checked again because the list's first entry may be an automatic one too.
    return IsAutomaticEncoder(codec) ? std::string("auto") : codec;
}

} // namespace

std::vector<ProfileSummary> SummariseProfiles(const std::vector<TFormat>& catalog)
{
    std::vector<ProfileSummary> rows;
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        const TFormat& profile = catalog[i];
        // Width carries three meanings: 0 is a profile without video, a negative value is the
        // source's size, and a positive one is a width in pixels.
        const bool video = profile.Width != 0;
        ProfileSummary row;
        // The index is the position in the catalog as passed in, so a filtered or reordered
        // catalog would number its profiles differently.
        row.index = static_cast<int>(i);
        row.categoryId = profile.categoryid;
        row.category = profilemenu::GroupCaption(profile.categoryid);
        row.name = profile.Name;
        // ".mp4" becomes "mp4"; an extension without a dot is taken as it is.
        row.container = profile.Extension.starts_with('.') ? profile.Extension.substr(1) : profile.Extension;
        row.videoCodec = video ? CodecOf(profile.VideoEncoder, profile.VideoEnclist) : std::string();
        row.audioCodec = CodecOf(profile.AudioEncoder, profile.AudioEnclist);
        // One negative side is enough for "source". Without video the size stays empty, which the
        // JSON writer tells apart from "source".
        if (video)
            row.size = profile.Width < 0 || profile.Height < 0
                ? std::string("source")
                : std::to_string(profile.Width) + "x" + std::to_string(profile.Height);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ProfileTable(const std::vector<ProfileSummary>& rows, bool terminal)
{
    // The order of the cells must match the heading below, and both arrays have to grow together.
    const auto cells = [](const ProfileSummary& row) {
        return std::array<std::string, 7> { std::to_string(row.index), row.category, row.name, row.container,
            row.videoCodec, row.audioCodec, row.size };
    };
    std::ostringstream text;
    // Scripts get no heading and no padding. An empty cell still has its tab, so a column keeps
    // its number in every row.
    if (!terminal) {
        for (const ProfileSummary& row : rows) {
            const auto line = cells(row);
            for (std::size_t i = 0; i < line.size(); ++i)
                text << (i ? "\t" : "") << line[i];
            text << '\n';
        }
        return text.str();
    }
    const std::array<std::string, 7> heading { "#", "Category", "Name", "Container", "Video", "Audio", "Size" };
    std::array<std::size_t, 7> widths {};
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = heading[i].size();
    // Every row is measured before the first is written, because the padding subtracts a cell's
    // length from its column's width as unsigned numbers and must not go below zero.
    for (const ProfileSummary& row : rows) {
        const auto line = cells(row);
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], line[i].size());
    }
    // Pads each cell but the last to its column's width plus two blanks: in a column 9 wide, "mp4"
    // is followed by 8 blanks.
    const auto write = [&](const std::array<std::string, 7>& line) {
        std::string out;
        for (std::size_t i = 0; i < line.size(); ++i)
            out += line[i] + (i + 1 < line.size() ? std::string(widths[i] - line[i].size() + 2, ' ') : "");
        // A row whose last cells are empty would otherwise end in the padding of the cells before
        // them.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        text << out << '\n';
    };
    write(heading);
    for (const ProfileSummary& row : rows)
        write(cells(row));
    return text.str();
}

std::string ProfileListJson(const std::vector<ProfileSummary>& rows)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ProfileSummary& row : rows) {
        nlohmann::ordered_json width;
        nlohmann::ordered_json height;
        // Only a size in pixels contains an "x": "1280x720" gives 1280 and 720. For "source" and
        // for empty text both numbers stay null, and source_size tells these two cases apart.
        if (const auto x = row.size.find('x'); x != std::string::npos) {
            width = std::stoi(row.size.substr(0, x));
            height = std::stoi(row.size.substr(x + 1));
        }
        const auto textOrNull = [](const std::string& text) {
            return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(text);
        };
        list.push_back({ { "index", row.index }, { "category_id", row.categoryId }, { "category", row.category },
            { "name", row.name }, { "container", row.container }, { "video_codec", textOrNull(row.videoCodec) },
            { "audio_codec", textOrNull(row.audioCodec) }, { "width", width }, { "height", height },
            { "source_size", row.size == "source" } });
    }
    return JsonText(list);
}

std::vector<std::string> ProfileBoxValues(TFormat& profile, panel::PanelBox box)
{
    TTree task;
    // The task names no source file; it only gives the fill a picture size of 640 by 480 to work
    // with.
    task.SourceWidth = 640;
    task.SourceHeight = 480;
    const panel::PanelFill fill = panel::FillFor(profile, task, panel::ResolutionShown::ProfileSize);
    switch (box) {
    case panel::PanelBox::Resolution:
        return fill.Video_size.entries;
    case panel::PanelBox::VideoBitRate: {
        // The entry that asks for a size is the window's; here --target-size
        // gives the size.
        std::vector<std::string> entries = fill.video_quality.entries;
        std::erase(entries, std::string(panel::kFitToSizeEntry));
        return entries;
    }
    case panel::PanelBox::FrameRate:
        return fill.Video_FrameRate.entries;
    case panel::PanelBox::VideoEncoder:
        return fill.Video_Encoder.entries;
    case panel::PanelBox::Channels:
        return fill.Channels.entries;
    case panel::PanelBox::AudioEncoder:
        return fill.Audio_Encoder.entries;
    case panel::PanelBox::AudioBitRate:
        return fill.audio_quality.entries;
    case panel::PanelBox::SampleRate:
        return fill.Audio_SampleRate.entries;
    // A box not handled above gives an empty list, the same answer as a box without entries.
    default:
        return {};
    }
}

} // namespace tessaly::cli
