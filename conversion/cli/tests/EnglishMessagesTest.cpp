// The converter speaks English whatever language the user's session asks
// the windows to speak: its refusals and the engine's failures come out as
// the English texts, with the file names and the system's own words.

#include "ConverterRun.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The session's language for the converters started while it lives.
class GermanSession {
public:
    GermanSession()
        : locale_(std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "")
    {
        ::setenv("LANGUAGE", "de", 1);
        ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    }
    ~GermanSession()
    {
        ::unsetenv("LANGUAGE");
        ::setenv("LC_ALL", locale_.c_str(), 1);
    }
    GermanSession(const GermanSession&) = delete;
    GermanSession& operator=(const GermanSession&) = delete;

private:
    std::string locale_;
};

TEST(EnglishMessages, UnderAGermanSessionRefusalsAndFailuresStayEnglish)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-english-messages");
    auto spec = tessaly::testing::standardFixture("mp4");
    spec.durationSeconds = 2.0;
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, folder / "clip.mp4", error)) << error;
    const GermanSession german;

    const auto small = tessaly::testing::Convert(folder, "-p 0 --target-size 0.01MB clip.mp4");
    EXPECT_EQ(small.status, 2);
    EXPECT_NE(small.err.find("clip.mp4: The size "), std::string::npos) << small.err;
    EXPECT_NE(small.err.find(" is too small for 0:00:02 of video: the smallest sensible size is "), std::string::npos)
        << small.err;

    // A name longer than the file system takes fails when the engine
    // creates the output.
    const std::string target = (folder / (std::string(300, 'n') + ".mp4")).string();
    const auto failed = tessaly::testing::Convert(folder, "-p 0 -o '" + target + "' clip.mp4");
    EXPECT_NE(failed.status, 0);
    EXPECT_NE(failed.err.find("Cannot create " + target + ": File name too long"), std::string::npos) << failed.err;
}

} // namespace
