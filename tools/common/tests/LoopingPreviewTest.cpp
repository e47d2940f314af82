// The editing windows' preview source over real files: what opens, the first
// picture at the source's size, and the loop back to the start.

#include "LoopingPreview.h"

#include "MediaFixtures.h"
#include "tessaly/engine/EngineApi.h"

#include <gtest/gtest.h>

namespace tessaly::tools {
namespace {

namespace fs = std::filesystem;

// The tests share one folder and one bound engine, set up once for the suite. Fixture files
// written by one test stay there until the suite ends, so each needs its own name.
class LoopingPreviewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The tests never call LoadEngine on a preview, so the engine must be bound here before
        // the first Open.
        engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
        folder = new fs::path(testing::freshTestFolder("looping_preview"));
    }
    static void TearDownTestSuite()
    {
        fs::remove_all(*folder);
        delete folder;
    }

    // The file is named after the spec, so a second spec with the same name and extension goes to
    // the same path. A failed write is recorded but the path is still returned: a fatal ASSERT
    // cannot be used in a function that returns a value.
    static fs::path Write(const testing::FixtureSpec& spec)
    {
        const fs::path file = *folder / (spec.name + spec.extension);
        std::string error;
        EXPECT_TRUE(testing::writeFixture(spec, file, error)) << error;
        return file;
    }

    static fs::path* folder;
};

fs::path* LoopingPreviewTest::folder = nullptr;

TEST_F(LoopingPreviewTest, OpensOnlyWhatHasPictures)
{
    const fs::path video = Write({ "video", "avi", ".avi", "mpeg4", 176, 144, 25, {}, 0.4 });
    const fs::path sound = Write(testing::standardFixture("wav"));
    struct Case {
        fs::path file;
        PreviewOpening opening;
    } cases[] = {
        { video, PreviewOpening::Opened },
        { sound, PreviewOpening::NoVideo },
        { *folder / "missing.avi", PreviewOpening::NoVideo },
    };
    for (const Case& c : cases) {
        // A fresh preview for each case keeps a source opened earlier from influencing the next
        // result.
        LoopingPreview preview;
        engine::Bitmap24 first;
        EXPECT_EQ(preview.Open(c.file.string(), first), c.opening) << c.file;
        if (c.opening == PreviewOpening::Opened) {
            EXPECT_EQ(first.width(), 176);
            EXPECT_EQ(first.height(), 144);
        }
    }
}

TEST_F(LoopingPreviewTest, PlaysRoundAndRoundOnePicturePerCall)
{
    // Ten pictures; thirty calls go round three times.
    const fs::path video = Write({ "ten", "avi", ".avi", "mpeg4", 160, 120, 25, {}, 0.4 });
    LoopingPreview preview;
    engine::Bitmap24 picture;
    ASSERT_EQ(preview.Open(video.string(), picture), PreviewOpening::Opened);
    for (int call = 0; call < 30; ++call) {
        // Emptied before each call, so the width check proves that this call delivered a picture
        // and not that the last one was left over.
        picture = {};
        ASSERT_TRUE(preview.Next(picture)) << call;
        EXPECT_EQ(picture.width(), 160) << call;
    }
    // Closing ends the loop: Next then reports failure instead of starting the source again.
    preview.Close();
    EXPECT_FALSE(preview.Next(picture));
}

} // namespace
} // namespace tessaly::tools
