// The progress line of a terminal: it never reaches the last column, keeps
// both ends of a long name, and cuts no UTF-8 character.

#include "ProgressLine.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaly::cli;

// Checks the text helpers behind the progress line without running a conversion. This function
// walks the string character by character, taking the length from the lead byte and then testing
// the bytes that must follow, so a cut inside a character fails. The first test draws 120 lines
// from all combinations of name, width, ending and rates and puts each through it. The second
// checks the figures and their text forms one by one.
bool IsWholeUtf8(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The tests go from the highest range down, so the first match gives the length. A byte
        // from 0x80 to 0xBF cannot start a character and gives 0.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || at + length > text.size())
            return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

TEST(ProgressLine, FitsTheWidthAndKeepsBothEndsOfTheName)
{
    const std::string longName = std::string(40, 'a') + "-middle-" + std::string(40, 'z') + "_(new).mp4";
    const std::string accented = "Über_die_Brücke_" + std::string(30, 'e') + "_Ångström_Ärger_Öl_(new).mkv";
    TaskRates running = RatesOf(3'000'000, 10'000'000, 1'500'000, 25.0);
    // Left at its defaults, for a task that has no rates yet.
    TaskRates waiting;
    for (const std::string& name : { longName, accented, std::string("a.mp4") })
        for (std::size_t columns : { 20u, 40u, 60u, 80u, 200u })
            for (const std::string ending : { "", "done", "failed", "stopped" })
                for (const TaskRates& rates : { running, waiting }) {
                    const std::string line = TaskLine(name, ending, rates, columns);
                    SCOPED_TRACE(std::to_string(columns) + ": " + line);
                    EXPECT_LE(ColumnsOf(line), columns - 1);
                    EXPECT_TRUE(IsWholeUtf8(line));
                    EXPECT_EQ(line.find('\n'), std::string::npos);
                    // In narrower terminals only the width, whole characters and the single line
                    // are required.
                    if (columns >= 60) {
                        // Counted in bytes: "Über_" takes five, as the first letter has two, so
                        // the cut falls between characters.
                        EXPECT_EQ(line.substr(0, 5), name.substr(0, 5));
                        // An ending takes the place of the percentage.
                        EXPECT_NE(line.find(ending.empty() ? std::to_string(rates.percent) + " %" : ending),
                            std::string::npos);
                        // A name of six bytes or fewer, such as "a.mp4", must appear whole.
                        EXPECT_NE(line.find(name.substr(name.size() > 6 ? name.size() - 6 : 0)), std::string::npos);
                    }
                }
}

TEST(ProgressLine, RatesAndTimes)
{
    // 3 s of media in 1.5 s: twice real time, 50 fps of a 25 fps output,
    // 7 s of media left take 3.5 s.
    const TaskRates rates = RatesOf(3'000'000, 10'000'000, 1'500'000, 25.0);
    EXPECT_EQ(rates.percent, 30);
    EXPECT_DOUBLE_EQ(*rates.speed, 2.0);
    EXPECT_DOUBLE_EQ(*rates.framesPerSecond, 50.0);
    // The 3.5 seconds left are given as 4 whole seconds.
    EXPECT_EQ(*rates.secondsLeft, 4);
    // With no time passed there is nothing to divide by, so the speed stays unset.
    EXPECT_FALSE(RatesOf(0, 10'000'000, 0, 25.0).speed);
    // An output frame rate of 0 leaves the frames per second unset.
    EXPECT_FALSE(RatesOf(1'000'000, 10'000'000, 500'000, 0.0).framesPerSecond);
    const std::string line = TaskLine("clip.mp4", "", rates, 80);
    EXPECT_NE(line.find("50 fps"), std::string::npos) << line;
    EXPECT_NE(line.find("2.00x"), std::string::npos) << line;
    EXPECT_NE(line.find("ETA 0:04"), std::string::npos) << line;
    // 3723 is 3600 + 2 * 60 + 3. Below an hour the hours are left out, as in the next line.
    EXPECT_EQ(ClockText(3723), "1:02:03");
    EXPECT_EQ(ClockText(59), "0:59");
    // The three dots count towards the 7, which leaves two characters for each end.
    EXPECT_EQ(ShortenMiddle("abcdefghij", 7), "ab...ij");
    EXPECT_EQ(ShortenMiddle("abc", 7), "abc");
}

} // namespace
