// The progress bars on a terminal of 60 columns, with names longer than
// the terminal: a pseudo-terminal of the test's own stands in for it. No
// line may reach the last column (the terminal would wrap it and the
// redraw would leave fragments), and every redrawn line clears its row.

#include "MediaFixtures.h"
#include "ProgressLine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr unsigned short kColumns = 60;

struct Screen {
    int status = -1;
    std::string bytes; // all the terminal received
};

// Runs tessaly-convert with standard error (and output) on a fresh
// pseudo-terminal of kColumns columns.
Screen RunOnTerminal(const std::vector<std::string>& arguments)
{
    const std::string program = (fs::path(std::getenv("TESSALY_PROGRAM_DIR")) / "tessaly-convert").string();
    std::vector<char*> argv { const_cast<char*>(program.c_str()) };
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    winsize size {};
    size.ws_col = kColumns;
    size.ws_row = 40;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    if (child == 0) {
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    Screen screen;
    if (child < 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return screen;
    }
    char buffer[4096];
    for (;;) {
        pollfd wait { terminal, POLLIN, 0 };
        if (poll(&wait, 1, 60000) <= 0)
            break;
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got <= 0)
            break; // EIO once the program has closed its side
        screen.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    screen.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return screen;
}

// The text of each line the terminal was sent, without the control
// sequences; whether the line began by clearing its row.
struct SentLine {
    std::string text;
    bool cleared = false;
};

std::vector<SentLine> SentLines(const std::string& bytes)
{
    std::vector<SentLine> lines(1);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '\x1b' && at + 1 < bytes.size() && bytes[at + 1] == '[') {
            std::size_t end = at + 2;
            while (end < bytes.size() && !std::isalpha(static_cast<unsigned char>(bytes[end])))
                ++end;
            if (end < bytes.size() && bytes[end] == 'K' && lines.back().text.empty())
                lines.back().cleared = true;
            at = end;
        } else if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back().text += c;
        }
    }
    if (lines.back().text.empty())
        lines.pop_back();
    return lines;
}

TEST(ProgressOnATerminal, LinesFitSixtyColumnsWithNinetyCharacterNames)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-progress-pty");
    auto spec = tessaly::testing::standardFixture("mp4");
    // Long enough, at a size slow enough to encode, for progress with rates.
    spec.durationSeconds = 6.0;
    std::vector<std::string> arguments { "-p0", "-b2", "--resolution", "1280*720", "-o", (folder / "out").string() };
    for (const char* start : { "first", "second" }) {
        std::string name = std::string(start) + "_";
        while (name.size() < 86)
            name += "long-name-";
        name = name.substr(0, 86) + ".mp4";
        ASSERT_EQ(name.size(), 90u);
        std::string error;
        ASSERT_TRUE(tessaly::testing::writeFixture(spec, folder / name, error)) << error;
        arguments.push_back((folder / name).string());
    }
    const Screen screen = RunOnTerminal(arguments);
    ASSERT_EQ(screen.status, 0) << screen.bytes;
    const auto lines = SentLines(screen.bytes);
    ASSERT_GE(lines.size(), 3u) << screen.bytes;
    bool sawRates = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SentLine& line = lines[i];
        SCOPED_TRACE(line.text);
        EXPECT_LT(tessaly::cli::ColumnsOf(line.text), kColumns);
        EXPECT_EQ(line.text.find("%%"), std::string::npos);
        const bool summary = i + 1 == lines.size();
        if (!summary) {
            EXPECT_TRUE(line.cleared);
            EXPECT_TRUE(line.text.starts_with("first_") || line.text.starts_with("second_"));
            EXPECT_NE(line.text.find("..."), std::string::npos);
            EXPECT_NE(line.text.find("_(new).mp4 "), std::string::npos);
        }
        sawRates = sawRates
            || (line.text.find(" fps  ") != std::string::npos && line.text.find("x  ETA ") != std::string::npos);
    }
    EXPECT_TRUE(sawRates) << screen.bytes;
    EXPECT_NE(lines.back().text.find("2 done, 0 failed in "), std::string::npos) << lines.back().text;
    // The last drawing shows both tasks done.
    EXPECT_NE(lines[lines.size() - 3].text.find(" done"), std::string::npos);
    EXPECT_NE(lines[lines.size() - 2].text.find(" done"), std::string::npos);
}

} // namespace
