// Every encoder a shipped profile's boxes offer is one the engine has and
// the profile's container holds, so no choice in the panel is refused.

#include "EncoderCheck.h"
#include "EngineMediaLookup.h"
#include "PanelRules.h"
#include "ProfileCatalog.h"
#include "TFFDecoder.h"
#include "tessaly/common/AssetPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Applies each shipped profile to a made-up 640×360 task with picture and sound, then puts each
// encoder its two lists name into a copy of that task and asks EncoderRefusal about it. The engine
// is loaded first, from the folder TESSALY_PROGRAM_DIR names.
fs::path programDir()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

TEST(ShippedProfiles, EveryOfferedEncoderWritesTheProfilesContainer)
{
    tessaly::engine::TFFDecoder engine;
    ASSERT_TRUE(engine.LoadEngine(programDir() / "LibAV")) << engine.LastLoadError();
    const auto catalog = tessaly::profiles::LoadCatalog(programDir() / std::string(tessaly::assets::kCatalogFile));
    ASSERT_TRUE(catalog.ok()) << catalog.error.describe();
    const tessaly::EngineMediaLookup media;
    for (std::size_t i = 0; i < catalog.profiles.size(); ++i) {
        TFormat profile = catalog.profiles[i];
        TTree task;
        task.HasVideo = task.HasAudio = true;
        task.SourceWidth = 640;
        task.SourceHeight = 360;
        ASSERT_TRUE(tessaly::panel::ApplyProfile(task, profile, static_cast<int>(i))) << profile.Name;
        for (const bool video : { true, false }) {
            // An empty list yields no entry and so no check.
            std::stringstream list(video ? profile.VideoEnclist : profile.AudioEnclist);
            std::string entry;
            while (std::getline(list, entry, ',')) {
                // A copy for each entry, so a choice is judged beside the profile's own setting
                // for the other stream and not beside an earlier entry.
                TTree choice = task;
                (video ? choice.VideoEncoder : choice.AudioEncoder) = entry;
                const auto refused = tessaly::EncoderRefusal(choice, media);
                // The refusal is read just when the check fails, which is when there is one.
                EXPECT_FALSE(refused) << profile.Name << ": " << *refused;
            }
        }
    }
}

} // namespace
