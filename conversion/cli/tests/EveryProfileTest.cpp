// Every shipped profile converts a short generated clip through the
// tessaly-convert program in the program folder, and the engine's probe
// reads the output back with the profile's container, picture size and
// rates. Two conversions run at a time, each its own process, as a user's
// script would run them.

#include "MediaFixtures.h"
#include "ProfileCatalog.h"
#include "TFFDecoder.h"
#include "tessaly/common/AssetPaths.h"
#include "tessaly/common/TextCase.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// The test starts one converter process per catalog entry, passing the entry's index as the
// profile argument and naming the output folder and the log after it. A map from process id to
// index lets the children be reaped in whatever order they end, while their results are stored by
// index. Once the last child has ended, a second loop opens the outputs one after another with a
// single probe. It compares them with the profile, or with the fixed device rates where the
// extension has an entry.
extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path programDir()
{
    // TESSALY_PROGRAM_DIR must be set in the environment, because the getenv result goes straight
    // into the path.
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

// Starts tessaly-convert with its output and messages in log.
pid_t StartConvert(const std::vector<std::string>& arguments, const fs::path& log)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they were added, so descriptor 1 already points at the log when
    // it is copied to 2. Both streams then share one file offset and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const std::string program = (programDir() / "tessaly-convert").string();
    std::vector<char*> argv { const_cast<char*>(program.c_str()) };
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawn finds the end of the argument list by this null pointer. The other pointers
    // borrow from program and arguments, which both outlive the call.
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno, so 0 means that pid is valid.
    return error == 0 ? pid : -1;
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The one file the run wrote into its folder.
fs::path OutputIn(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != "log.txt")
            return entry.path();
    // An empty path tells the caller that the run left no output.
    return {};
}

// The container the probe names for the extension of the written file (the
// builder names some outputs by their target, "_psp.mp4", "_rv10.rm").
std::string ExpectedFormatWord(const std::string& extension)
{
    static const std::map<std::string, std::string> kFormats = {
        { "mp4", "mov" },
        { "m4v", "mov" },
        { "mov", "mov" },
        { "3gp", "mov" },
        { "3g2", "mov" },
        { "psp", "mov" },
        { "m4a", "mov" },
        { "avi", "avi" },
        { "mkv", "matroska" },
        { "webm", "matroska" },
        { "flv", "flv" },
        { "wmv", "asf" },
        { "asf", "asf" },
        { "wma", "asf" },
        { "mp3", "mp3" },
        { "wav", "wav" },
        { "ogg", "ogg" },
        { "ogv", "ogg" },
        { "opus", "ogg" },
        { "mpg", "mpeg" },
        { "mpeg", "mpeg" },
        { "vob", "mpeg" },
        { "dvd", "mpeg" },
        { "vcd", "mpeg" },
        { "svcd", "mpeg" },
        { "ts", "mpegts" },
        { "m2ts", "mpegts" },
        { "aac", "aac" },
        { "ac3", "ac3" },
        { "flac", "flac" },
        { "mka", "matroska" },
        { "swf", "swf" },
        { "dv", "dv" },
        { "amr", "amr" },
        { "au", "au" },
        { "aiff", "aiff" },
        { "mmf", "mmf" },
        { "rm", "rm" },
        { "gif", "gif" },
    };
    // Without a dot, find gives npos, and adding 1 wraps it to 0, so the whole string becomes the
    // key. With one, ".MP4" becomes "mp4".
    const std::string key = tessaly::AsciiLower(extension.substr(extension.find('.') + 1));
    const auto found = kFormats.find(key);
    // An extension missing from the table is expected to appear in the report under its own name.
    return found == kFormats.end() ? key : found->second;
}

// The report's "Format Name:" line.
std::string FormatNames(const std::string& report)
{
    const std::size_t at = report.find("Format Name: ");
    // The label is 13 characters long, so the value starts at that offset and runs to the end of
    // its line. If no newline follows, the count is huge and substr stops at the end of the
    // report. A missing label gives an empty string, in which no format word is found.
    return at == std::string::npos ? std::string() : report.substr(at + 13, report.find('\n', at) - at - 13);
}

// Targets whose rates the option builder fixes whatever the profile says.
struct DeviceRates {
    // Compared with the profile's Extension as it stands, so the leading dot belongs to it.
    const char* extension;
    double frameRate;
    std::int64_t sampleRate;
};
constexpr DeviceRates kDeviceRates[] = {
    { ".psp", 15000.0 / 1001.0, 24000 },
};

const DeviceRates* DeviceRatesOf(const std::string& extension)
{
    for (const DeviceRates& rates : kDeviceRates)
        if (extension == rates.extension)
            return &rates;
    // Null means that the profile's own rates apply.
    return nullptr;
}

TEST(EveryProfile, ConvertsThroughTheCommandLineConverter)
{
    // The index given to -p is a position in this list, so the catalog must come from the same
    // folder as the program that is run.
    const auto catalog = tessaly::profiles::LoadCatalog(programDir() / std::string(tessaly::assets::kCatalogFile));
    ASSERT_TRUE(catalog.ok()) << catalog.error.describe();
    tessaly::engine::TFFDecoder probe;
    ASSERT_TRUE(probe.LoadEngine(programDir() / "LibAV")) << probe.LastLoadError();

    const fs::path folder = tessaly::testing::freshTestFolder("every-profile");
    auto videoSpec = tessaly::testing::standardFixture("avi");
    videoSpec.width = 176;
    videoSpec.height = 144;
    const fs::path videoSource = folder / "clip.avi";
    const fs::path audioSource = folder / "tone.mp3";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(videoSpec, videoSource, error)) << error;
    ASSERT_TRUE(tessaly::testing::writeFixture(tessaly::testing::standardFixture("mp3"), audioSource, error)) << error;

    // Two conversions at a time, in catalog order.
    const std::size_t count = catalog.profiles.size();
    std::map<pid_t, std::size_t> running;
    // A status of -1 stands until the child has been reaped.
    std::vector<int> status(count, -1);
    auto reapOne = [&] {
        int waitStatus = 0;
        // Waits for whichever child ends first. A process id that is not in the map is ignored.
        const pid_t pid = waitpid(-1, &waitStatus, 0);
        if (pid > 0 && running.count(pid)) {
            // A child ended by a signal has no exit status, so it is recorded as 128, which the
            // check below treats as a failure.
            status[running[pid]] = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128;
            running.erase(pid);
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        const fs::path out = folder / std::to_string(i);
        fs::create_directories(out);
        const TFormat& profile = catalog.profiles[i];
        // A width of 0 marks a profile without picture, which gets the sound clip. A negative
        // width still gets the video clip.
        const fs::path& source = profile.Width == 0 ? audioSource : videoSource;
        // The log lies beside the numbered folder, not in it, so that the folder holds just what
        // the converter wrote.
        const pid_t pid = StartConvert(
            { "-p", std::to_string(i), "-o", out.string(), source.string() }, folder / (std::to_string(i) + ".log"));
        ASSERT_GT(pid, 0);
        running[pid] = i;
        // With two running, wait for one to end before starting the next: profile 2 starts when
        // either 0 or 1 is done.
        while (running.size() >= 2)
            reapOne();
    }
    while (!running.empty())
        reapOne();

    for (std::size_t i = 0; i < count; ++i) {
        const TFormat& profile = catalog.profiles[i];
        const std::string label = std::to_string(i) + " " + profile.Name;
        if (status[i] != 0) {
            // A failed conversion is reported with its log and skipped, so the remaining profiles
            // are still checked.
            ADD_FAILURE() << label << ": exit " << status[i] << "\n" << ReadText(folder / (std::to_string(i) + ".log"));
            continue;
        }
        const fs::path output = OutputIn(folder / std::to_string(i));
        ASSERT_FALSE(output.empty()) << label;
        ASSERT_TRUE(probe.ProbeOpen(output.string())) << label << ": " << probe.ProbeLastError();
        const std::string report = probe.ProbeReport();
        EXPECT_NE(FormatNames(report).find(ExpectedFormatWord(output.extension().string())), std::string::npos)
            << label << " (" << output.filename() << ")\n"
            << report;
        // Picture must be present exactly when the width is not 0, so a sound profile that gains a
        // video stream fails too.
        EXPECT_EQ(probe.ProbeVideoCount() > 0, profile.Width != 0) << label;
        const DeviceRates* device = DeviceRatesOf(profile.Extension);
        // A negative width names no size to compare with, so such profiles skip both the size and
        // the frame rate checks.
        if (profile.Width > 0 && probe.ProbeVideoCount() > 0) {
            const auto video = probe.ProbeVideoInfo();
            EXPECT_EQ(video.width, profile.Width) << label;
            EXPECT_EQ(video.height, profile.Height) << label;
            const double frameRate = device ? device->frameRate : profile.Frame_Rate;
            if (frameRate > 0 && video.frameRateDen > 0) {
                // One percent of tolerance lets 30000/1001 pass for 30, a difference of about 0.03
                // where 0.3 is allowed.
                EXPECT_NEAR(static_cast<double>(video.frameRateNum) / video.frameRateDen, frameRate, frameRate * 0.01)
                    << label;
            }
        }
        const std::int64_t sampleRate = device ? device->sampleRate : profile.Sample_Rate;
        if (sampleRate > 0 && probe.ProbeAudioCount() > 0) {
            EXPECT_EQ(probe.ProbeAudioInfo().sampleRate, sampleRate) << label;
        }
        // The same probe object opens the next output, so this one is closed first.
        probe.ProbeClose();
    }
}

} // namespace
