// Inputs that must be refused with a clear reason, without a crash or a
// hang, leaving the component ready for the next file.

#include "MediaFixtures.h"
#include "ProbeTestSupport.h"
#include "TFFDecoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <linux/capability.h>
#include <random>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessaly::engine::probe_tests {
namespace {

namespace fs = std::filesystem;

// One case of the table: prepare runs inside the test with its fresh folder, so the files are made
// when the case runs and not when the table is built.
struct BadInput {
    std::string label;
    // Prepares the input in the folder and returns the path to probe.
    std::function<std::string(const fs::path&)> prepare;
    std::string forcedFormat;
    std::string expectedError; // a part of ProbeLastError
};

// googletest calls this to show a case in its messages; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const BadInput& c, std::ostream* os)
{
    *os << c.label;
}

std::string writeFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

// The fixed seed gives the same bytes in each run, so a failure can be repeated.
std::string randomBytes(std::size_t count)
{
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xff);
    return bytes;
}

// The cut fits its case only while the index of the mp4 fixture lies in the second half of the
// file.
std::string firstHalfOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.substr(0, bytes.size() / 2);
}

constexpr const char* kSessionDescription
    = "v=0\no=- 0 0 IN IP4 127.0.0.1\ns=clip\nc=IN IP4 127.0.0.1\nt=0 0\nm=video 5004 RTP/AVP 96\n";

const std::vector<BadInput>& badInputs()
{
    static const std::vector<BadInput> cases {
        { "empty file", [](const fs::path& d) { return writeFile(d / "empty.mp4", ""); }, "", "empty.mp4: " },
        { "random bytes", [](const fs::path& d) { return writeFile(d / "noise.mp4", randomBytes(65536)); }, "",
            "noise.mp4" },
        { "mp4 cut before its index",
            [](const fs::path& d) { return writeFile(d / "cut.mp4", firstHalfOf(fixturePath("mp4"))); }, "",
            "cut.mp4: " },
        { "text named .avi",
            [](const fs::path& d) { return writeFile(d / "notes.avi", "These are notes, not a film.\nLine two.\n"); },
            "", "notes.avi: " },
        { "folder",
            [](const fs::path& d) {
                fs::create_directories(d / "sub.mp4");
                return (d / "sub.mp4").string();
            },
            "", "is a folder" },
        { "missing path", [](const fs::path& d) { return (d / "nothing-here.mp4").string(); }, "",
            "No such file or directory" },
        { "fifo that would block for ever",
            [](const fs::path& d) {
                ::mkfifo((d / "pipe.mp4").c_str(), 0600);
                // Nothing opens the pipe for writing, so a plain blocking open for reading would
                // never return.
                return (d / "pipe.mp4").string();
            },
            "", "is not a regular file" },
        { "unknown forced format", [](const fs::path&) { return fixturePath("mp4").string(); }, "nosuchformat",
            "Unknown input format: nosuchformat" },
        { "capture device", [](const fs::path&) { return std::string("/dev/video0"); }, "v4l2",
            "Input device v4l2 is not allowed" },
        { "test pattern reading a file", [](const fs::path&) { return "movie=" + fixturePath("mp4").string(); },
            "lavfi", "Filter \"movie\" is not allowed" },
        // Lists that point at a real media file next to them: the prober
        // must not follow them.
        { "playlist entry",
            [](const fs::path& d) {
                fs::copy_file(fixturePath("mp4"), d / "part.mp4");
                return writeFile(
                    d / "list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\npart.mp4\n#EXT-X-ENDLIST\n");
            },
            "", "list.m3u8: is a list of other inputs (hls)" },
        { "concat list",
            [](const fs::path& d) {
                fs::copy_file(fixturePath("mp4"), d / "part.mp4");
                return writeFile(d / "list.ffconcat", "ffconcat version 1.0\nfile 'part.mp4'\n");
            },
            "", "list.ffconcat: is a list of other inputs (concat)" },
        { "forced list format", [](const fs::path&) { return fixturePath("mp4").string(); }, "concat",
            "Input format concat is not allowed" },
        { "session description", [](const fs::path& d) { return writeFile(d / "stream.sdp", kSessionDescription); }, "",
            "stream.sdp: is a list of other inputs (sdp)" },
        // Said as what it is, not as a missing file.
        { "symbolic link loop",
            [](const fs::path& d) {
                fs::create_symlink("loop.mp4", d / "loop.mp4");
                return (d / "loop.mp4").string();
            },
            "", "loop.mp4: is a symbolic link that leads round in a loop" },
    };
    return cases;
}

class ProbeBadInput : public ::testing::TestWithParam<BadInput> {
protected:
    void SetUp() override { bindLinkedEngine(); }
};

// Checks a refusal in two steps. The failed open must leave its reason in ProbeLastError and no
// trace of an input: empty report, no video streams, no decoding. The same object must then open a
// good file, which shows that nothing of the failed attempt stays in the way.
TEST_P(ProbeBadInput, IsRefusedAndTheProbeStaysUsable)
{
    const BadInput& c = GetParam();
    const fs::path folder = testing::freshTestFolder("probe-bad-input");
    const std::string path = c.prepare(folder);
    TFFDecoder probe;
    EXPECT_FALSE(probe.ProbeOpen(path, c.forcedFormat));
    EXPECT_NE(probe.ProbeLastError().find(c.expectedError), std::string::npos) << probe.ProbeLastError();
    EXPECT_EQ(probe.ProbeReport(), "");
    EXPECT_EQ(probe.ProbeVideoCount(), 0);
    EXPECT_FALSE(probe.ProbeDecodeFrame(-1));

    ASSERT_TRUE(probe.ProbeOpen(fixturePath("mp4").string())) << probe.ProbeLastError();
    EXPECT_EQ(probe.ProbeVideoCount(), 1);
}

// Names such as case0 are used because googletest allows no spaces or punctuation in them, which
// the labels have. A case put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Inputs, ProbeBadInput, ::testing::ValuesIn(badInputs()),
    [](const ::testing::TestParamInfo<BadInput>& param) { return "case" + std::to_string(param.index); });

// What the libraries write to the standard error while the prober refuses
// lists of other inputs.
std::string StandardErrorWhileRefusingLists(const fs::path& folder)
{
    const fs::path log = folder / "stderr.txt";
    std::fflush(stderr);
    // The redirection works on the descriptor, so it catches what C libraries write as well. The
    // copy in saved is what brings the old output back at the end.
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    TFFDecoder probe;
    // EXPECT lets the function run on after a failure, so the standard error is still put back;
    // ASSERT would also not compile in a function that returns a value.
    EXPECT_FALSE(probe.ProbeOpen(
        writeFile(folder / "list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\npart.mp4\n#EXT-X-ENDLIST\n")));
    EXPECT_FALSE(probe.ProbeOpen(writeFile(folder / "list.ffconcat", "ffconcat version 1.0\nfile 'part.mp4'\n")));
    EXPECT_FALSE(probe.ProbeOpen(writeFile(folder / "stream.sdp", kSessionDescription)));
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::ifstream in(log);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ProbeBadInputLog, ListsAreRefusedWithoutTheLibrariesListingEveryFormat)
{
    bindLinkedEngine();
    const std::string written = StandardErrorWhileRefusingLists(testing::freshTestFolder("probe-list-log"));
    // Room for a short message or two per list, but not for the names of all formats.
    EXPECT_LT(written.size(), 200u) << written;
}

// Root reads any file; without these capabilities it obeys the file's
// permissions like any user.
bool dropFileAccessOverride()
{
    // Version 3 of the interface passes the sets as two 32-bit halves, hence the array of two.
    // They are read first so that the other capabilities stay as they are.
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH }) {
        // The quotient picks the half and the remainder the bit: CAP_DAC_OVERRIDE is 1, so bit 1
        // of data[0] is cleared. Leaving it in permitted would allow it to be raised again.
        data[capability / 32].effective &= ~(1u << (capability % 32));
        data[capability / 32].permitted &= ~(1u << (capability % 32));
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

TEST(ProbeBadInputPermissions, UnreadableFileIsRefused)
{
    bindLinkedEngine();
    const fs::path folder = testing::freshTestFolder("probe-unreadable");
    const fs::path file = folder / "locked.mp4";
    fs::copy_file(fixturePath("mp4"), file);
    fs::permissions(file, fs::perms::none);
    // A child process, so that giving up root's override does not last.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 when the open was refused with the exact text and the good file then
    // opened, 1 when either failed, and 2 when the override could not be given up. In the
    // threadsafe style it starts the test program again, so the setup above runs in both
    // processes.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && !dropFileAccessOverride())
                std::_Exit(2);
            TFFDecoder probe;
            const bool refused
                = !probe.ProbeOpen(file.string()) && probe.ProbeLastError() == file.string() + ": Permission denied";
            const bool usable = probe.ProbeOpen(fixturePath("mp4").string());
            std::_Exit(refused && usable ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The file's own permissions are left alone here; it is the missing search permission on its
// folder that stops the open. The message must say so rather than report a missing file.
TEST(ProbeBadInputPermissions, FileInAFolderThatMayNotBeEnteredIsNotCalledMissing)
{
    bindLinkedEngine();
    const fs::path folder = testing::freshTestFolder("probe-locked-folder");
    const fs::path file = folder / "locked" / "clip.mp4";
    fs::create_directories(file.parent_path());
    fs::copy_file(fixturePath("mp4"), file);
    fs::permissions(file.parent_path(), fs::perms::none);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && !dropFileAccessOverride())
                std::_Exit(2);
            TFFDecoder probe;
            const bool refused = !probe.ProbeOpen(file.string())
                && probe.ProbeLastError()
                    == file.string() + ": cannot be reached: permission denied on a folder of its path";
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Without this, a user other than root could not remove the folder's content later.
    // EXPECT_EXIT does not leave the test on failure, so the line is reached then too.
    fs::permissions(file.parent_path(), fs::perms::owner_all);
}

} // namespace
} // namespace tessaly::engine::probe_tests
