// The encoder texts of the boxes as the engine names them, and the refusal
// of an encoder that cannot write the task's output.

#include "EncoderCheck.h"
#include "BuilderFixture.h"
#include "FakeMediaLookup.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

TEST(EngineEncoderName, BoxTextsInAnyCase)
{
    // Text that is already an engine name, such as "libx265" or "copy", comes back unchanged,
    // while "Smart Fit", "-1" and an empty text all give an empty name, which leaves the choice to
    // the container.
    const std::pair<const char*, const char*> cases[] = {
        { "H264", "libx264" },
        { "x264", "libx264" },
        { "H265", "libx265" },
        { "hevc", "libx265" },
        { "VP8", "libvpx" },
        { "VP9", "libvpx-vp9" },
        { "AV1", "libsvtav1" },
        { "Opus", "libopus" },
        { "MP3", "libmp3lame" },
        { "XVID", "libxvid" },
        { "DIVX", "mpeg4" },
        { "MPEG2VIDEO", "mpeg2video" },
        { "libx265", "libx265" },
        { "copy", "copy" },
        { "Smart Fit", "" },
        { "-1", "" },
        { "", "" },
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(EngineEncoderName(text), name) << text;
}

struct RefusalCase {
    const char* ext;
    const char* video;
    const char* audio;
    // Parts of the refusal; none when the task is to be converted.
    std::vector<std::string> refusal;
};

TEST(EncoderRefusal, NamesTheEncoderAndTheContainer)
{
    // Three reasons to refuse are covered: a name that is no encoder, an encoder of the other
    // kind, and a codec the container cannot hold. The refusal quotes the box text, so WebM
    // complains about "H264" and not about "libx264".
    const RefusalCase cases[] = {
        { ".mkv", "H264", "AC3", {} },
        { ".mkv", "H265", "OPUS", {} },
        { ".mkv", "Smart Fit", "-1", {} },
        { ".mkv", "copy", "copy", {} },
        { ".webm", "VP9", "OPUS", {} },
        { ".mkv", "bogus", "AC3", { "video encoder \"bogus\"", "is not an encoder", "MKV (.mkv)" } },
        { ".mkv", "aac", "AC3", { "video encoder \"aac\"", "does not encode video", "MKV (.mkv)" } },
        { ".webm", "H264", "OPUS", { "video encoder \"H264\"", "WEBM (.webm) files cannot hold" } },
        { ".webm", "VP9", "AAC", { "audio encoder \"AAC\"", "WEBM (.webm) files cannot hold" } },
        { ".mka", "", "libopus", {} },
        { ".ogg", "", "x264", { "audio encoder \"x264\"", "does not encode audio", "OGG (.ogg)" } },
    };
    const FakeMediaLookup media(false, 1);
    for (const auto& c : cases) {
        TTree task = testing::PaddedWidescreenTask();
        task.OutputExt = c.ext;
        task.VideoEncoder = c.video;
        task.AudioEncoder = c.audio;
        const auto refused = EncoderRefusal(task, media);
        // A fatal check, because the loop below dereferences the optional: a missing refusal must
        // end the test before that happens.
        ASSERT_EQ(refused.has_value(), !c.refusal.empty()) << c.ext << " " << c.video << " " << c.audio;
        for (const auto& part : c.refusal)
            EXPECT_NE(refused->find(part), std::string::npos) << *refused;
    }
}

TEST(EncoderRefusal, AnAudioOutputIgnoresTheVideoBox)
{
    TTree task = testing::PaddedWidescreenTask();
    task.OutputExt = ".mka";
    // A target of 0 x 0 marks an audio output. With the fixture's 1280 x 720 into ".mkv", the same
    // "bogus" video encoder is refused in the table above.
    task.TargetWidth = task.TargetHeight = 0;
    task.VideoEncoder = "bogus";
    task.AudioEncoder = "FLAC";
    EXPECT_FALSE(EncoderRefusal(task, FakeMediaLookup(false, 1)));
}

} // namespace
} // namespace tessaly
