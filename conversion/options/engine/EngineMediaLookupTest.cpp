// The builder's lookups through the real engine, linked directly.

#include "EngineMediaLookup.h"
#include "../tests/BuilderFixture.h"
#include "EngineLibrary.h"
#include "FakeMediaLookup.h"
#include "OptionBuilder.h"
#include "tessaly/engine/EngineApi.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

// Binds the engine's function table before each test, since media_ holds nothing itself and its
// answers depend on what the library singleton has bound.
class EngineMediaLookupTest : public ::testing::Test {
protected:
    void SetUp() override { engine::EngineLibrary::instance().bindLinked(TessalyEngineApi()); }
    EngineMediaLookup media_;
};

// LookupDefaultEncoder and CheckEncoder cast the kind by number, so a reordered enum would ask the
// engine about the wrong kind of stream.
static_assert(static_cast<int>(MediaKind::Video) == static_cast<int>(engine::EncoderKind::Video)
    && static_cast<int>(MediaKind::Audio) == static_cast<int>(engine::EncoderKind::Audio)
    && static_cast<int>(MediaKind::Container) == static_cast<int>(engine::EncoderKind::Container));

TEST_F(EngineMediaLookupTest, AnswersAsTheEngine)
{
    // A bare extension serves as a file name; the builder's profiles name their outputs this way,
    // as in OutputExt ".mp4".
    const auto container = media_.LookupDefaultEncoder(".mp4", MediaKind::Container);
    EXPECT_TRUE(container.Found);
    EXPECT_EQ(container.Name, "mp4");
    EXPECT_TRUE(media_.LookupDefaultEncoder(".avi", MediaKind::Audio).Found);

    // An unknown extension fails before the kind matters, and the text names it without the dot.
    const auto unknown = media_.LookupDefaultEncoder(".xyz", MediaKind::Video);
    EXPECT_FALSE(unknown.Found);
    EXPECT_EQ(unknown.FailureText, "Unable to find a suitable output format for xyz");

    // Here the container is known but takes no picture, which gives another text than an unknown
    // container.
    const auto noVideo = media_.LookupDefaultEncoder("aaa.wav", MediaKind::Video);
    EXPECT_FALSE(noVideo.Found);
    EXPECT_EQ(noVideo.FailureText, "No video stream for wav");

    // Which AAC encoder comes back depends on the engine's build, so both names pass.
    const std::string aac = media_.ChooseAacEncoder();
    EXPECT_TRUE(aac == "aac" || aac == "libfaac") << aac;
    EXPECT_GE(media_.ProcessorCount(), 1);
}

// The fake stands in for the engine in every other test, so it must
// answer as the engine does for the names the builder asks about.
TEST_F(EngineMediaLookupTest, FakeAgreesWithTheEngine)
{
    // rfind with position 0 is a prefix test: "5.1.2" goes on, while "4.4" and "15.1" are skipped.
    // Defaults differ between library versions, so the fake's table can only be held against the
    // one it mirrors.
    const std::string version = TessalyEngineApi()->mediaLibraryVersion();
    if (version.rfind("5.1", 0) != 0)
        GTEST_SKIP() << "the fake mirrors FFmpeg 5.1, the engine runs on " << version;
    // The fake is given the engine's own AAC choice and processor count, the two answers that vary
    // with build and machine.
    const FakeMediaLookup fake(media_.ChooseAacEncoder() == "libfaac", media_.ProcessorCount());
    // Names without a row in the fake's table, such as ".vcd", ".rm10" and "aaa.vorbis", are here
    // on purpose: both sides must fail on them with the same text.
    for (const char* name : { ".mp4", ".m4v", ".mov", ".mkv", ".avi", ".flv", ".swf", ".mpg", ".vob", ".dvd", ".vcd",
             ".svcd", ".wmv", ".wma", ".asf", ".webm", ".ogg", ".3gp", ".3g2", ".dv", ".rm", ".rm10", ".psp", ".ipod",
             ".mp3", ".wav", ".aac", ".ac3", ".mp2", ".flac", ".m4a", ".amr", ".xyz", "aaa.h264", "aaa.mp3", "aaa.aac",
             "aaa.ac3", "aaa.mpeg4", "aaa.wmav2", "aaa.", "aaa.flac", "aaa.vorbis" }) {
        for (const auto kind : { MediaKind::Container, MediaKind::Video, MediaKind::Audio }) {
            const auto real = media_.LookupDefaultEncoder(name, kind);
            const auto faked = fake.LookupDefaultEncoder(name, kind);
            // Expectations rather than assertions, so one run lists every name that differs.
            // LongName is not compared.
            EXPECT_EQ(faked.Found, real.Found) << name << " kind " << static_cast<int>(kind);
            EXPECT_EQ(faked.Name, real.Name) << name << " kind " << static_cast<int>(kind);
            EXPECT_EQ(faked.FailureText, real.FailureText) << name << " kind " << static_cast<int>(kind);
        }
    }
}

// The engine's answer on encoders and containers, and the fake's, for the
// names the profiles and the refusals rest on.
TEST_F(EngineMediaLookupTest, ChecksEncodersAgainstTheContainerAsTheFakeDoes)
{
    struct Case {
        const char* file;
        const char* encoder;
        MediaKind kind;
        EncoderFit fit;
    };
    // Each row gives the one answer both sides must return. The refusals cover the three ways to
    // fail: a name that is no encoder, an encoder of the other kind, and a container that does not
    // take the codec.
    const Case cases[] = {
        { "a.mp4", "libx264", MediaKind::Video, EncoderFit::Fits },
        { "a.mp4", "libx265", MediaKind::Video, EncoderFit::Fits },
        { "a.mp4", "libsvtav1", MediaKind::Video, EncoderFit::Fits },
        { "a.mp4", "libopus", MediaKind::Audio, EncoderFit::Fits },
        { "a.mkv", "libx265", MediaKind::Video, EncoderFit::Fits },
        { "a.mkv", "mpeg4", MediaKind::Video, EncoderFit::Fits },
        { "a.mka", "libopus", MediaKind::Audio, EncoderFit::Fits },
        { "a.webm", "libvpx-vp9", MediaKind::Video, EncoderFit::Fits },
        { "a.webm", "libopus", MediaKind::Audio, EncoderFit::Fits },
        { "a.ogg", "libopus", MediaKind::Audio, EncoderFit::Fits },
        { "a.webm", "libx264", MediaKind::Video, EncoderFit::ContainerCannotHold },
        { "a.webm", "aac", MediaKind::Audio, EncoderFit::ContainerCannotHold },
        { "a.ogg", "libx264", MediaKind::Video, EncoderFit::ContainerCannotHold },
        { "a.mkv", "bogus", MediaKind::Video, EncoderFit::Missing },
        { "a.mkv", "h264", MediaKind::Video, EncoderFit::Missing }, // a decoder's name only
        { "a.mkv", "aac", MediaKind::Video, EncoderFit::OtherKind },
        { "a.mp4", "libx264", MediaKind::Audio, EncoderFit::OtherKind },
        // The disc targets are no container the libraries know by name.
        { "a.svcd", "mpeg2video", MediaKind::Video, EncoderFit::Fits },
    };
    // The fake's encoder check reads neither of these arguments, so any values would do.
    const FakeMediaLookup fake(false, 1);
    // Both are held against the written answer, not against each other, so a shared mistake still
    // fails. There is no version check here: the rows must hold for whichever engine is linked.
    for (const auto& c : cases) {
        EXPECT_EQ(media_.CheckEncoder(c.file, c.encoder, c.kind), c.fit) << c.file << " " << c.encoder;
        EXPECT_EQ(fake.CheckEncoder(c.file, c.encoder, c.kind), c.fit) << c.file << " " << c.encoder;
    }
}

class EnginePaddedWidescreen : public testing::TempFolderTest {
protected:
    void SetUp() override
    {
        // The override hides the base's set-up, which has to be called by hand.
        TempFolderTest::SetUp();
        engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
    }
};

TEST_F(EnginePaddedWidescreen, BuildsAsWithTheFake)
{
    // The whole option text is compared, so the order of the options and the blank before each one
    // count too.
    const EngineMediaLookup media;
    TTree task = testing::PaddedWidescreenTask();
    BuilderState state;
    const auto out = BuildOutputOptions(task, settings_, media, state);
    const int processors = media.ProcessorCount();
    // The AAC part depends on the engine's build: plain aac brings the experimental flag along,
    // libfaac does not.
    const std::string audio
        = media.ChooseAacEncoder() == "libfaac" ? " -c:a libfaac" : " -c:a aac -astrict experimental";
    // With a single processor the builder writes no -threads at all and the demand below stays 0;
    // with 8 it writes " -threads 8" and demands 8.
    const std::string threads = processors > 1 ? " -threads " + std::to_string(processors) : "";
    // The padding takes a 640 x 480 picture to 16:9 before scaling: 480 * 16 / 9 is 853.3, cut to
    // 852, and (852 - 640) / 2 gives 106 black columns on each side.
    EXPECT_EQ(out.OptionText,
        " -b:v 2000k -b:a 160k -ac 2 -ar 48000 -r 25" + audio
            + " -c:v libx264 -aspect 1.77777777777778 -pix_fmt yuv420p -vf \"pad=852:480:106:0:black,scale=1280:720\""
            + threads);
    EXPECT_EQ(state.ThreadDemand, processors > 1 ? processors : 0);
}

} // namespace
} // namespace tessaly
