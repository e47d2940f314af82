// tessaly-convert looks at the output folder before it queues anything, as
// the windows do: a folder it cannot write, or whose limits the outputs
// would pass, is named with the system's reason and nothing is written.

#include "ConvertCommand.h"
#include "FolderLimits.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace tessaly;

// Calls the converter's own parse and run functions inside the test process, once per kind of
// limit. Each case puts a limit in place, runs the request and lifts the limit again before
// anything is checked. The exit status, the message and the still empty folder together show that
// the batch stopped before it wrote output.
TEST(OutputFolderCli, AFolderThatCannotTakeTheOutputsStopsTheBatchFirst)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-output-folder");
    const fs::path built = std::getenv("TESSALY_PROGRAM_DIR");
    // The links let the test folder stand in for the program folder in the RunRequest call below.
    fs::create_symlink(built / "format.dat", folder / "format.dat");
    fs::create_directory_symlink(built / "LibAV", folder / "LibAV");
    auto spec = tessaly::testing::standardFixture("mp4");
    spec.durationSeconds = 0.5;
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, folder / "clip.mp4", error)) << error;
    const fs::path out = folder / "out";
    fs::create_directories(out);

    struct Case {
        const char* name;
        // A shared_ptr to void can hold either kind of limit and still runs the right destructor.
        std::function<std::shared_ptr<void>()> limit;
        const char* reason;
    };
    const Case cases[] = {
        { "read-only", [&out] { return std::make_shared<tessaly::testing::ReadOnlyFolder>(out); },
            ": Permission denied" },
        { "file-size limit", [] { return std::make_shared<tessaly::testing::FileSizeLimit>(1000); },
            ": File too large" },
    };
    for (const Case& c : cases) {
        // The folder is passed with a trailing slash, yet the message is expected to name it
        // without one.
        const auto parsed = cli::ParseArguments({ "-p0", "-o", out.string() + "/", (folder / "clip.mp4").string() });
        ASSERT_TRUE(parsed.request) << parsed.error;
        std::ostringstream output, errors;
        int status = 0;
        {
            // Lives until the end of this block, so the limit covers the run and not the checks
            // after it.
            const auto limit = c.limit();
            status = cli::RunRequest(*parsed.request, { folder }, output, errors);
        }
        SCOPED_TRACE(std::string(c.name) + "\n" + errors.str());
        EXPECT_EQ(status, 1);
        // Searching backwards from position 0 can match only at the very start of the text.
        EXPECT_EQ(errors.str().rfind("Can not creating output file.", 0), 0u);
        EXPECT_NE(errors.str().find(out.string() + c.reason), std::string::npos);
        EXPECT_TRUE(fs::is_empty(out));
    }
}

} // namespace
