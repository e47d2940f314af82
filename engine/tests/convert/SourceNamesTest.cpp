// A source is opened by its name as the file system holds it: any byte
// but "/" is part of the name, and a name that looks like a pattern of a
// numbered picture sequence is still the one file.

#include "ConvertTestSupport.h"
#include "EngineLibrary.h"
#include "MediaFixtures.h"
#include "Snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessaly::engine::convert_tests {
namespace {

namespace fs = std::filesystem;

TEST(SourceNames, AnyNameTheFileSystemHoldsConverts)
{
    const fs::path folder = tessaly::testing::freshTestFolder("source-names");
    std::string error;
    const fs::path picture = folder / "written.bmp";
    Bitmap24 still(64, 48);
    for (int y = 0; y < still.height(); ++y)
        std::fill(still.pictureRow(y), still.pictureRow(y) + still.width() * 3, static_cast<std::uint8_t>(y * 5));
    EngineLibrary::instance().bindLinked(TessalyEngineApi());
    ASSERT_TRUE(SaveSnapshot(still, picture.string(), error)) << error;
    const fs::path clip = aviSource(64, 48, 0.5);
    ASSERT_FALSE(clip.empty());
    struct Case {
        const char* name;
        fs::path from;
    };
    const Case cases[] {
        { "pat%d.bmp", picture },
        { "a*[1].bmp", picture },
        { "bad\xff\xfename.avi", clip },
        { "back\\slash.avi", clip },
        { "colon:file.avi", clip },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path source = folder / c.name;
        fs::copy_file(c.from, source);
        const std::string stem = fs::path(c.name).stem().string();
        const fs::path target = folder / (stem + "_(new).mkv");
        const TTerminateInfo info = convertOne(source.string(), "", target.string(), " -c:v mpeg4");
        EXPECT_TRUE(info.RanToEnd && !info.Failed) << info.FailureText;
        EXPECT_EQ(info.OutputFile, target.string());
        const ProbedFile output = probeFile(target);
        EXPECT_TRUE(output.hasVideo);
        EXPECT_GE(output.video.frames, 1);
    }
}

} // namespace
} // namespace tessaly::engine::convert_tests
