// Many random task records through the builder: whatever the record holds,
// the builder must not fault, divide by zero, or write a filter chain the
// engine cannot take.

#include "BuilderFixture.h"
#include "FakeMediaLookup.h"
#include "OptionBuilder.h"
#include "tessaly/common/TextCase.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace tessaly {
namespace {

// The last two entries, an unknown extension and none at all, make the builder fall back on
// whatever it does without a known container.
const std::vector<std::string> kExtensions { ".mp4", ".m4v", ".mov", ".mkv", ".avi", ".flv", ".swf", ".mpg", ".vob",
    ".dvd", ".vcd", ".svcd", ".wmv", ".wma", ".asf", ".webm", ".ogg", ".3gp", ".3g2", ".dv", ".rm", ".rm10", ".psp",
    ".ipod", ".mp3", ".aac", ".ac3", ".wav", ".flac", ".amr", ".xyz", "" };
const std::vector<std::string> kEncoders { "Smart Fit", "-1", "", "H264", "avc1", "libx264", "XVID", "divx", "mpeg4",
    "x264", "mp3", "AC3", "aac", "wmav2", "libvorbis" };
const std::vector<std::string> kSourceCodecs { "h264", "mpeg4", "msmpeg4v3", "rv40", "wmv3", "vp8", "", "h264 (High)" };
const std::vector<std::string> kSourceAudioCodecs { "aac", "mp3", "ac3", "wmav2", "vorbis", "" };
// Includes a path without an extension and one in capitals, since the copy and rate rules look at
// the source's extension.
const std::vector<std::string> kSourceFiles { "/in/a.avi", "/in/b.mp4", "/in/c.rmvb", "/in/d.mkv", "/in/e.mp3", "/in/f",
    "/in/g.FLV" };

// All values come from one generator, so a task depends on the draws before it. Adding, removing
// or reordering a draw in Next changes the tasks that follow, even with the same seed.
class RandomTasks {
public:
    explicit RandomTasks(unsigned seed)
        : random_(seed)
    {
    }

    // Fills the settings from the same draws as the task, and leaves fields it does not name, such
    // as the output folders, as the caller set them.
    TTree Next(BuilderSettings& settings)
    {
        TTree t;
        t.SourcePath = Pick(kSourceFiles);
        t.OutputBaseName = t.SourcePath;
        t.TaskId = Int(0, 1000);
        t.ProfileName = Chance(0.05) ? "---" : "Profile";
        t.State = Chance(0.05) ? TaskState::Done : TaskState::Ready;
        const bool video = Chance(0.85);
        t.HasVideo = video;
        t.SourceWidth = video ? Size() : -1;
        t.SourceHeight = video ? Size() : -1;
        t.HasAudio = Chance(0.8);
        t.OutputExt = Chance(0.5) ? Pick(kExtensions) : AsciiUpperFirst(Pick(kExtensions));
        // Of five equally likely shapes, 0 asks for the source's size (-1), 1 is an audio output
        // (0), and the other three draw a width and a height independently.
        const int shape = Int(0, 4);
        t.TargetWidth = shape == 0 ? -1 : shape == 1 ? 0 : Size();
        t.TargetHeight = shape == 0 ? -1 : shape == 1 ? 0 : Size();
        if (Chance(0.05))
            t.TargetHeight = 0; // half a size
        t.AspectText = Pick<std::string>({ "", "Auto", "4:3", "16:9", "37:20", "47:20" });
        // The whole list is evaluated before Choose picks from it, so the inner Int draws a number
        // even when 0 or -1 is picked.
        t.SourceBitRate = Choose<std::int64_t>({ 0, -1, Int(1, 50'000'000) });
        t.SourceFrameRate = Choose<double>({ 0.0, 25.0, 29.97002997, 23.976, 60.0, Real(1, 120) });
        t.SourceSampleRate = Choose<std::int64_t>({ 0, 44100, 48000, Int(1, 192000) });
        t.SourceAudioBitRate = t.HasAudio ? Int(0, 640000) : 0;
        t.SourceChannels = t.HasAudio ? Int(1, 8) : 0;
        t.SourceAudioCodec = Pick(kSourceAudioCodecs);
        t.SourceVideoCodec = Pick(kSourceCodecs);
        t.VideoBitRate = Choose<std::int64_t>({ -1, 0, Int(1, 20'000'000), t.SourceBitRate });
        t.FrameRate = Choose<double>({ -1.0, 0.0, 25.0, 30.0, Real(1, 120), t.SourceFrameRate });
        t.SampleRate = Choose<std::int64_t>({ -1, 0, 22050, 48000, t.SourceSampleRate });
        t.AudioBitRate = Choose<std::int64_t>({ -1, 0, 128000, Int(1, 512000), t.SourceAudioBitRate });
        t.Channels = Choose<std::int32_t>({ -1, 0, 1, 2, 6, Int(-3, 9), t.SourceChannels });
        t.AudioEncoder = Pick(kEncoders);
        t.VideoEncoder = Pick(kEncoders);
        t.Volume = Choose<std::int32_t>({ -1, 0, 200, Int(0, 255) });
        t.EffectOn = Chance(0.2);
        t.IsMerge = Chance(0.1);
        t.MergeCount = Int(2, 5);
        t.MergeIndex = Int(1, 5);
        t.ClipOn = Chance(0.3);
        t.ClipStart = Int(0, 100'000'000);
        // The end can lie up to one second before the start, so empty and reversed clips are tried
        // too.
        t.ClipEnd = t.ClipStart + Int(-1'000'000, 100'000'000);
        t.CropOn = Chance(0.3);
        const std::int32_t w = std::max(t.SourceWidth, 1);
        const std::int32_t h = std::max(t.SourceHeight, 1);
        // The edges are left, right, top and bottom. They may lie up to ten pixels outside the
        // picture, and left may exceed right, so invalid crops occur as well.
        t.CropEdge = { Int(-10, w), Int(0, w + 10), Int(-10, h), Int(0, h + 10) };

        settings.VbrChecked = Chance(0.2);
        settings.VbrLevel = Int(-1, 3);
        settings.NormIndex = Int(0, 2);
        // The text must agree with NormIndex, as the two describe one choice.
        settings.NormText = settings.NormIndex == 0 ? "Auto" : settings.NormIndex == 1 ? "Pal" : "Ntsc";
        settings.VideoSizeIndex = Int(0, 3);
        settings.AudioEncoderIndex = Int(0, 2);
        settings.SubtitleIndex = Int(0, 1);
        settings.Clip = Chance(0.5) ? ClipMode::Accuracy : ClipMode::Speed;
        return t;
    }

private:
    // Both ends are included, and low must not exceed high.
    std::int32_t Int(std::int32_t low, std::int32_t high)
    {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
    }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    std::int32_t Size() { return Chance(0.1) ? Int(1, 16) : Int(16, 4096); }
    // Returns a copy, because the list's elements do not outlive the call expression.
    template <typename T> T Choose(std::initializer_list<T> values)
    {
        return *(values.begin() + Int(0, static_cast<std::int32_t>(values.size()) - 1));
    }
    // Returns a reference into the vector, which must not be empty. A temporary vector, as for
    // AspectText, lasts until the assignment has copied the element.
    template <typename T> const T& Pick(const std::vector<T>& values)
    {
        return values[static_cast<std::size_t>(Int(0, static_cast<std::int32_t>(values.size()) - 1))];
    }
    static std::string AsciiUpperFirst(std::string text)
    {
        // Index 1 is the letter after the dot: ".mp4" becomes ".Mp4", while ".3gp" stays as it is.
        // The size test covers the empty extension.
        if (text.size() > 1 && text[1] >= 'a' && text[1] <= 'z')
            text[1] = static_cast<char>(text[1] - 'a' + 'A');
        return text;
    }

    std::mt19937 random_;
};

struct Size2 {
    long long width;
    long long height;
};

// The picture entering the pad entry: the cropped size when the chain
// starts with a crop, else the source's.
Size2 PictureBeforePad(const TTree& task, const std::string& chain)
{
    // For "crop=620:440:10:20,pad=..." the two groups give 620 x 440.
    static const std::regex crop(R"(^crop=(-?\d+):(-?\d+):)");
    std::smatch m;
    if (std::regex_search(chain, m, crop))
        return { std::stoll(m[1]), std::stoll(m[2]) };
    return { task.SourceWidth, task.SourceHeight };
}

// These outputs scale the picture to the disc's frame before padding it, so the pad may be smaller
// than the source: a 4096-wide picture is 720 wide by then. The pad checks against the source's
// size do not apply to them.
bool SizedOnStandardFrame(const std::string& ext, const BuilderSettings& settings)
{
    return ext == ".vcd" || ext == ".svcd" || ext == ".dvd" || (ext == ".vob" && settings.VideoSizeIndex != 0);
}

class PropertyTest : public testing::TempFolderTest { };

TEST_F(PropertyTest, RandomTasksGiveUsableOptions)
{
    const FakeMediaLookup media(false, 4);
    const std::regex vf(R"re(-vf "([^"]*)")re");
    const std::regex entry(R"((crop|pad|scale)=([^,]*))");
    const std::regex number(R"(-?\d+)");
    RandomTasks tasks(20261215);
    int built = 0;
    for (int i = 0; i < 4000; ++i) {
        BuilderSettings settings = settings_;
        TTree task = tasks.Next(settings);
        const std::string ext = AsciiLower(task.OutputExt);
        BuilderState state;
        // Floating-point flags stay set until cleared, so an earlier division would otherwise be
        // blamed on this build.
        std::feclearexcept(FE_ALL_EXCEPT);
        const auto out = BuildOutputOptions(task, settings, media, state);
        EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO)) << "task " << i << out.OptionText;
        const std::string& text = out.OptionText;
        // A task without a profile or already done gives no options and has nothing to check.
        if (text.empty())
            continue;
        ++built;
        SCOPED_TRACE("task " + std::to_string(i) + ":" + text);
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("inf"), std::string::npos);
        EXPECT_EQ(text.find("-vf \"\""), std::string::npos);
        EXPECT_EQ(text.find("-ar 0"), std::string::npos);
        EXPECT_FALSE(out.TargetFile.empty());

        std::smatch chainMatch;
        if (!std::regex_search(text, chainMatch, vf))
            continue;
        const std::string chain = chainMatch[1];
        for (auto it = std::sregex_iterator(chain.begin(), chain.end(), entry); it != std::sregex_iterator(); ++it) {
            const std::string kind = (*it)[1];
            const std::string values = (*it)[2];
            std::vector<long long> numbers;
            for (auto n = std::sregex_iterator(values.begin(), values.end(), number); n != std::sregex_iterator(); ++n)
                numbers.push_back(std::stoll(n->str()));
            // Fatal, since the width and height are read by index below.
            ASSERT_GE(numbers.size(), 2u) << chain;
            for (long long n : numbers)
                EXPECT_GE(n, 0) << chain;
            EXPECT_GT(numbers[0], 0) << chain;
            EXPECT_GT(numbers[1], 0) << chain;
            if (kind == "pad" && !SizedOnStandardFrame(ext, settings)) {
                const Size2 picture = PictureBeforePad(task, chain);
                EXPECT_GE(numbers[0], picture.width) << chain;
                EXPECT_GE(numbers[1], picture.height) << chain;
                // The offset plus the picture must fit inside the pad: in "pad=852:480:106:0" a
                // 640-wide picture ends at 746, within 852.
                EXPECT_LE(numbers[2] + picture.width, numbers[0]) << chain;
                EXPECT_LE(numbers[3] + picture.height, numbers[1]) << chain;
            }
        }
        // What the builder wrote back is stable: a second build changes nothing.
        const TTree normalised = task;
        BuilderState again;
        // The first build's target counts as taken here, so the second gets another file name. For
        // that reason the option texts are compared and the target files are not.
        again.ClaimedTargets = state.ClaimedTargets;
        const auto second = BuildOutputOptions(task, settings, media, again);
        EXPECT_EQ(task, normalised);
        EXPECT_EQ(second.OptionText, text);
    }
    // Guards against a test that passes because nothing was built. Skipping 5% for the profile and
    // 5% for the state leaves about 3610 of 4000 tasks.
    EXPECT_GT(built, 3000);
}

} // namespace
} // namespace tessaly
