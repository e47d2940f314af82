/*
 * Runs conversions for the tests and measures the files they produce. Engine callbacks pass
 * through a locked queue and are run on the test thread, where a recording encoder stores them as
 * lists that the tests inspect afterwards. Probing opens a finished file with the FFmpeg
 * libraries, describes its first video and first audio stream and decodes them to the end; the
 * audio helpers decode again to get at the sample values. Generated sources are cached for the
 * life of the process, so tests must treat them as read-only.
 */
#include "ConvertTestSupport.h"

#include "MediaFixtures.h"
#include "av/AvPointers.h"
#include "tessaly/engine/EngineApi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

namespace tessaly::engine::convert_tests {

// The returned function keeps a pointer to this loop, so the loop must outlive every encoder that
// was given it.
EventDispatcher EventLoop::dispatcher()
{
    return [this](EngineCallback callback) {
        {
            std::lock_guard lock(mutex_);
            callbacks_.push_back(std::move(callback));
        }
        queued_.notify_one();
    };
}

// done() is tested before each callback, so the loop stops as soon as the condition holds and
// leaves later callbacks queued for the next call. The deadline is fixed once for the whole wait,
// not renewed for each callback, and a callback that is running is not interrupted.
bool EventLoop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        EngineCallback callback;
        {
            std::unique_lock lock(mutex_);
            // The predicate guards against spurious wake-ups and against callbacks queued before
            // the wait began. The result is false only if the queue is still empty at the
            // deadline.
            if (!queued_.wait_until(lock, deadline, [this] { return !callbacks_.empty(); }))
                return false;
            callback = std::move(callbacks_.front());
            callbacks_.pop_front();
        }
        // Called with the mutex released, so engine threads can go on queuing and the callback
        // itself may queue more without a deadlock.
        callback();
    }
    return true;
}

RecordingEncoder::RecordingEncoder(EventLoop& eventLoop)
    : loop(eventLoop)
{
    // The library is bound before the encoder is given its dispatcher and handlers. The handlers
    // capture this, so a RecordingEncoder must stay where it was built and not be copied or moved.
    EngineLibrary::instance().bindLinked(TessalyEngineApi());
    encoder.SetEventDispatcher(loop.dispatcher());
    encoder.OnProgress = [this](const TProgressInfo& info) {
        progress.push_back(info);
        timeline.emplace_back(info.EngineTask, false);
    };
    encoder.OnTerminate = [this](const TTerminateInfo& info) {
        terminations.push_back(info);
        timeline.emplace_back(info.EngineTask, true);
        // A negative task number marks the end of the batch. It is also kept in terminations and
        // timeline, so those hold one entry more than the tasks that ended.
        if (info.EngineTask < 0)
            ++batchEnds;
    };
}

bool RecordingEncoder::waitForBatchEnd(std::chrono::milliseconds limit)
{
    // batchEnds is not reset, so this waits for the first batch only; on a recorder that has
    // already seen one end it returns true at once.
    return loop.runUntil([this] { return batchEnds > 0; }, limit);
}

// Gives the first termination recorded for the task, or null if there is none. The pointer leads
// into the vector and may dangle once another termination is recorded, so use it after the batch
// has ended.
const TTerminateInfo* RecordingEncoder::terminateOf(int task) const
{
    for (const TTerminateInfo& info : terminations) {
        if (info.EngineTask == task)
            return &info;
    }
    return nullptr;
}

// Problems in queuing, a time-out and a missing event are all returned as a failed termination
// with a text saying which step broke, so callers need to check only one kind of result.
TTerminateInfo convertOne(const std::string& input, const std::string& inputOptions, const std::string& output,
    const std::string& outputOptions)
{
    EventLoop loop;
    RecordingEncoder recorder(loop);
    TFFEncoder& encoder = recorder.encoder;
    const int task = encoder.AddTask(input, TInputOptions { input, inputOptions });
    if (task < 0)
        return TTerminateInfo { task, false, true, "AddTask: " + encoder.LastFailureText() };
    TOutputOptions options;
    options.OptionText = outputOptions;
    if (encoder.SetOutput(task, output, options) < 0)
        return TTerminateInfo { task, false, true, "SetOutput: " + encoder.LastFailureText() };
    encoder.StartTask(1);
    if (!recorder.waitForBatchEnd())
        return TTerminateInfo { task, false, true, "timed out" };
    const TTerminateInfo* info = recorder.terminateOf(task);
    // Returned as a copy, because the recorder and its list are destroyed on return.
    return info ? *info : TTerminateInfo { task, false, true, "no termination event" };
}

std::filesystem::path testFolder(const std::string& label)
{
    return tessaly::testing::freshTestFolder("convert-" + label);
}

namespace {

const std::filesystem::path kFfmpegProgram = "/usr/bin/ffmpeg";

} // namespace

bool haveFfmpegProgram()
{
    return std::filesystem::exists(kFfmpegProgram);
}

bool convertWithFfmpegProgram(const std::filesystem::path& input, const std::string& inputOptions,
    const std::filesystem::path& output, const std::string& outputOptions)
{
    // The command goes through the shell. Option texts are inserted bare, so double quotes inside
    // them group words as they do in the engine's own splitter. The paths stand in single quotes
    // and must not contain one. -y overwrites an existing output and -nostdin keeps the program
    // from reading the test's input.
    const std::string command = kFfmpegProgram.string() + " -nostdin -v error -y " + inputOptions + " -i '"
        + input.string() + "' " + outputOptions + " '" + output.string() + "'";
    return std::system(command.c_str()) == 0;
}

std::filesystem::path aviSource(int width, int height, double seconds)
{
    static std::map<std::string, std::filesystem::path> made;
    // Being static, the folder is set up on the first call only; asking for it each time could
    // clear away the files that made still points to.
    static const std::filesystem::path folder = testFolder("sources");
    // For 160, 120 and 2.0 the key is 160x120-2.000000.
    const std::string key = std::to_string(width) + "x" + std::to_string(height) + "-" + std::to_string(seconds);
    if (auto found = made.find(key); found != made.end())
        return found->second;
    tessaly::testing::FixtureSpec spec;
    spec.name = key;
    spec.container = "avi";
    spec.extension = ".avi";
    spec.videoEncoder = "mpeg4";
    spec.width = width;
    spec.height = height;
    spec.frameRate = 25;
    spec.audio = { tessaly::testing::FixtureAudioTrack { "libmp3lame", 2, 44100, 440 } };
    spec.durationSeconds = seconds;
    const std::filesystem::path file = folder / ("source-" + key + ".avi");
    std::string errorText;
    // A failure gives an empty path and is not cached, so the next call tries again. Callers test
    // for empty().
    if (!tessaly::testing::writeFixture(spec, file, errorText))
        return {};
    made[key] = file;
    return file;
}

namespace {

// The stream is borrowed from the open format context, which must outlive the reader. A null
// decoder marks a stream that is not decoded.
struct StreamReader {
    const AVStream* stream = nullptr;
    av::CodecContextPtr decoder;
    std::int64_t lastEnd = AV_NOPTS_VALUE;
};

void describe(const AVStream& stream, ProbedStream& probed)
{
    const AVCodecParameters& par = *stream.codecpar;
    probed.codec = avcodec_get_name(par.codec_id);
    probed.width = par.width;
    probed.height = par.height;
    if (par.height > 0) {
        // The container's pixel shape is preferred to the codec's, and square pixels are assumed
        // if neither gives one. 720x576 with a pixel shape of 16:15 gives 16/15 * 720 / 576 =
        // 1.333.
        AVRational sar = stream.sample_aspect_ratio.num ? stream.sample_aspect_ratio : par.sample_aspect_ratio;
        if (sar.num <= 0)
            sar = AVRational { 1, 1 };
        probed.displayAspect = av_q2d(sar) * par.width / par.height;
    }
    probed.frameRate = av_q2d(stream.avg_frame_rate.num ? stream.avg_frame_rate : stream.r_frame_rate);
    probed.sampleRate = par.sample_rate;
    probed.channels = par.ch_layout.nb_channels;
    probed.bitRate = par.bit_rate;
    probed.codecTag = par.codec_tag;
    // Stream times count ticks of the stream's time base, so they are multiplied by it to get
    // seconds. An unset time becomes 0 and cannot be told from a real zero.
    probed.firstTime = stream.start_time != AV_NOPTS_VALUE ? stream.start_time * av_q2d(stream.time_base) : 0;
    probed.durationSeconds = stream.duration != AV_NOPTS_VALUE ? stream.duration * av_q2d(stream.time_base) : 0;
    probed.headerFrames = stream.nb_frames;
    if (const AVDictionaryEntry* language = av_dict_get(stream.metadata, "language", nullptr, 0))
        probed.language = language->value;
    if (const AVDictionaryEntry* encoder = av_dict_get(stream.metadata, "encoder", nullptr, 0))
        probed.encoderTag = encoder->value;
    probed.isDefault = (stream.disposition & AV_DISPOSITION_DEFAULT) != 0;
}

} // namespace

// Every early return gives what was found so far. opened stays false if the file cannot be read at
// all, and decodesCleanly becomes true only after the last packet has been read.
ProbedFile probeFile(const std::filesystem::path& file)
{
    ProbedFile probed;
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) < 0)
        return probed;
    // Ownership is taken only after a successful open, since avformat_open_input frees the context
    // itself when it fails.
    av::InputFormatPtr format(raw);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return probed;
    probed.opened = true;
    probed.format = format->iformat->name;
    // Container times are in microseconds, hence the division by 1e6.
    probed.durationSeconds = format->duration > 0 ? format->duration / 1e6 : 0;
    if (format->start_time != AV_NOPTS_VALUE)
        probed.startSeconds = format->start_time / 1e6;
    const AVDictionaryEntry* tag = nullptr;
    // Handing back the last entry makes av_dict_get continue after it, so the loop visits the tags
    // in turn until it gets null.
    while ((tag = av_dict_get(format->metadata, "", tag, AV_DICT_IGNORE_SUFFIX))) {
        std::string key = tag->key;
        // The character is taken as unsigned because std::tolower is undefined for negative
        // values, which bytes of non-ASCII text would give with a signed char.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        probed.tags[key] = tag->value;
    }
    // Both lists are indexed by stream number. Subtitles and further video or audio streams keep a
    // null entry, so their packets are read but neither counted nor decoded.
    std::vector<ProbedStream*> described(format->nb_streams, nullptr);
    std::vector<StreamReader> readers(format->nb_streams);
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream& stream = *format->streams[i];
        const AVMediaType type = stream.codecpar->codec_type;
        ProbedStream* target = nullptr;
        if (type == AVMEDIA_TYPE_SUBTITLE)
            probed.hasSubtitles = true;
        if (type == AVMEDIA_TYPE_VIDEO && !probed.hasVideo) {
            probed.hasVideo = true;
            target = &probed.video;
        } else if (type == AVMEDIA_TYPE_AUDIO && !probed.hasAudio) {
            probed.hasAudio = true;
            target = &probed.audio;
        }
        if (!target)
            continue;
        describe(stream, *target);
        described[i] = target;
        readers[i].stream = &stream;
        const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
        readers[i].decoder.reset(avcodec_alloc_context3(codec));
        avcodec_parameters_to_context(readers[i].decoder.get(), stream.codecpar);
        readers[i].decoder->pkt_timebase = stream.time_base;
        if (avcodec_open2(readers[i].decoder.get(), codec, nullptr) < 0)
            return probed;
    }
    bool clean = true;
    av::PacketPtr packet = av::makePacket();
    av::FramePtr frame = av::makeFrame();
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        StreamReader& reader = readers[static_cast<std::size_t>(packet->stream_index)];
        if (ProbedStream* target = described[static_cast<std::size_t>(packet->stream_index)])
            ++target->packets;
        if (reader.decoder) {
            // Pictures are counted by packet and not by decoded frame, so frames held back inside
            // the decoder do not lower the count.
            if (reader.stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
                ++probed.video.frames;
            if (avcodec_send_packet(reader.decoder.get(), packet.get()) < 0)
                clean = false;
            // Emptying the decoder after each packet makes room for the next. Left full, it would
            // refuse the next packet with EAGAIN and the file would wrongly count as damaged.
            while (avcodec_receive_frame(reader.decoder.get(), frame.get()) == 0)
                av_frame_unref(frame.get());
        }
        av_packet_unref(packet.get());
    }
    probed.decodesCleanly = clean;
    return probed;
}

namespace {

// Decodes the first audio stream, in planar float where the decoder offers
// it, and hands each frame to take; false if the file cannot be read.
bool decodeAudio(const std::filesystem::path& file, const std::function<void(const AVFrame&)>& take)
{
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) < 0)
        return false;
    av::InputFormatPtr format(raw);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return false;
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0)
        return false;
    const AVStream& stream = *format->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    av::CodecContextPtr decoder(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(decoder.get(), stream.codecpar);
    // This is only a request, and a decoder may ignore it, which is why sampleAt also reads 16-bit
    // samples.
    decoder->request_sample_fmt = AV_SAMPLE_FMT_FLTP;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return false;
    av::PacketPtr packet = av::makePacket();
    av::FramePtr frame = av::makeFrame();
    auto drain = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            take(*frame);
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(decoder.get(), packet.get()) >= 0)
            drain();
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended; the second drain then collects the
    // frames it was still holding.
    avcodec_send_packet(decoder.get(), nullptr);
    drain();
    return true;
}

// Interleaved samples lie channel by channel within each instant: in stereo, index 3 of channel 1
// is at 3 * 2 + 1 = 7. Dividing by 32768 maps -32768 to -1.0. Any other sample format reads as 0,
// which looks like silence.
double sampleAt(const AVFrame& frame, int channel, int index)
{
    switch (static_cast<AVSampleFormat>(frame.format)) {
    case AV_SAMPLE_FMT_FLTP:
        return reinterpret_cast<const float*>(frame.extended_data[channel])[index];
    case AV_SAMPLE_FMT_S16:
        return reinterpret_cast<const std::int16_t*>(frame.data[0])[index * frame.ch_layout.nb_channels + channel]
            / 32768.0;
    case AV_SAMPLE_FMT_S16P:
        return reinterpret_cast<const std::int16_t*>(frame.extended_data[channel])[index] / 32768.0;
    default:
        return 0;
    }
}

} // namespace

double audioLevel(const std::filesystem::path& file)
{
    double sum = 0;
    std::int64_t count = 0;
    const bool read = decodeAudio(file, [&](const AVFrame& frame) {
        for (int c = 0; c < frame.ch_layout.nb_channels; ++c) {
            for (int i = 0; i < frame.nb_samples; ++i) {
                const double v = sampleAt(frame, c, i);
                sum += v * v;
                ++count;
            }
        }
    });
    // -1 stands for an unreadable file or one without samples, so it cannot be mistaken for
    // silence, which gives 0. All channels go into one mean.
    return read && count ? std::sqrt(sum / static_cast<double>(count)) : -1;
}

std::vector<float> audioSamples(const std::filesystem::path& file)
{
    std::vector<float> samples;
    // The result is not checked: a file that cannot be read gives an empty vector.
    decodeAudio(file, [&](const AVFrame& frame) {
        for (int i = 0; i < frame.nb_samples; ++i)
            samples.push_back(static_cast<float>(sampleAt(frame, 0, i)));
    });
    return samples;
}

} // namespace tessaly::engine::convert_tests
