/*
 * Drives FFmpeg from rendered RGB frames to a finished AVI file. writeOldFilmClip sets up the
 * writer and encoder, then converts each frame to YUV and passes it to encode, which moves the
 * resulting packets into the file. The order matters: open the encoder, copy its parameters to the
 * stream, open the file, write the header, send frames, drain, write the trailer. The first
 * failing step ends the work with its message.
 */
#include "OldFilmWriter.h"

#include "av/AvPointers.h"

namespace tessaly::assets {

namespace av = tessaly::engine::av;

namespace {

// Puts the failed step before the text for the code, as in "opening the encoder: ...".
std::string errorText(const char* what, int code)
{
    return std::string(what) + ": " + av::errorText(code);
}

// Sends frame (or the end of the stream when null) and writes every packet
// the encoder gives back.
std::string encode(AVCodecContext* encoder, AVFormatContext* output, AVStream* stream, AVFrame* frame, AVPacket* packet)
{
    int result = avcodec_send_frame(encoder, frame);
    if (result < 0)
        return errorText("sending a frame", result);
    while ((result = avcodec_receive_packet(encoder, packet)) >= 0) {
        // Converts from encoder ticks to the stream's time base, which avformat_write_header may
        // have changed from the one asked for.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        result = av_interleaved_write_frame(output, packet);
        if (result < 0)
            return errorText("writing a packet", result);
    }
    // EAGAIN means the encoder wants another frame and EOF that it is drained; both are normal
    // ends of the loop.
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF)
        return errorText("encoding", result);
    return {};
}

} // namespace

std::string writeOldFilmClip(const std::string& path, const OldFilmClipSize& size)
{
    AVFormatContext* rawOutput = nullptr;
    int result = avformat_alloc_output_context2(&rawOutput, nullptr, "avi", path.c_str());
    if (result < 0)
        return errorText("creating the AVI writer", result);
    av::OutputFormatPtr output(rawOutput);

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (codec == nullptr)
        return "no Motion JPEG encoder";
    av::CodecContextPtr encoder(avcodec_alloc_context3(codec));
    AVStream* stream = avformat_new_stream(output.get(), nullptr);
    if (!encoder || stream == nullptr)
        return "out of memory";
    encoder->width = size.width;
    encoder->height = size.height;
    encoder->time_base = AVRational { 1, size.framesPerSecond };
    encoder->framerate = AVRational { size.framesPerSecond, 1 };
    encoder->pix_fmt = AV_PIX_FMT_YUVJ420P;
    encoder->color_range = AVCOL_RANGE_JPEG;
    // With this flag, global_quality asks for a constant quality of 3 on the quantizer scale,
    // where lower is finer, in place of a bit rate.
    encoder->flags |= AV_CODEC_FLAG_QSCALE;
    encoder->global_quality = FF_QP2LAMBDA * 3;
    // Has to be decided before avcodec_open2, which acts on the flags.
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((result = avcodec_open2(encoder.get(), codec, nullptr)) < 0)
        return errorText("opening the encoder", result);
    if ((result = avcodec_parameters_from_context(stream->codecpar, encoder.get())) < 0)
        return errorText("describing the stream", result);
    stream->time_base = encoder->time_base;
    stream->avg_frame_rate = encoder->framerate;

    if ((result = avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
        return errorText("creating the file", result);
    if ((result = avformat_write_header(output.get(), nullptr)) < 0)
        return errorText("writing the header", result);

    av::FramePtr frame = av::makeFrame();
    av::PacketPtr packet = av::makePacket();
    av::SwsContextPtr scaler(sws_getContext(size.width, size.height, AV_PIX_FMT_RGB24, size.width, size.height,
        AV_PIX_FMT_YUVJ420P, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr));
    if (!frame || !packet || !scaler)
        return "out of memory";
    frame->format = AV_PIX_FMT_YUVJ420P;
    frame->width = size.width;
    frame->height = size.height;
    if ((result = av_frame_get_buffer(frame.get(), 0)) < 0)
        return errorText("allocating a frame", result);

    for (int index = 0; index < size.frameCount; ++index) {
        // The encoder may still hold a reference to the last frame's buffer; if so, this gives the
        // frame its own copy before sws_scale overwrites it.
        if ((result = av_frame_make_writable(frame.get())) < 0)
            return errorText("preparing a frame", result);
        const std::vector<std::uint8_t> rgb = renderOldFilmFrame(index, size);
        const std::uint8_t* source[1] = { rgb.data() };
        const int sourceStride[1] = { size.width * 3 };
        sws_scale(scaler.get(), source, sourceStride, 0, size.height, frame->data, frame->linesize);
        // Counted in ticks of the encoder's time base: at 25 frames per second, index 50 is shown
        // at 2 seconds.
        frame->pts = index;
        if (std::string problem = encode(encoder.get(), output.get(), stream, frame.get(), packet.get());
            !problem.empty())
            return problem;
    }
    // A null frame drains the packets the encoder still holds; this must come before the trailer.
    if (std::string problem = encode(encoder.get(), output.get(), stream, nullptr, packet.get()); !problem.empty())
        return problem;
    if ((result = av_write_trailer(output.get())) < 0)
        return errorText("finishing the file", result);
    return {};
}

} // namespace tessaly::assets
