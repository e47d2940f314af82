// The lookups the option builder makes through the engine. Expected names
// are those of Debian's FFmpeg 5.1 build.

#include "EncoderLookup.h"
#include "ProbeTestSupport.h"

#include <gtest/gtest.h>

namespace tessaly::engine::probe_tests {
namespace {

// One row of the lookup table. nameOrFailure holds the expected name when success is true,
// otherwise the expected failure text.
struct LookupCase {
    std::string fileName;
    EncoderKind kind;
    bool success;
    std::string nameOrFailure;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe a failing
// case.
void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.fileName << " kind " << static_cast<int>(c.kind);
}

class DefaultEncoder : public ::testing::TestWithParam<LookupCase> { };

TEST_P(DefaultEncoder, FollowsTheFileExtension)
{
    bindLinkedEngine();
    const LookupCase& c = GetParam();
    const DefaultEncoderLookup result = LookupDefaultEncoder(c.fileName, c.kind);
    EXPECT_EQ(result.success, c.success);
    // Picks the result field that matches the expected outcome, so an unexpected success or
    // failure shows up here as a text mismatch too.
    EXPECT_EQ(c.success ? result.name : result.failureText, c.nameOrFailure);
    if (c.success) {
        EXPECT_FALSE(result.longName.empty());
    }
}

// A bare ".mp4" is enough, since the extension decides. Failure texts quote it without the dot:
// "x.unknownext" is reported as "unknownext".
INSTANTIATE_TEST_SUITE_P(Table, DefaultEncoder,
    ::testing::Values(LookupCase { "out.mp4", EncoderKind::Container, true, "mp4" },
        LookupCase { ".mp4", EncoderKind::Video, true, "libx264" },
        LookupCase { ".mp4", EncoderKind::Audio, true, "aac" },
        LookupCase { "clip.avi", EncoderKind::Video, true, "mpeg4" },
        LookupCase { "clip.avi", EncoderKind::Audio, true, "libmp3lame" },
        LookupCase { "aaa.h264", EncoderKind::Video, true, "libx264" },
        LookupCase { "aaa.mp3", EncoderKind::Audio, true, "libmp3lame" },
        LookupCase {
            "x.unknownext", EncoderKind::Container, false, "Unable to find a suitable output format for unknownext" },
        LookupCase { "song.wav", EncoderKind::Video, false, "No video stream for wav" },
        LookupCase { "raw.vc1", EncoderKind::Video, false, "Unable to find video codec(encoder) for vc1" }));

TEST(EngineLookups, AacChoiceProcessorsAndEncoderPresence)
{
    bindLinkedEngine();
    // The expected name depends on the linked build: libfaac where that encoder is present,
    // otherwise aac. Asking the engine keeps the test valid for both.
    EXPECT_EQ(ChooseAacEncoder(), EncoderAvailable("libfaac") ? "libfaac" : "aac");
    EXPECT_GE(ProcessorCount(), 1);
    EXPECT_TRUE(EncoderAvailable("libx264"));
    EXPECT_TRUE(EncoderAvailable("mpeg4"));
    EXPECT_FALSE(EncoderAvailable("no-such-encoder"));
    EXPECT_FALSE(EncoderAvailable("h264")) << "a decoder name is not an encoder";
}

} // namespace
} // namespace tessaly::engine::probe_tests
