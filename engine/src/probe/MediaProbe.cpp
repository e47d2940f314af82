/*
 * Opens one media file, answers questions about its container and streams, and decodes pictures
 * from it on demand. The report and record calls need a successful open() and read the analysed
 * input without moving it, while seek() and decodeFrame() set inputMoved_. Pictures go from
 * packet_ through decoder_ into frame_ and on to picture_, which copyFrame() turns into a bitmap.
 * fail() keeps the text of a failure in lastError_. close() resets the state and hands on an input
 * that was not moved.
 */
#include "MediaProbe.h"

#include "av/DisplayRotation.h"
#include "av/ProbedInputHandOver.h"

#include "ProbeReport.h"
#include "StreamListing.h"
#include "StreamRecords.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace tessaly::engine {

namespace {

constexpr const char* kNotLoaded = "file not loaded.";
// Decoding one picture of a local file never needs this long; the budget
// only stops a pathological input from holding the caller.
constexpr std::chrono::milliseconds kDecodeBudget { 30'000 };

const char* kindName(AVMediaType type)
{
    return type == AVMEDIA_TYPE_VIDEO ? "video" : "audio";
}

} // namespace

// Returns false so that a bool method can store the reason and leave in one statement. A later
// success does not clear the text, so it has meaning just after a call that failed.
bool MediaProbe::fail(std::string text)
{
    lastError_ = std::move(text);
    return false;
}

EngineMessage MediaProbe::lastFailure() const
{
    return av::MessageOfText(lastError_, { &input_.failure(), &note_ });
}

bool MediaProbe::open(const std::string& path, const std::string& forcedFormat)
{
    // Comes before release(): close() may itself put the old input aside, and release() then drops
    // that one too.
    close();
    // The input a previous probe left for a conversion is not wanted once
    // the next file is probed.
    av::probed_input::release();
    std::string error;
    if (!input_.open(path, forcedFormat, av::InputLimits {}, error))
        return fail(std::move(error));
    if (countOf(AVMEDIA_TYPE_VIDEO) == 0 && countOf(AVMEDIA_TYPE_AUDIO) == 0) {
        close();
        return fail(note_.say({ .kind = EngineMessageKind::SourceWithoutStreams, .file = path }));
    }
    path_ = path;
    // With a forced format the size is not asked for and stays at the -1 that close() set; a
    // failed query gives -1 as well.
    if (forcedFormat.empty()) {
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(path, sizeError);
        fileSizeBytes_ = sizeError ? -1 : static_cast<std::int64_t>(size);
    }
    return true;
}

void MediaProbe::close()
{
    decoder_.reset();
    decoderStream_ = -1;
    av_packet_unref(packet_.get());
    av_frame_unref(frame_.get());
    av_frame_unref(picture_.get());
    frameReady_ = false;
    draining_ = false;
    endOfStream_ = false;
    // Must run before input_.close() and the reset of inputMoved_. Later there would be no input
    // left to hand over, or a moved one would pass as unmoved.
    if (input_.get() && !inputMoved_)
        av::probed_input::keep(std::move(input_));
    input_.close();
    inputMoved_ = false;
    path_.clear();
    fileSizeBytes_ = -1;
}

// Compares the codec type alone, so cover art counts as video here, while streamListOf() lists it
// as an attachment.
int MediaProbe::countOf(AVMediaType type) const
{
    const AVFormatContext* input = input_.get();
    if (!input)
        return 0;
    int count = 0;
    for (unsigned i = 0; i < input->nb_streams; ++i)
        count += input->streams[i]->codecpar->codec_type == type ? 1 : 0;
    return count;
}

// With audio at index 0 and video at 1, asking for video with -1 gives 1, while asking for it with
// 0 fails because the type differs.
int MediaProbe::resolveStream(int streamIndex, AVMediaType type)
{
    const AVFormatContext* input = input_.get();
    if (!input) {
        fail(kNotLoaded);
        return -1;
    }
    if (streamIndex < 0) {
        // The default stream is the first of its type, not the one the
        // libraries would rate best.
        for (unsigned i = 0; i < input->nb_streams; ++i) {
            if (input->streams[i]->codecpar->codec_type == type)
                return static_cast<int>(i);
        }
        fail(std::string("no ") + kindName(type) + " stream.");
        return -1;
    }
    // Negative indexes have left above, so the cast cannot turn one into a large number.
    if (static_cast<unsigned>(streamIndex) >= input->nb_streams) {
        fail("stream index #" + std::to_string(streamIndex) + " is invalid.");
        return -1;
    }
    if (input->streams[streamIndex]->codecpar->codec_type != type) {
        fail("stream #" + std::to_string(streamIndex) + " is not " + kindName(type) + " stream.");
        return -1;
    }
    return streamIndex;
}

std::string MediaProbe::report()
{
    if (!isOpen()) {
        fail(kNotLoaded);
        return {};
    }
    return buildProbeReport(*input_.get(), path_, fileSizeBytes_);
}

TFileInfo MediaProbe::fileInfo()
{
    if (!isOpen()) {
        fail(kNotLoaded);
        return {};
    }
    return fileInfoOf(*input_.get(), fileSizeBytes_);
}

TVideoStreamInfo MediaProbe::videoInfo(int streamIndex)
{
    const int stream = resolveStream(streamIndex, AVMEDIA_TYPE_VIDEO);
    // An empty record stands for a failure; resolveStream() has then stored the reason.
    return stream < 0 ? TVideoStreamInfo {} : videoInfoOf(*input_.get()->streams[stream]);
}

TStreamList MediaProbe::streamList()
{
    return input_.get() ? streamListOf(*input_.get()) : TStreamList {};
}

TAudioStreamInfo MediaProbe::audioInfo(int streamIndex)
{
    const int stream = resolveStream(streamIndex, AVMEDIA_TYPE_AUDIO);
    return stream < 0 ? TAudioStreamInfo {} : audioInfoOf(*input_.get()->streams[stream]);
}

bool MediaProbe::seek(int flags, std::int64_t positionUs)
{
    AVFormatContext* input = input_.get();
    if (!input)
        return fail(kNotLoaded);
    // Set before the seek, since a failed one may have moved the input too.
    inputMoved_ = true;
    std::int64_t target = positionUs;
    // Callers count from the start of the media, but the container's clock may begin elsewhere:
    // with a start_time of 1400000, position 5000000 becomes 6400000.
    if (input->start_time != AV_NOPTS_VALUE)
        target += input->start_time;
    // Other flags, such as seeking by byte, would change what target means, so they are masked
    // out.
    const int seekFlags = flags & (AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
    input_.guard()->arm(kDecodeBudget);
    // Stream -1 makes the times microseconds. The upper limit equals the target, so the seek asks
    // for a point at or before it.
    const int result = avformat_seek_file(input, -1, INT64_MIN, target, target, seekFlags);
    input_.guard()->disarm();
    if (result < 0)
        return fail("seek failed: " + av::errorText(result));
    // Drops what the decoder holds from the old position and ends a drain, so that it accepts
    // packets again; the two flags below follow suit.
    if (decoder_)
        avcodec_flush_buffers(decoder_.get());
    draining_ = false;
    endOfStream_ = false;
    return true;
}

// Keeps the decoder while the stream stays the same, so repeated calls go on from picture to
// picture. The index must come from resolveStream(), as it is used here unchecked.
bool MediaProbe::prepareDecoder(int streamIndex)
{
    if (decoder_ && decoderStream_ == streamIndex)
        return true;
    AVFormatContext* input = input_.get();
    std::string error;
    decoder_ = av::openStreamDecoder(*input->streams[streamIndex], error);
    if (!decoder_) {
        decoderStream_ = -1;
        return fail(std::move(error));
    }
    decoderStream_ = streamIndex;
    draining_ = false;
    // Grabbing pictures needs nothing from the other streams.
    for (unsigned i = 0; i < input->nb_streams; ++i)
        input->streams[i]->discard = static_cast<int>(i) == streamIndex ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    return true;
}

bool MediaProbe::decodeFrame(int streamIndex)
{
    const int stream = resolveStream(streamIndex, AVMEDIA_TYPE_VIDEO);
    if (stream < 0)
        return false;
    inputMoved_ = true;
    if (!prepareDecoder(stream))
        return false;
    // Stays set until seek() or close(), so further calls fail without reading.
    if (endOfStream_)
        return fail("end of stream.");

    AVFormatContext* input = input_.get();
    // One budget covers the whole loop, however many packets a picture takes. The loop is left by
    // break alone, so disarm() is reached.
    input_.guard()->arm(kDecodeBudget);
    bool ready = false;
    while (true) {
        // Asks the decoder before reading more, because one packet can yield several pictures and
        // a full decoder refuses new input.
        int result = avcodec_receive_frame(decoder_.get(), frame_.get());
        if (result == 0) {
            // av_frame_move_ref() overwrites its target without freeing it, so the old picture is
            // released first.
            av_frame_unref(picture_.get());
            av_frame_move_ref(picture_.get(), frame_.get());
            frameReady_ = true;
            ready = true;
            break;
        }
        // EAGAIN asks for another packet, which cannot follow once draining has begun. Other codes
        // end decoding too: AVERROR_EOF is the normal end, the rest are reported as errors.
        if (result != AVERROR(EAGAIN) || draining_) {
            endOfStream_ = true;
            fail(result == AVERROR_EOF ? std::string("end of stream.") : "decoding failed: " + av::errorText(result));
            break;
        }
        result = av_read_frame(input, packet_.get());
        if (result == AVERROR(EAGAIN))
            continue;
        if (result < 0) {
            // End of file or a read error: let the decoder hand out what it
            // still holds.
            draining_ = true;
            // The null packet starts the drain: the next receive calls give the pictures still
            // held and then AVERROR_EOF.
            avcodec_send_packet(decoder_.get(), nullptr);
            continue;
        }
        if (packet_->stream_index == stream) {
            // A damaged packet is skipped like the command-line tools do;
            // the next one may decode.
            avcodec_send_packet(decoder_.get(), packet_.get());
        }
        // Also needed for packets of other streams, since av_read_frame() hands over a reference
        // that would otherwise leak.
        av_packet_unref(packet_.get());
    }
    input_.guard()->disarm();
    return ready;
}

bool MediaProbe::copyFrame(Bitmap24& target)
{
    if (!frameReady_)
        return fail("picture not ready, please decode first");
    std::string error;
    if (!converter_.toBitmap(*picture_, target, error))
        return fail(std::move(error));
    // The tools draw and crop on the picture as it is shown.
    if (const int turn = av::uprightTurnDegrees(*input_.get()->streams[decoderStream_]); turn != 0)
        target = av::turned(target, turn);
    return true;
}

} // namespace tessaly::engine
