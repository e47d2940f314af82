#pragma once
// What --list-profiles and --list-values tell about the profiles: one row
// per profile (index, category, name, container, codecs, picture size), as
// a table or as JSON, and the values a profile offers in a box.

#include "PanelBoxes.h"
#include "TFormat.h"

#include <string>
#include <vector>

namespace tessaly::cli {

struct ProfileSummary {
    int index = 0;
    int categoryId = 0;
    std::string category; // the chooser's page title, "Other" or "User Profiles"
    std::string name;
    std::string container; // the extension without its dot
    std::string videoCodec; // empty for a profile without video
    std::string audioCodec;
    // "1280x720", "source" for the source's size, empty without video.
    std::string size;
};

std::vector<ProfileSummary> SummariseProfiles(const std::vector<TFormat>& catalog);

// Tab-separated lines for scripts, or aligned columns under a heading on a
// terminal.
std::string ProfileTable(const std::vector<ProfileSummary>& rows, bool terminal);
// One JSON array of objects: index, category_id, category, name, container,
// video_codec, audio_codec, width, height (null: the source's or none).
std::string ProfileListJson(const std::vector<ProfileSummary>& rows);

// The entries the box shows for the profile, as the panel fills it.
std::vector<std::string> ProfileBoxValues(TFormat& profile, panel::PanelBox box);

} // namespace tessaly::cli
