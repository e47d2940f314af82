// The per-frame hook: every output frame once, one call at a time across
// tasks, and what the handler paints is what gets encoded.

#include "ConvertTestSupport.h"
#include "av/AvPointers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

namespace tessaly::engine::convert_tests {
namespace {

// Runs real conversions with a frame handler installed and compares what the handler saw and
// painted with the files that came out. The handlers record into locals captured by reference, the
// test waits for the batch to end, and the records are then set against the decoded pictures.
// middleColours decodes a finished file and keeps one RGB sample per picture, so that sample i can
// be matched with call i. The last test starts no task and checks a refusal made when the output
// is set.
struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The colour in the middle of every picture of the file, in order.
std::vector<Colour> middleColours(const std::filesystem::path& file)
{
    // Stays empty when the file can't be opened, holds no video or its decoder won't open, so
    // callers check the size before indexing.
    std::vector<Colour> colours;
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) < 0)
        return colours;
    av::InputFormatPtr format(raw);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return colours;
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return colours;
    const AVStream& stream = *format->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    av::CodecContextPtr decoder(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(decoder.get(), stream.codecpar);
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return colours;
    av::PacketPtr packet = av::makePacket();
    av::FramePtr frame = av::makeFrame();
    av::SwsContextPtr sws;
    auto takeDecoded = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            // sws_getCachedContext either returns the context it was given or frees it and makes
            // another, so the old pointer is released first; letting reset free it as well would
            // be a double free.
            sws.reset(sws_getCachedContext(sws.release(), frame->width, frame->height,
                static_cast<AVPixelFormat>(frame->format), frame->width, frame->height, AV_PIX_FMT_RGB24, SWS_POINT,
                nullptr, nullptr, nullptr));
            std::vector<std::uint8_t> rgb(static_cast<std::size_t>(frame->width) * frame->height * 3);
            std::uint8_t* planes[4] = { rgb.data(), nullptr, nullptr, nullptr };
            const int strides[4] = { frame->width * 3, 0, 0, 0 };
            sws_scale(sws.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
            // Rows are packed without padding, so the byte offset is (row * width + column) * 3:
            // an 80x60 picture gives (30 * 80 + 40) * 3 = 7320, where red, green and blue follow
            // one another.
            const std::size_t middle
                = (static_cast<std::size_t>(frame->height / 2) * frame->width + frame->width / 2) * 3;
            colours.push_back({ rgb[middle], rgb[middle + 1], rgb[middle + 2] });
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(decoder.get(), packet.get()) >= 0)
            takeDecoded();
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input is over; pictures it still holds come out in
    // the second takeDecoded, and without it the last ones could be missing.
    avcodec_send_packet(decoder.get(), nullptr);
    takeDecoded();
    return colours;
}

TEST(Hook, SeesEveryOutputFrameOnceOneCallAtATimeAndItsPaintIsEncoded)
{
    const auto source = aviSource(160, 120, 2.0);
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("hook");
    EventLoop loop;
    RecordingEncoder recorder(loop);
    TFFEncoder& encoder = recorder.encoder;
    std::atomic<int> calls[2] = { 0, 0 };
    std::atomic<int> inside { 0 };
    std::atomic<bool> overlapped { false };
    std::atomic<bool> wrongSize { false };
    encoder.OnVideoOutputHook = [&](THookInfo& info) {
        // The count goes up on entry and down as the last step, so a value above 1 means that
        // another call is still painting.
        if (++inside > 1)
            overlapped = true;
        ++calls[info.EngineTask];
        Bitmap24& bitmap = *info.FrameBitmap;
        if (bitmap.width() != 80 || bitmap.height() != 60)
            wrongSize = true;
        // Task 1 alone is painted; task 0 is the control that shows paint doesn't leak between
        // tasks.
        if (info.EngineTask == 1) {
            for (int y = 0; y < bitmap.height(); ++y) {
                std::uint8_t* row = bitmap.pictureRow(y);
                for (int x = 0; x < bitmap.width(); ++x) {
                    row[3 * x] = 0; // blue
                    row[3 * x + 1] = 0; // green
                    row[3 * x + 2] = 255; // red
                }
            }
        }
        --inside;
    };
    // Task 0 repeats frames for its higher rate: each repeat is an output
    // frame of its own.
    const char* outputs[2] = { "watched.mp4", "red.mkv" };
    const char* options[2] = { " -r 50 -vf \"scale=80:60\"", " -vf \"scale=80:60\" -c:v ffv1" };
    for (int i = 0; i < 2; ++i) {
        const int task = encoder.AddTask(source.string(), TInputOptions { source.string(), "" });
        TOutputOptions output;
        output.OptionText = options[i];
        output.HookVideoOutput = true;
        // SetOutput returning i ties the task number to its slot in calls and its name in outputs.
        ASSERT_EQ(encoder.SetOutput(task, (folder / outputs[i]).string(), output), i) << encoder.LastFailureText();
    }
    encoder.StartTask(2);
    ASSERT_TRUE(recorder.waitForBatchEnd());
    for (int i = 0; i < 2; ++i) {
        const TTerminateInfo* info = recorder.terminateOf(i);
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->Failed) << info->FailureText;
        EXPECT_EQ(calls[i], probeFile(folder / outputs[i]).video.frames);
    }
    // Two seconds at 50 pictures a second make about 100 calls; without repeats there would be
    // about 50.
    EXPECT_GT(calls[0], 90);
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(wrongSize);
    const std::vector<Colour> red = middleColours(folder / "red.mkv");
    ASSERT_FALSE(red.empty());
    EXPECT_GT(red[0].red, 240);
    EXPECT_LT(red[0].green, 16);
    EXPECT_LT(red[0].blue, 16);
    const std::vector<Colour> watched = middleColours(folder / "watched.mp4");
    ASSERT_FALSE(watched.empty());
    EXPECT_FALSE(watched[0].red > 200 && watched[0].green < 50 && watched[0].blue < 50)
        << "the untouched task came out red";
}

// The hook paints on a thread of its own while the worker goes on decoding
// and encoding: each picture must still come out painted as its own call
// painted it, in order, the last one included.
TEST(Hook, EveryPaintedPictureIsEncodedInItsPlace)
{
    const auto source = aviSource(160, 120, 2.0);
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("hook_order");
    EventLoop loop;
    RecordingEncoder recorder(loop);
    std::vector<std::int64_t> times;
    recorder.encoder.OnVideoOutputHook = [&](THookInfo& info) {
        // A grey level of its own for each call, far enough apart to
        // survive the colour conversions.
        const auto level = static_cast<std::uint8_t>(16 + (times.size() * 37) % 224);
        // Appended after the level is worked out, so size() above is this call's index from 0:
        // call 0 paints 16, call 1 paints 53, call 7 paints 16 + 259 % 224 = 51.
        times.push_back(info.FrameTime);
        Bitmap24& bitmap = *info.FrameBitmap;
        for (int y = 0; y < bitmap.height(); ++y)
            std::fill_n(bitmap.pictureRow(y), bitmap.width() * 3, level);
    };
    const int task = recorder.encoder.AddTask(source.string(), TInputOptions { source.string(), "" });
    TOutputOptions output;
    output.OptionText = " -c:v ffv1 -an";
    output.HookVideoOutput = true;
    ASSERT_EQ(recorder.encoder.SetOutput(task, (folder / "grey.mkv").string(), output), 0)
        << recorder.encoder.LastFailureText();
    recorder.encoder.StartTask(1);
    ASSERT_TRUE(recorder.waitForBatchEnd());
    const TTerminateInfo* info = recorder.terminateOf(0);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->Failed) << info->FailureText;
    const std::vector<Colour> colours = middleColours(folder / "grey.mkv");
    // Equal counts let index i mean the same picture in both lists; a lost last picture would show
    // here.
    ASSERT_EQ(colours.size(), times.size());
    ASSERT_GT(times.size(), 40u);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const int level = 16 + static_cast<int>((i * 37) % 224);
        // Neighbouring levels differ by 37 or, on wrapping, by 187, so a tolerance of 3 absorbs
        // conversion rounding yet still exposes a picture out of place by one.
        EXPECT_NEAR(colours[i].green, level, 3) << "picture " << i;
        if (i > 0) {
            EXPECT_GT(times[i], times[i - 1]) << "picture " << i;
        }
    }
}

TEST(Hook, OnlyTwentyFourBitPicturesAreOffered)
{
    EventLoop loop;
    RecordingEncoder recorder(loop);
    const auto folder = testFolder("hookbits");
    const std::string input = (folder / "in.avi").string();
    ASSERT_EQ(recorder.encoder.AddTask(input, TInputOptions { input, "" }), 0);
    TOutputOptions output;
    output.HookVideoOutput = true;
    output.HookPixelBits = 32;
    EXPECT_LT(recorder.encoder.SetOutput(0, (folder / "out.mp4").string(), output), 0);
    // The text is checked too, since in.avi isn't written here and a negative result alone
    // wouldn't tell which refusal was met.
    EXPECT_NE(recorder.encoder.LastFailureText().find("24-bit"), std::string::npos);
}

} // namespace
} // namespace tessaly::engine::convert_tests
