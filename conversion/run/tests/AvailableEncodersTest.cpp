// The encoder lists of the catalog hold only what the engine has.

#include "AvailableEncoders.h"
#include "FakeMediaLookup.h"
#include "TestProfile.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaly;

TFormat Profile(
    const char* ext, const char* video, const char* videoDefault, const char* audio, const char* audioDefault)
{
    return tessaly::testing::TestProfile(ext).VideoEncoders(video, videoDefault).AudioEncoders(audio, audioDefault);
}

TEST(AvailableEncoders, EntriesTheEngineLacksAreNotOffered)
{
    std::vector<TFormat> catalog = {
        // All there: nothing changes.
        Profile(".mkv", "AV1,H265,H264", "AV1", "OPUS,AAC", "OPUS"),
        // The preselected one goes: the first left takes its place.
        Profile(".mp4", "LIBNOTHING,H264", "LIBNOTHING", "AAC,AMR_NB", "AAC"),
        // Nothing left: the container's own encoder.
        Profile(".3gp", "", "", "AMR_NB", "AMR_NB"),
        // An entry of the other kind of stream is no encoder of this box.
        Profile(".mkv", "H264,AAC", "H264", "Smart Fit,MP3", "Smart Fit"),
    };
    std::vector<TFormat> oneByOne = catalog;
    run::KeepAvailableEncoders(catalog, FakeMediaLookup(false, 1));
    EXPECT_EQ(catalog[0], Profile(".mkv", "AV1,H265,H264", "AV1", "OPUS,AAC", "OPUS"));
    EXPECT_EQ(catalog[1], Profile(".mp4", "H264", "H264", "AAC", "AAC"));
    EXPECT_EQ(catalog[2], Profile(".3gp", "", "", "", ""));
    EXPECT_EQ(catalog[3], Profile(".mkv", "H264", "H264", "Smart Fit,MP3", "Smart Fit"));
    // A profile checked on its own, as a command-line task checks it, ends
    // the same as in the whole catalog.
    for (std::size_t i = 0; i < oneByOne.size(); ++i) {
        run::KeepAvailableEncoders(oneByOne[i], FakeMediaLookup(false, 1));
        EXPECT_EQ(oneByOne[i], catalog[i]) << "profile " << i;
    }
}

} // namespace
