// The progress bars on a terminal of 60 columns, with names longer than
// the terminal: a pseudo-terminal of the test's own stands in for it, and
// what it received is played on a model of the screen. No line may reach
// the last column (the terminal would wrap it and the redraw would leave
// fragments), and no text may be written over old text without clearing it.

#include "MediaFixtures.h"
#include "ProgressLine.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// What a terminal of kColumns columns shows after the bytes: the control
// sequences the converter sends (cursor up to the line start, clear the
// line, clear to the end of the screen) are played; a character written
// past the last column counts as a wrap.
struct Terminal {
    std::vector<std::string> rows { std::string() };
    std::size_t row = 0;
    std::size_t column = 0;
    int wraps = 0;
    int uncleared = 0; // lines written over old text without clearing it

    void Play(const std::string& bytes)
    {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const char c = bytes[at];
            if (c == '\x1b' && at + 1 < bytes.size() && bytes[at + 1] == '[') {
                std::size_t end = at + 2;
                while (end < bytes.size() && !std::isalpha(static_cast<unsigned char>(bytes[end])))
                    ++end;
                const std::string number = bytes.substr(at + 2, end - at - 2);
                Control(end < bytes.size() ? bytes[end] : '?', number.empty() ? 1 : std::stoi(number));
                at = end;
            } else if (c == '\n') {
                ++row;
                column = 0;
                if (row == rows.size())
                    rows.emplace_back();
            } else if (c == '\r') {
                column = 0;
            } else {
                if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
                    rows[row] += c; // the rest of a character already placed
                    continue;
                }
                if (column == kColumns) {
                    ++wraps;
                    continue;
                }
                if (column == 0 && !rows[row].empty())
                    ++uncleared;
                rows[row] += c;
                ++column;
            }
        }
    }

    void Control(char command, int count)
    {
        switch (command) {
        case 'F':
            row = static_cast<std::size_t>(std::max<long>(0, static_cast<long>(row) - count));
            column = 0;
            break;
        case 'K':
            rows[row].clear();
            break;
        case 'J': // from the cursor, at a line's start here, to the end
            rows[row].clear();
            rows.resize(row + 1);
            break;
        default:
            break;
        }
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const std::string& text : rows)
            if (!text.empty())
                shown.push_back(text);
        return shown;
    }
};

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
    Terminal terminal;
    bool sawRates = false;
    // Played event by event, so every drawing on the way is looked at.
    for (std::size_t at = 0; at < screen.bytes.size();) {
        const std::size_t next = screen.bytes.find("\x1b[J", at);
        const std::size_t end = next == std::string::npos ? screen.bytes.size() : next + 3;
        terminal.Play(screen.bytes.substr(at, end - at));
        at = end;
        for (const std::string& text : terminal.Shown()) {
            SCOPED_TRACE(text);
            EXPECT_LT(tessaly::cli::ColumnsOf(text), kColumns);
            EXPECT_EQ(text.find("%%"), std::string::npos);
            sawRates
                = sawRates || (text.find(" fps  ") != std::string::npos && text.find("x  ETA ") != std::string::npos);
        }
    }
    EXPECT_EQ(terminal.wraps, 0) << screen.bytes;
    EXPECT_EQ(terminal.uncleared, 0) << screen.bytes;
    EXPECT_TRUE(sawRates) << screen.bytes;
    // At the end: each task's line, shortened in the middle, then the summary.
    const auto shown = terminal.Shown();
    ASSERT_EQ(shown.size(), 3u) << screen.bytes;
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(shown[i]);
        EXPECT_TRUE(shown[i].starts_with("first_") || shown[i].starts_with("second_"));
        EXPECT_NE(shown[i].find("..."), std::string::npos);
        EXPECT_NE(shown[i].find("_(new).mp4 "), std::string::npos);
        EXPECT_TRUE(shown[i].ends_with(" done"));
    }
    EXPECT_TRUE(shown[2].starts_with("2 done, 0 failed in ")) << shown[2];
}

} // namespace
