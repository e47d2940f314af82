// tessaly-convert --info --json: the JSON parses with Python's json module
// and tells what the text report tells about the same file.

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Drives the converter through the shell, so each path passes through Quoted before it is joined
// into a command. Quoted wraps the path in single quotes and writes an inner one as '\'', turning
// it's into 'it'\''s'. The first test writes a clip per case, saves the JSON and the text report
// to files and leaves the comparison to a Python script. The second searches the JSON text itself
// for the expected fields. Both need TESSALY_PROGRAM_DIR in the environment.
std::string Quoted(const fs::path& path)
{
    std::string quoted = "'";
    for (const char c : path.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Reads through stream buffer iterators, which keep whitespace and line breaks. A file that cannot
// be opened gives an empty string.
std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(InfoJson, ParsesAndAgreesWithTheTextReport)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-info-json");
    const fs::path program = fs::path(std::getenv("TESSALY_PROGRAM_DIR")) / "tessaly-convert";
    tessaly::testing::FixtureSpec languages = tessaly::testing::standardFixture("mkv");
    // The mkv fixture must bring at least two audio tracks for these two lines to be valid.
    languages.audio[0].language = "eng";
    languages.audio[1].language = "fra";
    // The quote, the backslash and the tab all have to be escaped inside a JSON string.
    languages.title = "Quote \" backslash \\ tab\t end";
    struct Case {
        tessaly::testing::FixtureSpec spec;
        std::string fileName;
    };
    const Case cases[] = {
        { tessaly::testing::standardFixture("mp4"), "plain.mp4" },
        { languages, "two \"audio\" tracks \xc3\xa9t\xc3\xa9.mkv" },
        // Not UTF-8: a name written under a Latin-1 locale.
        { tessaly::testing::standardFixture("wav"), "sound \xe9t\xe9.wav" },
        { tessaly::testing::standardFixture("video-only"), "video only.mp4" },
        { tessaly::testing::trackFixture("two-languages"), "subtitles and chapters.mkv" },
        { tessaly::testing::trackFixture("mov-text"), "mov text.mp4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const fs::path source = folder / c.fileName;
        std::string error;
        ASSERT_TRUE(tessaly::testing::writeFixture(c.spec, source, error)) << error;
        // Both files are reused by each case, as the shell's > empties them before writing.
        const fs::path json = folder / "facts.json";
        const fs::path report = folder / "report.txt";
        // The result is 0 only if the shell started and the converter exited with 0.
        ASSERT_EQ(
            std::system((Quoted(program) + " --info --json -- " + Quoted(source) + " >" + Quoted(json)).c_str()), 0);
        ASSERT_EQ(std::system((Quoted(program) + " --info -- " + Quoted(source) + " >" + Quoted(report)).c_str()), 0);
        const fs::path log = folder / "check.txt";
        // INFO_JSON_CHECK is the script's path, set at compile time. Its errors go to the log as
        // well, so a Python traceback shows up in the failure message.
        const int checked = std::system(("python3 " + Quoted(INFO_JSON_CHECK) + " " + Quoted(json) + " "
            + Quoted(report) + " >" + Quoted(log) + " 2>&1")
                                            .c_str());
        EXPECT_EQ(checked, 0) << ReadAll(log) << "\n" << ReadAll(json) << "\n" << ReadAll(report);
    }
    // A failed ASSERT returns before this line and so leaves the files in place for a look.
    fs::remove_all(folder);
}

// A phone's turned clip: the JSON says how players show it.
TEST(InfoJson, TellsTheTurnAndTheShownSize)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-info-json-turn");
    const fs::path program = fs::path(std::getenv("TESSALY_PROGRAM_DIR")) / "tessaly-convert";
    const auto& fixtures = tessaly::testing::realWorldFixtures();
    // Looked up by name, so the order of the fixtures does not matter.
    const auto phone
        = std::find_if(fixtures.begin(), fixtures.end(), [](const auto& spec) { return spec.name == "phone"; });
    ASSERT_NE(phone, fixtures.end());
    const fs::path source = folder / "phone.mp4";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(*phone, source, error)) << error;
    const fs::path json = folder / "facts.json";
    ASSERT_EQ(std::system((Quoted(program) + " --info --json -- " + Quoted(source) + " >" + Quoted(json)).c_str()), 0);
    const std::string text = ReadAll(json);
    // The search is for exact text, so the order of the keys and the lack of spaces count too.
    EXPECT_NE(text.find("\"width\":1280,\"height\":720"), std::string::npos) << text;
    // A quarter turn swaps the sides: 1280 by 720 is shown as 720 by 1280.
    EXPECT_NE(text.find("\"rotation\":90,\"display_width\":720,\"display_height\":1280"), std::string::npos) << text;
    fs::remove_all(folder);
}

} // namespace
