// Disc targets, device and web containers and the remaining options the
// option builder writes, checked by probing the outputs.

#include "ConvertTestSupport.h"
#include "av/AvPointers.h"
#include "convert/ConvertOptions.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>

namespace tessaly::engine::convert_tests {
namespace {

// One row of the table below: the options for a conversion of the shared AVI source, how the
// output's name ends, and what the probed result must show. Two rows both end in .avi and so write
// the same out.avi, which works because each output is probed and checked before the next row
// runs.
struct ContainerCase {
    const char* name;
    const char* options;
    const char* fileEnd;
    std::function<void(const ProbedFile&)> check;
};

TEST(Targets, DiscTargetsAndContainersConvert)
{
    // The picture is kept small and unlike any size expected below, so a result such as 720 by 576
    // can only come from the target or the scale filter.
    const auto source = aviSource(160, 120, 1.0);
    // An empty path means there is no source to convert, and the assertion ends the test before
    // any row runs.
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("targets");
    const std::vector<ContainerCase> cases = {
        { "pal dvd", " -target pal-dvd", "_pal_dvd.mpg",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.format, "mpeg");
                EXPECT_EQ(p.video.codec, "mpeg2video");
                EXPECT_EQ(p.video.width, 720);
                EXPECT_EQ(p.video.height, 576);
                EXPECT_NEAR(p.video.frameRate, 25, 0.01);
                EXPECT_EQ(p.audio.codec, "ac3");
                EXPECT_EQ(p.audio.sampleRate, 48000);
            } },
        { "ntsc vcd", " -target ntsc-vcd", "_ntsc_vcd.mpg",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.codec, "mpeg1video");
                EXPECT_EQ(p.video.width, 352);
                EXPECT_EQ(p.video.height, 240);
                // The NTSC rate is 30000/1001, about 29.97003, so the rate is compared with a
                // tolerance and not for equality.
                EXPECT_NEAR(p.video.frameRate, 29.97, 0.01);
                EXPECT_EQ(p.audio.codec, "mp2");
                EXPECT_EQ(p.audio.sampleRate, 44100);
            } },
        // No norm given: the 25 fps source makes it PAL.
        { "dvd by the source's rate", " -target dvd", "_auto_dvd.mpg",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.height, 576);
                EXPECT_NEAR(p.video.frameRate, 25, 0.01);
            } },
        { "psp", " -f psp -c:v mpeg4 -c:a aac -ar 24000 -r 15000/1001 -vf \"scale=320:240\"", "_psp.mp4",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.codec, "mpeg4");
                EXPECT_EQ(p.video.width, 320);
                // 15000/1001 is about 14.985 frames a second.
                EXPECT_NEAR(p.video.frameRate, 14.985, 0.01);
                EXPECT_EQ(p.audio.sampleRate, 24000);
            } },
        { "3gp speech rate", " -ac 1 -b:a 12.2k -c:a aac -c:v mpeg4", ".3gp",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.audio.channels, 1);
                EXPECT_EQ(p.audio.codec, "aac");
            } },
        { "wmv", " -c:v wmv2 -c:a wmav2", ".wmv",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.codec, "wmv2");
                EXPECT_EQ(p.audio.codec, "wmav2");
            } },
        { "webm", " -f webm -c:v libvpx -c:a libvorbis", ".webm",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.codec, "vp8");
                EXPECT_EQ(p.audio.codec, "vorbis");
            } },
        { "ogg", " -c:a libvorbis -c:v libtheora", ".ogg",
            [](const ProbedFile& p) { EXPECT_EQ(p.video.codec, "theora"); } },
        { "flv", " -ar 44100", ".flv", [](const ProbedFile& p) { EXPECT_EQ(p.audio.sampleRate, 44100); } },
        { "real video", " -c:v rv20", "_rv20.rm", [](const ProbedFile& p) { EXPECT_EQ(p.video.codec, "rv20"); } },
        { "divx tag", " -c:v mpeg4 -tag:v DIVX -vstrict unofficial", ".avi",
            [](const ProbedFile& p) { EXPECT_EQ(p.video.codecTag, 0x58564944u /* DIVX */); } },
        { "fixed quality", " -qscale 4 -c:v mpeg4", ".avi",
            [](const ProbedFile& p) { EXPECT_EQ(p.video.codec, "mpeg4"); } },
    };
    for (const ContainerCase& c : cases) {
        // The checks sit in lambdas, so a failure message needs the row's name to tell which
        // conversion it belongs to.
        SCOPED_TRACE(c.name);
        const auto target = folder / (std::string("out") + c.fileEnd);
        const TTerminateInfo info = convertOne(source.string(), "", target.string(), c.options);
        // A failed conversion leaves nothing worth probing. The assertion leaves the whole test,
        // so later rows do not run after it.
        ASSERT_FALSE(info.Failed) << info.FailureText;
        const ProbedFile probed = probeFile(target);
        ASSERT_TRUE(probed.opened);
        // This is only an expectation, so the row's own checks still run and report when decoding
        // goes wrong.
        EXPECT_TRUE(probed.decodesCleanly);
        c.check(probed);
    }
}

// What a player or disc authoring tool reads of a disc stream's rate
// control: the MPEG sequence header's bit rate and VBV buffer, the
// programme stream's buffer bound for the video and its pack size, with
// the picture's encoder and pixel format and the sound's bit rate.
struct DiscStreamFacts {
    std::string videoCodec;
    // Empty when libavutil has no name for the format.
    std::string pixelFormat;
    // In bits per second, already multiplied out from the header's units of 400. It stays 0 when
    // no sequence header is found.
    std::int64_t maxRateBps = 0;
    std::int64_t bufferBits = 0;
    // In bytes, unlike bufferBits, because the system header counts its bound in blocks of bytes.
    std::int64_t muxBufferBytes = 0;
    // The distance from the first pack header to the second, or 0 when the file has no second pack
    // or does not begin with one.
    std::int64_t packBytes = 0;
    std::int64_t audioBitRate = 0;
    // The default comparison takes in each member, so a new field is compared without further
    // work, but it has to be added to the output operator by hand to show in a failure.
    bool operator==(const DiscStreamFacts&) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it to print both sides of a
// failed comparison; without it the message would be a dump of raw bytes.
std::ostream& operator<<(std::ostream& out, const DiscStreamFacts& f)
{
    return out << f.videoCodec << " " << f.pixelFormat << " max rate " << f.maxRateBps << " buffer " << f.bufferBits
               << " bits, mux buffer " << f.muxBufferBytes << " bytes, packs of " << f.packBytes << ", audio "
               << f.audioBitRate;
}

// Finds the MPEG start code 00 00 01 followed by the given byte and returns the position of its
// first zero, or npos. All four bytes must lie before the end, which is cut to the size of the
// data, so callers may pass npos as the end and empty data finds nothing.
std::size_t findCode(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t end, std::uint8_t code)
{
    for (std::size_t i = from; i + 3 < std::min(end, bytes.size()); ++i) {
        if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1 && bytes[i + 3] == code)
            return i;
    }
    return std::string::npos;
}

// Pack size and the video entry of the system header in the first pack.
void readProgrammeStream(const std::filesystem::path& file, DiscStreamFacts& facts)
{
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With an end of 4 only position 0 can match, so this asks whether the file begins with a pack
    // header. A DV file does not, and keeps 0 for its pack size and buffer bound.
    if (findCode(bytes, 0, 4, 0xBA) != 0)
        return;
    // The search starts behind the first pack's own code. As that pack begins at 0, the position
    // of the second one is also the pack size.
    const std::size_t secondPack = findCode(bytes, 4, bytes.size(), 0xBA);
    facts.packBytes = secondPack == std::string::npos ? 0 : static_cast<std::int64_t>(secondPack);
    // Only the first pack is searched. When there is no second one, npos lets the search run to
    // the end of the file.
    const std::size_t header = findCode(bytes, 4, secondPack, 0xBB);
    if (header == std::string::npos || header + 6 > bytes.size())
        return;
    // The two bytes after the start code give the length of what follows them, hence the 6 added
    // for code and length. The minimum keeps the loop inside a file that ends early.
    const std::size_t end = std::min(bytes.size(), header + 6 + (bytes[header + 4] << 8 | bytes[header + 5]));
    // Six fixed bytes follow the length, so the entries of three bytes each begin at 12. A length
    // of 18 ends the header at 24 and leaves room for four entries; a partial entry at the end is
    // not read.
    for (std::size_t entry = header + 12; entry + 3 <= end; entry += 3) {
        // 0xB9 stands for every video stream.
        const std::uint8_t id = bytes[entry];
        if (id == 0xB9 || (id & 0xF0) == 0xE0) {
            // The bound has 13 bits, and the bit above them selects blocks of 1024 or of 128
            // bytes. The bytes E0 E8 give a bound of 232 with the large block, which makes 237568
            // bytes.
            const int bound = (bytes[entry + 1] & 0x1F) << 8 | bytes[entry + 2];
            facts.muxBufferBytes = static_cast<std::int64_t>(bound) * ((bytes[entry + 1] & 0x20) ? 1024 : 128);
            return;
        }
    }
}

// Collects the facts in two passes: libavformat gives the codecs, the sound's bit rate and the
// first video packet, then the raw bytes give the packing. A file that cannot be opened or has no
// video returns early with videoCodec still empty, which the caller relies on to notice an
// unreadable reference.
DiscStreamFacts discFacts(const std::filesystem::path& file)
{
    DiscStreamFacts facts;
    AVFormatContext* raw = nullptr;
    // A failed open frees the context itself, so there is nothing to release on this return.
    if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) < 0)
        return facts;
    av::InputFormatPtr format(raw);
    // This reads packets ahead to learn the stream parameters. They are buffered and handed out
    // again by av_read_frame, so the loop below still starts with the first packet.
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return facts;
    const int video = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audio = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audio >= 0)
        facts.audioBitRate = format->streams[audio]->codecpar->bit_rate;
    if (video < 0)
        return facts;
    const AVCodecParameters& par = *format->streams[video]->codecpar;
    facts.videoCodec = avcodec_get_name(par.codec_id);
    // The name is a null pointer for an unknown format, and a string must not be built from that.
    const char* pixelFormat = av_get_pix_fmt_name(static_cast<AVPixelFormat>(par.format));
    facts.pixelFormat = pixelFormat ? pixelFormat : "";
    av::PacketPtr packet = av::makePacket();
    // Packets of other streams are passed over until the first video packet, the only one
    // examined.
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        // Kept in a variable because av_packet_unref resets the packet's fields, the stream index
        // among them, before the loop decides whether to stop.
        const bool isVideo = packet->stream_index == video;
        if (isVideo) {
            const std::vector<std::uint8_t> data(packet->data, packet->data + packet->size);
            // 0xB3 is the code of the MPEG sequence header. Without one both rate values stay 0.
            const std::size_t at = findCode(data, 0, data.size(), 0xB3);
            // Size and picture rate take 4 bytes, then 18 bits of bit rate
            // in 400 bit/s, a marker and 10 bits of buffer in 16 kbit.
            if (at != std::string::npos && at + 11 <= data.size()) {
                // The four bytes hold 18 bits of rate, 1 marker, 10 bits of buffer and 3 further
                // bits. The first byte is widened before its shift because a value of 0x80 or more
                // shifted by 24 would not fit a signed int.
                const std::uint32_t bits = static_cast<std::uint32_t>(data[at + 8]) << 24 | data[at + 9] << 16
                    | data[at + 10] << 8 | (at + 11 < data.size() ? data[at + 11] : 0);
                // Shifting by 14 leaves the 18 rate bits. A stored 22500 stands for 9000000 bit/s.
                facts.maxRateBps = static_cast<std::int64_t>(bits >> 14) * 400;
                // Shifting by 3 drops the last bits and the mask cuts off the marker and the rate.
                // A stored 112 gives 1835008 bits.
                facts.bufferBits = static_cast<std::int64_t>((bits >> 3) & 0x3FF) * 16384;
            }
        }
        // Each packet read holds a reference that has to be given back before the next read and
        // before leaving the loop.
        av_packet_unref(packet.get());
        if (isVideo)
            break;
    }
    // The input is closed before the file is read a second time. The stream parameters belong to
    // it, so par must not be used from here on.
    format.reset();
    readProgrammeStream(file, facts);
    return facts;
}

// Every disc target's rate control, buffer and packing as the ffmpeg
// program writes them for the same option text: a preset whose values
// never reach the encoder or the muxer shows here.
TEST(Targets, DiscTargetsMatchTheFfmpegProgram)
{
    if (!haveFfmpegProgram())
        GTEST_SKIP() << "no ffmpeg program to compare with";
    const auto source = aviSource(160, 120, 1.0);
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("disc-facts");
    const struct {
        const char* options;
        const char* extension;
    } cases[] = {
        { " -target pal-vcd", ".mpg" },
        { " -target ntsc-vcd", ".mpg" },
        { " -target film-vcd", ".mpg" },
        { " -target pal-svcd", ".mpg" },
        { " -target ntsc-svcd", ".mpg" },
        { " -target film-svcd", ".mpg" },
        { " -target pal-dvd", ".mpg" },
        { " -target ntsc-dvd", ".mpg" },
        { " -target film-dvd", ".mpg" },
        { " -target pal-dv", ".dv" },
        { " -target ntsc-dv", ".dv" },
        { " -target pal-dv50", ".dv" },
        // The option builder's DVD text: rates before the target stay.
        { " -b:v 6000k -b:a 192k -target pal-dvd -ac 2 -ar 48000 -r 25 -c:a ac3 -c:v mpeg2video -aspect 1.25"
          " -vf \"scale=720:576,pad=720:612:0:18:black,scale=720:576\"",
            ".mpg" },
        { " -b:a 128k -target ntsc-svcd -b:v 1500k", ".mpg" },
    };
    // Most rows share an extension, so the number keeps their outputs apart, as in ours0.mpg and
    // ref0.mpg.
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        // The limit of 0.4 s, 10 frames at 25 fps, keeps the runs short and still reaches the
        // headers. It goes in front so that the row's own options keep their order around the
        // target.
        const std::string options = std::string(" -t 0.4") + c.options;
        const auto ours = folder / ("ours" + std::to_string(index) + c.extension);
        const auto theirs = folder / ("ref" + std::to_string(index) + c.extension);
        ++index;
        const TTerminateInfo info = convertOne(source.string(), "", ours.string(), options);
        ASSERT_FALSE(info.Failed) << info.FailureText;
        ASSERT_TRUE(convertWithFfmpegProgram(source, "", theirs, options));
        const DiscStreamFacts reference = discFacts(theirs);
        // Two unreadable files would both give default facts and compare equal, so the reference
        // must have been read before the comparison means anything.
        ASSERT_FALSE(reference.videoCodec.empty());
        EXPECT_EQ(discFacts(ours), reference);
    }
}

TEST(Targets, OptionsAroundATargetOverrideInOrder)
{
    convert::OutputSettings before;
    convert::OutputSettings after;
    std::string errorText;
    // The same overrides are parsed once in front of the target and once behind it, and only the
    // sampling rate is expected to come out differently.
    ASSERT_TRUE(convert::parseOutputOptions(" -b:v 2000k -g 5 -ar 22050 -target pal-dvd", before, errorText));
    ASSERT_TRUE(convert::parseOutputOptions(" -target pal-dvd -b:v 2000k -ar 22050", after, errorText));
    // As with the ffmpeg program, a bit rate or GOP before the target stays
    // while the sampling rate is the target's.
    EXPECT_EQ(before.videoBitRate, 2000000);
    // The subscript adds an empty entry for a missing key, so an option that was never set fails
    // here as an empty string.
    EXPECT_EQ(before.videoOptions["g"], "5");
    // The target still fills in what the text before it left open.
    EXPECT_EQ(before.videoOptions["maxrate"], "9000000");
    EXPECT_EQ(before.sampleRate, 48000);
    EXPECT_EQ(after.videoBitRate, 2000000);
    EXPECT_EQ(after.sampleRate, 22050);
    EXPECT_EQ(after.format, "dvd");
    // The values in this object have been checked by now, so it can take the refused parse.
    EXPECT_FALSE(convert::parseOutputOptions(" -target laserdisc", after, errorText));
    convert::OutputSettings ntsc;
    // The last argument supplies the norm when the target names none: NTSC gives 480 lines where
    // PAL gives 576.
    ASSERT_TRUE(convert::parseOutputOptions(" -target dvd", ntsc, errorText, convert::DiscNorm::Ntsc));
    EXPECT_EQ(ntsc.height, 480);
}

TEST(Targets, VolumeScalesTheSound)
{
    const auto source = aviSource(160, 120, 1.0);
    const auto folder = testFolder("volume");
    double levels[3] = {};
    // 256 leaves the sound as it is and serves as the reference, so 128 must halve the level and
    // 512 double it.
    const char* volumes[3] = { "256", "128", "512" };
    for (int i = 0; i < 3; ++i) {
        const auto target = folder / ("v" + std::to_string(i) + ".wav");
        ASSERT_FALSE(convertOne(source.string(), "", target.string(), std::string(" -vol ") + volumes[i]).Failed);
        levels[i] = audioLevel(target);
    }
    // Near silence would make the two quotients below meaningless.
    ASSERT_GT(levels[0], 0.01);
    EXPECT_NEAR(levels[1] / levels[0], 0.5, 0.02);
    // Doubling holds only while the louder sound stays clear of clipping, so the source must not
    // be made much louder.
    EXPECT_NEAR(levels[2] / levels[0], 2.0, 0.04);
}

TEST(Targets, SubtitlesAreCopiedIntoMatroskaOrLeftOut)
{
    const auto folder = testFolder("subtitles");
    const auto srt = folder / "words.srt";
    // The temporary stream is destroyed at the end of the statement, which writes out and closes
    // the file before the converter opens it.
    std::ofstream(srt) << "1\n00:00:00,000 --> 00:00:01,000\nHello\n\n2\n00:00:01,000 --> 00:00:02,000\nagain\n";
    const auto withText = folder / "words.mkv";
    // The Matroska file made here holds only subtitles and is the input of the next two
    // conversions.
    ASSERT_FALSE(convertOne(srt.string(), "", withText.string(), " -c:s copy").Failed);
    EXPECT_TRUE(probeFile(withText).hasSubtitles);

    const auto source = aviSource(160, 120, 1.0);
    const auto kept = folder / "kept.mkv";
    const auto dropped = folder / "dropped.mkv";
    ASSERT_FALSE(convertOne(withText.string(), "", kept.string(), " -c:s copy").Failed);
    EXPECT_TRUE(probeFile(kept).hasSubtitles);
    const TTerminateInfo info = convertOne(withText.string(), "", dropped.string(), " -sn");
    // With the subtitles left out nothing remains to write.
    EXPECT_TRUE(info.Failed);
    // The text is checked as well, so a failure for some other reason does not pass for the
    // expected one.
    EXPECT_NE(info.FailureText.find("does not contain any stream"), std::string::npos) << info.FailureText;
    const auto video = folder / "video.mkv";
    // Here a picture and sound remain, so the same -sn must succeed, even beside a codec choice
    // for subtitles.
    ASSERT_FALSE(convertOne(source.string(), "", video.string(), " -sn -c:s copy").Failed);
    EXPECT_FALSE(probeFile(video).hasSubtitles);
}

} // namespace
} // namespace tessaly::engine::convert_tests
