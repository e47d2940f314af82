// What tessaly-convert says about sources it cannot use: the real cause,
// with the file named once, and nothing of the libraries' own chatter.

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Standard error of tessaly-convert run in the folder with the arguments.
std::string ErrorsOf(const fs::path& folder, const std::string& arguments)
{
    const fs::path program = fs::path(std::getenv("TESSALY_PROGRAM_DIR")) / "tessaly-convert";
    const fs::path log = folder / "stderr.txt";
    // Running inside the folder lets the tests give sources by bare name, so the name is not
    // preceded by the folder's path in the command. Standard output is dropped and only standard
    // error is read back.
    const std::string command = "cd '" + folder.string() + "' && '" + program.string() + "' " + arguments
        + " >/dev/null 2>'" + log.string() + "'";
    // Every caller passes a source that must be refused, so exit status 0 is a failure here.
    EXPECT_NE(std::system(command.c_str()), 0) << arguments;
    std::ifstream in(log);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // Moves on by one character after a match, so overlapping matches count as well: "aa" occurs
    // twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(Messages, UnusableSourcesAreNamedOnceWithTheirCause)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-messages");
    // The target is relative to the link's own folder, so the link points at itself and never
    // reaches a file.
    fs::create_symlink("loop.avi", folder / "loop.avi");
    // part.mp4 is never created. The message must still blame the list itself and not the missing
    // part.
    std::ofstream(folder / "list.m3u8") << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\npart.mp4\n#EXT-X-ENDLIST\n";
    std::ofstream(folder / "list.ffconcat") << "ffconcat version 1.0\nfile 'part.mp4'\n";
    std::ofstream(folder / "stream.sdp") << "v=0\no=- 0 0 IN IP4 127.0.0.1\ns=clip\nc=IN IP4 127.0.0.1\nt=0 0\n"
                                            "m=video 5004 RTP/AVP 96\n";
    struct Case {
        const char* file;
        const char* cause;
    };
    // The word in brackets tells which kind of list was recognised. missing.avi is deliberately
    // not created.
    const Case cases[] = {
        { "loop.avi", "symbolic link that leads round in a loop" },
        { "list.m3u8", "list of other inputs (hls)" },
        { "list.ffconcat", "list of other inputs (concat)" },
        { "stream.sdp", "list of other inputs (sdp)" },
        { "missing.avi", "No such file or directory" },
    };
    for (const Case& c : cases) {
        // Converting and asking for information must give the same cause for the same source.
        for (const std::string action : { "--profile 0 ", "--info " }) {
            const std::string errors = ErrorsOf(folder, action + c.file);
            SCOPED_TRACE(action + c.file + ":\n" + errors);
            EXPECT_NE(errors.find(c.cause), std::string::npos);
            // Exactly one mention: none would leave the user guessing, and two would mean that the
            // name was added to a message already containing it.
            EXPECT_EQ(CountOf(errors, c.file), 1u);
            // One line, not the libraries' list of every format.
            EXPECT_EQ(CountOf(errors, "\n"), 1u);
        }
    }
}

TEST(Messages, SourceNamedLikeAnOptionGetsAHint)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-dash-source");
    const std::string errors = ErrorsOf(folder, "--profile 0 -x.avi");
    EXPECT_NE(errors.find("-- -x.avi"), std::string::npos) << errors;
    // "needs a value" would show that -x.avi had been taken for an option waiting for its
    // argument.
    EXPECT_EQ(errors.find("needs a value"), std::string::npos) << errors;
}

} // namespace
