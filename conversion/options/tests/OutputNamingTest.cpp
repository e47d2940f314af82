/*
 * Checks how ChooseOutputFile turns a task's base name, or a name pattern from the settings, into
 * a path in the output folder that does not collide with a taken name. The tests build a TTree,
 * put files or links in a temporary folder and look at the path that comes back. What is taken
 * depends on the disk, the list of claimed names and the task's own source. Within a test the
 * order of steps matters, because a later call sees the files created before it.
 */
#include "OutputNaming.h"
#include "BuilderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaly {
namespace {

class OutputNaming : public testing::TempFolderTest {
protected:
    // Source and base name start out equal; tests that need them to differ overwrite one of them
    // afterwards.
    TTree Task(const std::string& source) const
    {
        TTree task;
        task.SourcePath = source;
        task.OutputBaseName = source;
        return task;
    }
};

TEST_F(OutputNaming, FirstFreeName)
{
    const TTree task = Task("/in/base.mkv");
    EXPECT_EQ(ChooseOutputFile(task, ".avi", settings_, {}), InFolder("base_(new).avi"));
    Touch("base_(new).avi");
    Touch("base_(new_1).avi");
    // With the plain mark and number 1 both taken, the count moves on to 2.
    EXPECT_EQ(ChooseOutputFile(task, ".avi", settings_, {}), InFolder("base_(new_2).avi"));
    // Another ending is another name.
    EXPECT_EQ(ChooseOutputFile(task, "_psp.mp4", settings_, {}), InFolder("base_(new)_psp.mp4"));
}

TEST_F(OutputNaming, FolderWithTrailingSlashAndDottedBaseName)
{
    settings_.OutputFolder += "/";
    TTree task = Task("/in/my.holiday.avi");
    // Only the last extension is dropped, so "my.holiday.avi" keeps its inner dot.
    EXPECT_EQ(ChooseOutputFile(task, ".mp4", settings_, {}), InFolder("my.holiday_(new).mp4"));
    // Only "/" separates folders: a backslash and any other byte are part
    // of the name.
    struct Case {
        const char* base;
        const char* output;
    };
    // The second base has no "/" at all, so the whole text up to the extension is the name. In the
    // third, the letter after \xfe must not be a hex digit, or the compiler would read it as part
    // of the escape.
    for (const Case& c : { Case { "/in/back\\slash.mp4", "back\\slash_(new).mp4" },
             Case { "C:\\in\\renamed.avi", "C:\\in\\renamed_(new).mp4" },
             Case { "/in/bad\xff\xfename.mp4", "bad\xff\xfename_(new).mp4" } }) {
        task.OutputBaseName = c.base;
        EXPECT_EQ(ChooseOutputFile(task, ".mp4", settings_, {}), InFolder(c.output)) << c.base;
    }
}

TEST_F(OutputNaming, NeverTheSourceItself)
{
    // A source converted again from the output folder into its own format.
    Touch("clip_(new).mp4");
    const TTree converted = Task(InFolder("clip_(new).mp4"));
    EXPECT_EQ(ChooseOutputFile(converted, ".mp4", settings_, {}), InFolder("clip_(new)_(new).mp4"));

    // Even when the disk cannot tell (the source is not there right now).
    TTree missing = Task(InFolder("clip.mp4"));
    missing.OutputBaseName = InFolder("clip_(new).mp4");
    // The first candidate would be "clip_(new)_(new).mp4", which is this source spelled with "./".
    // No such file exists, so neither a disk check nor a plain text comparison finds the clash;
    // the paths must be normalised first.
    missing.SourcePath = InFolder("./clip_(new)_(new).mp4");
    EXPECT_EQ(ChooseOutputFile(missing, ".mp4", settings_, {}), InFolder("clip_(new)_(new_1).mp4"));
}

TEST_F(OutputNaming, SkipsNamesHandedOutAndDanglingLinks)
{
    const TTree task = Task("/in/base.avi");
    // The link's target is never created. A check that follows links would report the name as
    // free, yet the link occupies it.
    std::filesystem::create_symlink(InFolder("nowhere.avi"), InFolder("base_(new).avi"));
    // This name has no file on disk; only the list marks it as taken, which pushes the result to
    // number 2.
    const std::vector<std::string> claimed { InFolder("base_(new_1).avi") };
    EXPECT_EQ(ChooseOutputFile(task, ".avi", settings_, claimed), InFolder("base_(new_2).avi"));
}

// Steps back over trailing continuation bytes to the lead byte and compares their count with what
// that lead calls for. "\xE6\x97" has one of the two it needs, so the result is false. Only the
// last character is examined.
bool EndsOnCharacter(const std::string& text)
{
    // A UTF-8 string is cut inside a character when a lead byte's
    // continuation bytes are missing at the end.
    std::size_t i = text.size();
    int continuation = 0;
    while (i > 0 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) {
        --i;
        ++continuation;
    }
    // Nothing precedes the continuation bytes: an empty text passes, a text of continuation bytes
    // alone does not.
    if (i == 0)
        return continuation == 0;
    const auto lead = static_cast<unsigned char>(text[i - 1]);
    const int expected = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    return continuation == expected;
}

TEST_F(OutputNaming, LongBaseNamesAreShortenedOnACharacter)
{
    struct Case {
        const char* label;
        std::string base;
        std::string ending;
        bool firstTaken;
    };
    std::string threeByte;
    while (threeByte.size() < 250)
        threeByte += "\xE6\x97\xA5"; // a CJK character
    // The single leading "a" puts the two-byte characters at odd offsets, so a cut at an even
    // length splits one.
    std::string twoByte = "a";
    while (twoByte.size() < 249)
        twoByte += "\xC3\xA9"; // e acute
    const Case cases[] {
        { "250 ASCII bytes", std::string(250, 'x'), ".mp4", false },
        { "three-byte characters", threeByte, ".mkv", false },
        { "two-byte characters, numbered", twoByte, "_psp.mp4", true },
        { "short name kept", "clip", ".mp4", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const TTree task = Task("/in/" + c.base + ".avi");
        const std::string mark = c.firstTaken ? "_(new_1)" : "_(new)";
        // The first result is itself shortened, so its name is taken from the call rather than
        // spelled out here. The second call must then fit the longer mark as well.
        if (c.firstTaken)
            Touch(std::filesystem::path(ChooseOutputFile(task, c.ending, settings_, {})).filename().string());
        const std::string chosen = ChooseOutputFile(task, c.ending, settings_, {});
        const std::string name = std::filesystem::path(chosen).filename().string();
        // The engine writes "<name>.part" while the task runs.
        EXPECT_LE(name.size() + 5, 255u);
        // Stops the test here because the subtraction below is unsigned and would wrap around for
        // a shorter name.
        ASSERT_GE(name.size(), mark.size() + c.ending.size());
        const std::string base = name.substr(0, name.size() - mark.size() - c.ending.size());
        EXPECT_EQ(name.substr(base.size()), mark + c.ending);
        EXPECT_EQ(c.base.rfind(base, 0), 0u) << "not a start of the source's base name";
        EXPECT_TRUE(EndsOnCharacter(base));
        // A character has at most four bytes, so cutting on a boundary wastes at most three: 255 -
        // 3 = 252. For the numbered case, 233 + 8 + 8 + 5 gives 254.
        if (c.base.size() < 100)
            EXPECT_EQ(base, c.base);
        else
            EXPECT_GE(base.size() + mark.size() + c.ending.size() + 5, 252u) << "shortened more than needed";
        Touch(name + ".part");
        EXPECT_TRUE(std::filesystem::exists(InFolder(name + ".part")));
    }
}

// A name pattern: filled per task, given the profile's extension when it
// lacks it, numbered when taken unless the settings replace; the source and
// another task's output are never the name kept.
TEST_F(OutputNaming, PatternsAndReplacing)
{
    TTree task = Task("/in/holiday.mkv");
    task.SourceWidth = 1920;
    task.SourceHeight = 1080;
    task.TargetWidth = 1280;
    task.TargetHeight = 720;
    // A field's name inside a value is written as it is.
    task.ProfileName = "Mine {date}/{name}";
    settings_.OutputNameDate = "2027-01-03";
    struct Case {
        const char* pattern;
        const char* ending;
        const char* expected;
    };
    // The third case shows that a pattern takes only the extension from the ending, without
    // "_psp". "upper.MP4" already has the extension, as case is ignored, while "other.mkv" has
    // another one and gets ".mp4" added.
    const Case cases[] = {
        { "{name}.{ext}", ".mp4", "holiday.mp4" },
        { "{name}-{width}x{height}.{ext}", ".mp4", "holiday-1280x720.mp4" },
        { "{name}", "_psp.mp4", "holiday.mp4" },
        { "upper.MP4", ".mp4", "upper.MP4" },
        { "other.mkv", ".mp4", "other.mkv.mp4" },
        { "{unknown}.{ext}", ".avi", "{unknown}.avi" },
        { "{profile} {date}", ".mp4", "Mine {date}-{name} 2027-01-03.mp4" },
    };
    for (const Case& c : cases) {
        settings_.OutputNamePattern = c.pattern;
        EXPECT_EQ(ChooseOutputFile(task, c.ending, settings_, {}), InFolder(c.expected)) << c.pattern;
    }

    settings_.OutputNamePattern = "{name}.{ext}";
    Touch("holiday.mp4");
    // A pattern's own name carries no mark, so the first alternative is already numbered 1.
    EXPECT_EQ(ChooseOutputFile(task, ".mp4", settings_, {}), InFolder("holiday_(new_1).mp4"));
    settings_.ReplaceTakenName = true;
    EXPECT_EQ(ChooseOutputFile(task, ".mp4", settings_, {}), InFolder("holiday.mp4"));
    // Replacing applies to files on disk, not to a name claimed by another task.
    EXPECT_EQ(ChooseOutputFile(task, ".mp4", settings_, { InFolder("holiday.mp4") }), InFolder("holiday_(new_1).mp4"));
    const TTree self = Task(InFolder("holiday.mp4"));
    EXPECT_EQ(ChooseOutputFile(self, ".mp4", settings_, {}), InFolder("holiday_(new_1).mp4"));

    // Without a pattern, replacing keeps the program's "_(new)" name.
    settings_.OutputNamePattern.clear();
    Touch("holiday_(new).mp4");
    EXPECT_EQ(ChooseOutputFile(task, ".mp4", settings_, {}), InFolder("holiday_(new).mp4"));
    settings_.ReplaceTakenName = false;
    // The earlier calls returned this same name, but choosing creates no file, so it is still
    // free.
    EXPECT_EQ(ChooseOutputFile(task, ".mp4", settings_, {}), InFolder("holiday_(new_1).mp4"));
}

} // namespace
} // namespace tessaly
