#include "CatalogMigration.h"

#include "RecentProfiles.h"
#include "SetupKeys.h"
#include "UserProfileSlots.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::userprofiles {
namespace {

constexpr const char* kCatalogSection = "Catalog";
constexpr const char* kVersionKey = "Version";
constexpr const char* kIndexKey = "Index";

// The categories in catalog order, Video ... Microsoft.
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

settings::IniValue VersionValue()
{
    return CatalogVersionValue();
}

// Setup.ini is written by many hands, so one that does not exist yet gets
// today's version at once, and the indexes written into it later are never
// taken for older ones. User.ini is written only with its slots, which
// carry the version (UserProfiles::Save), so a missing one is left missing.
bool NeedsMoving(const settings::IniFile& ini, bool makeMissing)
{
    std::error_code error;
    if (!std::filesystem::exists(ini.path(), error)) {
        if (makeMissing)
            ini.WriteValues({ VersionValue() });
        return false;
    }
    return ini.ReadInteger(kCatalogSection, kVersionKey, 1) < kCatalogVersion;
}

void MoveSetupIndexes(const settings::IniFile& setupIni)
{
    namespace setup = settings::setup;
    const auto growth = GrowthToVersion2();
    std::vector<settings::IniValue> values;
    constexpr int kNoDefault = -2;
    const int chosen = setupIni.ReadInteger(setup::kProFiles, setup::kDefault, kNoDefault);
    if (chosen != kNoDefault)
        values.push_back({ setup::kProFiles, setup::kDefault, std::to_string(MigratedIndex(chosen, growth)) });
    const std::vector<int> recent = settings::ReadRecent(setupIni, setup::kRecentSlots);
    for (std::size_t i = 0; i < recent.size(); ++i) {
        if (recent[i] != setup::kRecentEmpty)
            values.push_back({ setup::kProFiles, settings::RecentKey(static_cast<int>(i) + 1),
                std::to_string(MigratedIndex(recent[i], growth)) });
    }
    values.push_back(VersionValue());
    setupIni.WriteValues(values);
}

void MoveUserBases(const settings::IniFile& userIni)
{
    const auto growth = GrowthToVersion2();
    std::vector<settings::IniValue> values;
    for (int n = 1; n <= kSlotCount; ++n) {
        const std::string section = SlotSection(n);
        const int base = userIni.ReadInteger(section, kIndexKey, -1);
        if (base >= 0)
            values.push_back({ section, kIndexKey, std::to_string(MigratedIndex(base, growth)) });
    }
    values.push_back(VersionValue());
    userIni.WriteValues(values);
}

} // namespace

settings::IniValue CatalogVersionValue()
{
    return { kCatalogSection, kVersionKey, std::to_string(kCatalogVersion) };
}

std::span<const CategoryGrowth> GrowthToVersion2()
{
    return kGrowthToVersion2;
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

void MigrateCatalogIndexes(const settings::IniFile& setupIni, const settings::IniFile& userIni)
{
    if (NeedsMoving(userIni, false))
        MoveUserBases(userIni);
    if (NeedsMoving(setupIni, true))
        MoveSetupIndexes(setupIni);
}

} // namespace tessaly::userprofiles
