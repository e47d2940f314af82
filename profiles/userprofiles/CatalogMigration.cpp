#include "CatalogMigration.h"

#include "ChooserLayout.h"
#include "RecentProfiles.h"
#include "SetupKeys.h"
#include "UserProfileSlots.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::userprofiles {
namespace {

constexpr const char* kCatalogSection = "Catalog";
constexpr const char* kVersionKey = "Version";
constexpr const char* kIndexKey = "Index";

// Version 1 to version 2, the categories in catalog order (Video ...
// Microsoft): today's codecs.
constexpr std::array<CategoryGrowth, 12> kGrowthToVersion2 { {
    { 1, 16, 7 }, // MP4, MKV (HEVC, AV1, 10-bit of both), WebM VP9
    { 2, 13, 3 }, // Opus, Ogg Opus, M4A high quality
    { 3, 14, 1 }, // MP4 2160p HEVC
    { 4, 8, 0 },
    { 5, 8, 0 },
    { 6, 17, 0 },
    { 7, 14, 0 },
    { 8, 10, 0 },
    { 9, 6, 0 },
    { 10, 13, 0 },
    { 11, 8, 0 },
    { 12, 6, 0 },
} };

// Version 2 to version 3: today's devices and services, in HD (TV sets),
// Web (uploads, upright short videos, messaging), Apple, Samsung, HTC (the
// Pixel phones beside the Nexus One), Sony and Microsoft (consoles).
constexpr std::array<CategoryGrowth, 12> kGrowthToVersion3 { {
    { 1, 23, 0 }, { 2, 16, 0 }, { 3, 15, 2 }, // Smart TV 4K and 1080p
    { 4, 8, 0 }, { 5, 8, 4 }, // YouTube Full HD and 4K, vertical short video, messaging
    { 6, 17, 6 }, // iPhone 15, iPad 10, Apple TV 4K, each HEVC and H.264
    { 7, 14, 4 }, // Galaxy S24, Galaxy Tab S9, each HEVC and H.264
    { 8, 10, 2 }, // Pixel 8, HEVC and H.264
    { 9, 6, 0 }, { 10, 13, 0 }, { 11, 8, 2 }, // PlayStation 5 and 4
    { 12, 6, 2 }, // Xbox Series X and S, Xbox One
} };

settings::IniValue VersionValue()
{
    return CatalogVersionValue();
}

// Setup.ini is written by many hands, so one that does not exist yet gets
// today's version at once, and the indexes written into it later are never
// taken for older ones. User.ini is written only with its slots, which
// carry the version (UserProfiles::Save), so a missing one is left missing.
// The catalog version a file was written for, when it needs moving (a
// version below 1 counts as 1). Setup.ini is written by many hands, so one that does not exist
// yet gets today's version at once, and the indexes written into it later
// are never taken for older ones. User.ini is written only with its slots,
// which carry the version (UserProfiles::Save), so a missing one is left
// missing.
std::optional<int> VersionToMove(const settings::IniFile& ini, bool makeMissing)
{
    std::error_code error;
    if (!std::filesystem::exists(ini.path(), error)) {
        if (makeMissing)
            ini.WriteValues({ VersionValue() });
        return std::nullopt;
    }
    const int version = std::max(ini.ReadInteger(kCatalogSection, kVersionKey, 1), 1);
    if (version >= kCatalogVersion)
        return std::nullopt;
    return version;
}

// Whether [LastClick] Root names a page of the chooser, whose Subitem is a
// catalog index (the popup menu's groups are named ROOT<id>).
bool IsChooserPage(const std::string& root)
{
    return std::find(chooser::kPageTitles.begin(), chooser::kPageTitles.end(), root) != chooser::kPageTitles.end();
}

void MoveSetupIndexes(const settings::IniFile& setupIni, int fromVersion)
{
    namespace setup = settings::setup;
    std::vector<settings::IniValue> values;
    const auto moved = [fromVersion](int index) { return std::to_string(MigratedIndexFrom(fromVersion, index)); };
    constexpr int kNoValue = -2;
    const int chosen = setupIni.ReadInteger(setup::kProFiles, setup::kDefault, kNoValue);
    if (chosen != kNoValue)
        values.push_back({ setup::kProFiles, setup::kDefault, moved(chosen) });
    const std::vector<int> recent = settings::ReadRecent(setupIni, setup::kRecentSlots);
    for (std::size_t i = 0; i < recent.size(); ++i) {
        if (recent[i] != setup::kRecentEmpty)
            values.push_back({ setup::kProFiles, settings::RecentKey(static_cast<int>(i) + 1), moved(recent[i]) });
    }
    const int clicked = setupIni.ReadInteger(setup::kLastClick, setup::kSubitem, kNoValue);
    if (clicked != kNoValue && IsChooserPage(setupIni.ReadString(setup::kLastClick, setup::kRoot, "")))
        values.push_back({ setup::kLastClick, setup::kSubitem, moved(clicked) });
    values.push_back(VersionValue());
    setupIni.WriteValues(values);
}

void MoveUserBases(const settings::IniFile& userIni, int fromVersion)
{
    std::vector<settings::IniValue> values;
    for (int n = 1; n <= kSlotCount; ++n) {
        const std::string section = SlotSection(n);
        const int base = userIni.ReadInteger(section, kIndexKey, -1);
        if (base >= 0)
            values.push_back({ section, kIndexKey, std::to_string(MigratedIndexFrom(fromVersion, base)) });
    }
    values.push_back(VersionValue());
    userIni.WriteValues(values);
}

} // namespace

settings::IniValue CatalogVersionValue()
{
    return { kCatalogSection, kVersionKey, std::to_string(kCatalogVersion) };
}

std::span<const CategoryGrowth> GrowthToVersion(int version)
{
    switch (version) {
    case 2:
        return kGrowthToVersion2;
    case 3:
        return kGrowthToVersion3;
    default:
        return {};
    }
}

int MigratedIndex(int oldIndex, std::span<const CategoryGrowth> growth)
{
    if (oldIndex < 0)
        return oldIndex;
    int first = 0; // the old index of the category's first profile
    int moved = 0; // profiles added in the categories before it
    for (const CategoryGrowth& category : growth) {
        if (oldIndex < first + category.before)
            return oldIndex + moved;
        first += category.before;
        moved += category.added;
    }
    return oldIndex + moved;
}

int MigratedIndexFrom(int fromVersion, int oldIndex)
{
    int index = oldIndex;
    for (int version = fromVersion + 1; version <= kCatalogVersion; ++version)
        index = MigratedIndex(index, GrowthToVersion(version));
    return index;
}

void MigrateCatalogIndexes(const settings::IniFile& setupIni, const settings::IniFile& userIni)
{
    if (const auto version = VersionToMove(userIni, false))
        MoveUserBases(userIni, *version);
    if (const auto version = VersionToMove(setupIni, true))
        MoveSetupIndexes(setupIni, *version);
}

} // namespace tessaly::userprofiles
