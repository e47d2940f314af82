/*
 * Pins down how option text in the style of the ffmpeg program becomes settings. The first test
 * covers splitting text into words; the others give whole option strings to the output or input
 * parser and compare the resulting fields. Times are expected in microseconds, bit rates in bits
 * per second, and frame rates and aspects as reduced fractions. Several tests parse more than once
 * into the same settings object, so they also depend on a later call replacing what an earlier one
 * left.
 */
#include "convert/ConvertOptions.h"
#include "convert/OptionText.h"

#include <gtest/gtest.h>

namespace tessaly::engine::convert {
namespace {

TEST(OptionText, SplitsOnBlanksAndKeepsQuotedChainsWhole)
{
    std::vector<std::string> words;
    std::string errorText;
    // The leading blank and the double blank before -vf must not produce empty words. The comma,
    // colons and equals signs inside the quotes stay untouched.
    ASSERT_TRUE(
        splitOptionText(" -b:v 2000k  -vf \"pad=852:480:106:0:black,scale=1280:720\" -threads 4", words, errorText));
    EXPECT_EQ(words,
        (std::vector<std::string> {
            "-b:v", "2000k", "-vf", "pad=852:480:106:0:black,scale=1280:720", "-threads", "4" }));
    // Quotes group text but do not end a word: "a b" directly followed by "c" gives "a bc", and x
    // before "y z" gives "xy z". Only an unquoted blank separates.
    ASSERT_TRUE(splitOptionText("-vf \"a b\"\"c\" x\"y z\"", words, errorText));
    EXPECT_EQ(words, (std::vector<std::string> { "-vf", "a bc", "xy z" }));
    // A quote that is never closed is an error, not a word running to the end of the text.
    EXPECT_FALSE(splitOptionText("-vf \"crop=1:2", words, errorText));
    EXPECT_NE(errorText.find("quote"), std::string::npos);
}

TEST(OutputOptions, ReadsThePaddedWidescreenText)
{
    OutputSettings s;
    std::string errorText;
    ASSERT_TRUE(
        parseOutputOptions(" -b:v 2000k -b:a 160k -ac 2 -ar 48000 -r 25 -c:a aac -astrict experimental"
                           " -c:v libx264 -aspect 1.77777777777778 -vf \"pad=852:480:106:0:black,scale=1280:720\""
                           " -threads 4",
            s, errorText))
        << errorText;
    EXPECT_EQ(s.audioCodec, "aac");
    // "experimental" is translated to FFmpeg's numeric compliance level, which is -2.
    EXPECT_EQ(s.audioStrict, -2);
    EXPECT_EQ(s.videoFilter, "pad=852:480:106:0:black,scale=1280:720");
    // The rounded decimal 1.77777777777778 has to be recognised as 16:9, not kept as a fraction
    // with a huge denominator.
    EXPECT_EQ(s.aspect, (Rational { 16, 9 }));
}

TEST(OutputOptions, ValuesAsTheFfmpegProgramReadsThem)
{
    OutputSettings s;
    std::string errorText;
    ASSERT_TRUE(parseOutputOptions(" -b:v 2000k -b:a 12.2k -ac 1 -ar 22050 -r 30000/1001 -c:a copy -c:v libx264"
                                   " -aspect 16:9 -vf \"crop=10:20:0:0\" -t 60 -ss 10.5 -threads 4 -f mp4 -an -vn",
        s, errorText))
        << errorText;
    EXPECT_EQ(s.videoBitRate, 2000000);
    // The suffix k means 1000 and applies to the fraction too: 12.2 * 1000 = 12200.
    EXPECT_EQ(s.audioBitRate, 12200);
    EXPECT_EQ(s.channels, 1);
    EXPECT_EQ(s.sampleRate, 22050);
    EXPECT_EQ(s.frameRate, (Rational { 30000, 1001 }));
    // "copy" is kept as an ordinary codec name, and the -an and -vn at the end of the text do not
    // clear the codec names.
    EXPECT_EQ(s.audioCodec, "copy");
    EXPECT_EQ(s.videoCodec, "libx264");
    EXPECT_EQ(s.aspect, (Rational { 16, 9 }));
    EXPECT_EQ(s.videoFilter, "crop=10:20:0:0");
    EXPECT_EQ(s.durationUs, 60000000);
    // Fractions of a second survive: 10.5 s is 10500000 microseconds.
    EXPECT_EQ(s.startUs, 10500000);
    EXPECT_EQ(s.threads, 4);
    EXPECT_EQ(s.format, "mp4");
    EXPECT_TRUE(s.noAudio && s.noVideo);

    // The newer encoders' speed reaches the encoder as its own options.
    ASSERT_TRUE(
        parseOutputOptions(" -c:v libvpx-vp9 -deadline realtime -cpu-used 5 -row-mt 1 -tile-columns 2", s, errorText))
        << errorText;
    EXPECT_EQ(s.videoOptions["deadline"], "realtime");
    EXPECT_EQ(s.videoOptions["cpu-used"], "5");
    EXPECT_EQ(s.videoOptions["row-mt"], "1");
    EXPECT_EQ(s.videoOptions["tile-columns"], "2");

    ASSERT_TRUE(parseOutputOptions("-r 29.97 -aspect 1.77777777777778", s, errorText));
    // A decimal rate is taken literally. 29.97 becomes 2997/100 and is not rounded to the
    // broadcast rate 30000/1001, which has to be written as a fraction.
    EXPECT_EQ(s.frameRate, (Rational { 2997, 100 }));
    EXPECT_EQ(s.aspect, (Rational { 16, 9 }));
    ASSERT_TRUE(parseOutputOptions("-aspect 1.33333333333333 -r 23.976", s, errorText));
    EXPECT_EQ(s.aspect, (Rational { 4, 3 }));
    // 23.976 is 23976/1000, and dividing both by 8 gives 2997/125.
    EXPECT_EQ(s.frameRate, (Rational { 2997, 125 }));
}

TEST(OutputOptions, StreamMapsAndPerStreamSubtitleCodecs)
{
    OutputSettings s;
    std::string errorText;
    ASSERT_TRUE(parseOutputOptions("-map 0:v:0 -map 0:a:1 -map 0:a -map 0:s? -c:s mov_text -c:s:1 copy"
                                   " -af aresample=async=1:first_pts=0 -map_chapters -1 -map_metadata 0",
        s, errorText))
        << errorText;
    // The fields are input, kind, index within that kind, and optional. An index of -1 means that
    // the map names no single stream, and the question mark sets the last field. The order of the
    // maps is kept.
    EXPECT_EQ(s.streamMaps,
        (std::vector<StreamMap> { { 0, MappedKind::Video, 0, false }, { 0, MappedKind::Audio, 1, false },
            { 0, MappedKind::Audio, -1, false }, { 0, MappedKind::Subtitle, -1, true } }));
    // -c:s holds for subtitle streams in general and -c:s:1 overrides it for the second one, so
    // stream 0 still gets mov_text.
    EXPECT_EQ(subtitleCodecFor(s, 0), "mov_text");
    EXPECT_EQ(subtitleCodecFor(s, 1), "copy");
    EXPECT_EQ(s.audioFilter, "aresample=async=1:first_pts=0");
    // -1 switches chapters off, while -map_metadata 0 keeps the tags of the first input.
    EXPECT_TRUE(s.noChapters);
    EXPECT_FALSE(s.noTags);

    ASSERT_TRUE(parseOutputOptions("-map 1:s:0 -metadata:s:s:0 language=fre", s, errorText)) << errorText;
    // One map is left although the previous call stored four in the same object, so parsing must
    // start the list afresh.
    EXPECT_EQ(s.streamMaps, (std::vector<StreamMap> { { 1, MappedKind::Subtitle, 0, false } }));
    EXPECT_EQ(s.subtitleTagsOf[0]["language"], "fre");
}

TEST(OutputOptions, RefusesWhatItDoesNotKnowAndNamesIt)
{
    // Each text has one fault, and the message must quote the option at fault, or the stray word
    // itself. The faults are unknown options, missing values, values that are no number, values
    // out of range and bad stream specifiers. Note that "44.1k" is refused for -ar although bit
    // rates accept such a suffix.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        { "-b:v 1000k -frobnicate 3", "'-frobnicate'" },
        { "-b:v", "'-b:v'" },
        { "-b:v fast", "'-b:v'" },
        { "-ac 0", "'-ac'" },
        { "-ar 44.1k", "'-ar'" },
        { "-r 0", "'-r'" },
        { "-aspect wide", "'-aspect'" },
        { "-t -3", "'-t'" },
        { "-threads many", "'-threads'" },
        { "-deadline soon", "'-deadline'" },
        { "-tile-columns 7", "'-tile-columns'" },
        { "stray", "'stray'" },
        { "-map x:a", "'-map'" },
        { "-map 0:x", "'-map'" },
        { "-map 0:a:first", "'-map'" },
        { "-map_chapters 2", "'-map_chapters'" },
        { "-c:s:x srt", "'-c:s:x'" },
    };
    for (const auto& c : cases) {
        // Fresh settings and text per case, so a message from an earlier case cannot satisfy the
        // check.
        OutputSettings s;
        std::string errorText;
        EXPECT_FALSE(parseOutputOptions(c.text, s, errorText)) << c.text;
        EXPECT_NE(errorText.find(c.named), std::string::npos) << c.text << " -> " << errorText;
    }
}

TEST(InputOptions, SeekStreamsAndFormat)
{
    InputSettings s;
    std::string errorText;
    ASSERT_TRUE(parseInputOptions(" -vn -ss 10.5", s, errorText));
    EXPECT_TRUE(s.noVideo);
    EXPECT_FALSE(s.noAudio);
    EXPECT_EQ(s.startUs, 10500000);
    ASSERT_TRUE(parseInputOptions("-an -f lavfi", s, errorText));
    EXPECT_TRUE(s.noAudio);
    EXPECT_EQ(s.format, "lavfi");
    // An option the output parser accepts is still refused on the input side, and named in the
    // same way.
    EXPECT_FALSE(parseInputOptions("-b:v 100k", s, errorText));
    EXPECT_NE(errorText.find("'-b:v'"), std::string::npos);
}

} // namespace
} // namespace tessaly::engine::convert
