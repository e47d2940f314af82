// tessaly-convert as a process, against the conventions of command-line
// converters: the version, where outputs go and what they are named, what
// happens to a file in the way, and JSON that parses.

#include "MediaFixtures.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// tessaly-convert in the folder, standard output and error into files (a
// pipe, not a terminal).
Outcome Convert(const fs::path& folder, const std::vector<std::string>& arguments)
{
    const fs::path program = fs::path(std::getenv("TESSALY_PROGRAM_DIR")) / "tessaly-convert";
    std::string command = "cd " + Quoted(folder.string()) + " && " + Quoted(program.string());
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    command += " >" + Quoted((folder / "stdout.txt").string()) + " 2>" + Quoted((folder / "stderr.txt").string());
    Outcome run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(folder / "stdout.txt");
    run.err = ReadAll(folder / "stderr.txt");
    fs::remove(folder / "stdout.txt");
    fs::remove(folder / "stderr.txt");
    return run;
}

class Conventions : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = tessaly::testing::freshTestFolder(
            std::string("cli-conventions-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        auto spec = tessaly::testing::standardFixture("mp4");
        spec.durationSeconds = 0.5;
        std::string error;
        ASSERT_TRUE(tessaly::testing::writeFixture(spec, folder / "clip.mp4", error)) << error;
    }

    std::vector<std::string> Files(const fs::path& where) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(where))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(Conventions, VersionHelpAndBadArguments)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        { { "--version" }, 0, "tessaly-convert (HD Tessaly Pro) 5.0\n", "" },
        { { "-V" }, 0, "tessaly-convert (HD Tessaly Pro) 5.0\n", "" },
        { { "--help" }, 0, "values: Auto, Pal, Ntsc", "" },
        { { "--wobble" }, 2, "", "unknown option --wobble" },
        { { "--profile=0", "--aspect=5:4", "clip.mp4" }, 2, "", "(Auto, 4:3, 16:9, 37:20, 47:20)" },
        { { "--profile=9999", "clip.mp4" }, 1, "", "No profile \"9999\"" },
        { { "--list-values", "--norm" }, 0, "Auto\nPal\nNtsc\n", "" },
        { { "--list-values=--audio-bitrate", "-p1" }, 0, "kbps\n", "" },
        { { "--list-values", "--audio-bitrate" }, 2, "", "--profile NAME" },
    };
    for (const Case& c : cases) {
        const Outcome run = Convert(folder, c.arguments);
        SCOPED_TRACE(c.arguments.front() + "\n" + run.out + run.err);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.out.find(c.out), std::string::npos);
        EXPECT_NE(run.err.find(c.err), std::string::npos);
    }
    // A mistake gets one line and a pointer to the help, not the whole usage.
    const Outcome wrong = Convert(folder, { "--wobble" });
    EXPECT_EQ(std::count(wrong.err.begin(), wrong.err.end(), '\n'), 2) << wrong.err;
}

// -o as a folder (made when missing) or, for one source, a file; the name
// pattern; the short forms.
TEST_F(Conventions, WhereOutputsGo)
{
    struct Case {
        std::vector<std::string> arguments;
        fs::path expected;
    };
    const Case cases[] = {
        { { "-p0", "-o", "made/deeper", "clip.mp4" }, "made/deeper/clip_(new).mp4" },
        { { "-p0", "-onamed/", "clip.mp4" }, "named/clip_(new).mp4" },
        { { "--profile=0", "--output=file/out.mp4", "clip.mp4" }, "file/out.mp4" },
        { { "-p0", "-o", "lower.MP4", "clip.mp4" }, "lower.MP4" },
        { { "-p0", "-o", "given.mkv", "clip.mp4" }, "given.mkv.mp4" },
        { { "-p0", "-o", "pattern", "--name-pattern", "{name}-{width}x{height}.{ext}", "clip.mp4" },
            "pattern/clip-320x240.mp4" },
        { { "-p0", "-o", "noext", "--name-pattern", "{profile}", "clip.mp4" }, "noext/MP4 Video (H.264).mp4" },
    };
    for (const Case& c : cases) {
        const Outcome run = Convert(folder, c.arguments);
        SCOPED_TRACE(c.expected.string() + "\n" + run.out + run.err);
        EXPECT_EQ(run.status, 0);
        EXPECT_GT(fs::file_size(folder / c.expected), 0u);
    }
    // A file name is for one source; a name ending in "/" is always a folder.
    const Outcome two = Convert(folder, { "-p0", "-o", "both.mp4", "clip.mp4", "clip.mp4" });
    EXPECT_EQ(two.status, 2);
    EXPECT_NE(two.err.find("--output both.mp4 names a file, and 2 sources are given"), std::string::npos) << two.err;
    EXPECT_FALSE(fs::exists(folder / "both.mp4"));
    EXPECT_EQ(Convert(folder, { "-p0", "-o", "dotted.d/", "clip.mp4", "clip.mp4" }).status, 0);
    EXPECT_EQ(Files(folder / "dotted.d"), (std::vector<std::string> { "clip_(new).mp4", "clip_(new_1).mp4" }));
    // A folder that cannot be made is named with the cause.
    std::ofstream(folder / "plain") << "a file, not a folder";
    const Outcome blocked = Convert(folder, { "-p0", "-o", "plain/sub", "clip.mp4" });
    EXPECT_EQ(blocked.status, 1);
    EXPECT_NE(blocked.err.find("The output folder plain/sub cannot be created"), std::string::npos) << blocked.err;
}

// A file in the way of the output: a new name (the default), replaced, or
// the source left alone.
TEST_F(Conventions, AFileInTheWay)
{
    const std::string old = "an older file";
    struct Case {
        const char* mode; // "" the default
        int status;
        std::vector<std::string> files; // in out/ afterwards
        bool oldKept;
    };
    const Case cases[] = {
        { "", 0, { "clip.mp4", "clip_(new_1).mp4" }, true },
        { "--overwrite", 0, { "clip.mp4" }, false },
        { "--no-overwrite", 1, { "clip.mp4" }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        fs::remove_all(folder / "out");
        fs::create_directories(folder / "out");
        std::ofstream(folder / "out" / "clip.mp4") << old;
        std::vector<std::string> arguments { "-p0", "-o", "out", "--name-pattern", "{name}.{ext}" };
        if (*c.mode)
            arguments.push_back(c.mode);
        arguments.push_back("clip.mp4");
        const Outcome run = Convert(folder, arguments);
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        EXPECT_EQ(Files(folder / "out"), c.files);
        EXPECT_EQ(ReadAll(folder / "out" / "clip.mp4") == old, c.oldKept);
        if (c.status != 0) {
            EXPECT_NE(run.err.find("out/clip.mp4: exists; not overwritten"), std::string::npos) << run.err;
        }
    }
    // The source is never the one replaced.
    const Outcome self = Convert(folder, { "-p0", "-o", "clip.mp4", "--overwrite", "clip.mp4" });
    EXPECT_EQ(self.status, 0) << self.err;
    EXPECT_TRUE(fs::exists(folder / "clip_(new_1).mp4"));
    EXPECT_GT(fs::file_size(folder / "clip.mp4"), 1000u);
}

// Listings and progress as JSON parse, one object per progress event.
TEST_F(Conventions, JsonParses)
{
    const Outcome profiles = Convert(folder, { "--list-profiles", "--json" });
    ASSERT_EQ(profiles.status, 0) << profiles.err;
    const auto list = nlohmann::json::parse(profiles.out);
    ASSERT_TRUE(list.is_array());
    ASSERT_GE(list.size(), 100u);
    EXPECT_EQ(list[0]["index"], 0);
    EXPECT_EQ(list[0]["container"], "mp4");
    for (const char* key : { "category", "name", "video_codec", "audio_codec", "width", "height" })
        EXPECT_TRUE(list[0].contains(key)) << key;

    const Outcome info = Convert(folder, { "--info", "--json", "clip.mp4" });
    ASSERT_EQ(info.status, 0) << info.err;
    const auto facts = nlohmann::json::parse(info.out);
    EXPECT_EQ(facts["streams"].size(), 2u);

    const Outcome progress = Convert(folder, { "-p0", "--progress", "json", "clip.mp4" });
    ASSERT_EQ(progress.status, 0) << progress.err;
    std::istringstream lines(progress.out);
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);)
        events.push_back(nlohmann::json::parse(line)["event"]);
    ASSERT_GE(events.size(), 3u) << progress.out;
    EXPECT_EQ(events.front(), "progress");
    EXPECT_EQ(events[events.size() - 2], "done");
    EXPECT_EQ(events.back(), "summary");
    EXPECT_EQ(nlohmann::json::parse(progress.out.substr(progress.out.rfind('{')))["done"], 1);

    // In a pipe, lines for a log and a summary.
    const Outcome piped = Convert(folder, { "-p0", "clip.mp4" });
    EXPECT_NE(piped.out.find("clip_(new_1).mp4 done\n"), std::string::npos) << piped.out;
    EXPECT_NE(piped.out.find("summary: 1 done, 0 failed, "), std::string::npos) << piped.out;
}

// An encoder the engine lacks, or one the container cannot hold, is refused
// before anything is written, naming the encoder and the container; a
// wrong choice never turns into another encoder.
TEST_F(Conventions, AnUnusableEncoderIsRefusedWithNothingWritten)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    const Case cases[] = {
        { { "-p", "MKV Video (H.264)", "--video-encoder", "bogus" }, "video encoder \"bogus\"" },
        { { "-p", "MKV Video (H.264)", "--video-encoder", "aac" }, "does not encode video" },
        { { "-p", "WebM Video (VP8)", "--video-encoder", "libx264" }, "WEBM (.webm) files cannot hold" },
        { { "-p", "MP4 Video (H.264)", "--audio-encoder", "wmav2" }, "MP4 (.mp4) files cannot hold" },
    };
    for (const Case& c : cases) {
        for (const bool dryRun : { false, true }) {
            std::vector<std::string> arguments = c.arguments;
            arguments.insert(arguments.end(), { "-o", "made/", "clip.mp4" });
            if (dryRun)
                arguments.push_back("--dry-run");
            const Outcome run = Convert(folder, arguments);
            SCOPED_TRACE(c.arguments[1] + " " + c.arguments[3] + "\n" + run.out + run.err);
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.err.find(c.err), std::string::npos);
            EXPECT_EQ(Files(folder), std::vector<std::string> { "clip.mp4" });
        }
    }
    // The chosen encoder is the one written, in Matroska too.
    const Outcome kept
        = Convert(folder, { "-p", "MKV Video (H.264)", "--video-encoder", "MPEG4", "clip.mp4", "--dry-run" });
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_NE(kept.out.find("-c:v mpeg4"), std::string::npos) << kept.out;
}

} // namespace
