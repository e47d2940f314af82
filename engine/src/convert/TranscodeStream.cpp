/*
 * Carries one stream from input packets through decoder, filter graph and encoder to the output
 * file. setUp builds the chain once; after that each stage is drained as far as it will go before
 * the next packet is taken. Subclasses supply the formats, the graph and the delivery of filtered
 * frames, and call encode for what should be written. Inputs can be switched while encoder and
 * output stream stay the same, so later material is converted to the format the encoder was opened
 * with. finish flushes the stages in order and must come last.
 */
#include "TranscodeStream.h"

#include "av/SecureInput.h"

#include <algorithm>
#include <cstring>

namespace tessaly::engine::convert {

namespace {

constexpr AVRational kMicroseconds { 1, 1000000 };

#if LIBAVCODEC_VERSION_INT < AV_VERSION_INT(60, 30, 100)
// As the ffmpeg program: the stream carries the encoder's rate and buffer
// properties before the header is written, since the programme stream
// muxer announces its decoder buffer from them. Later libavcodec versions
// copy them into the stream's parameters in avcodec_parameters_from_context,
// where the muxers look for them.
bool copyCodedSideData(const AVCodecContext& encoder, AVStream& stream, std::string& errorText)
{
    for (int i = 0; i < encoder.nb_coded_side_data; ++i) {
        const AVPacketSideData& data = encoder.coded_side_data[i];
        // The stream owns this new buffer and the encoder keeps its own, so the bytes have to be
        // copied.
        std::uint8_t* copy = av_stream_new_side_data(&stream, data.type, data.size);
        if (!copy) {
            errorText = av::errorText(AVERROR(ENOMEM));
            return false;
        }
        std::memcpy(copy, data.data, data.size);
    }
    return true;
}
#endif

std::string filteringError(int result)
{
    return "Error while filtering: " + av::errorText(result);
}

} // namespace

TranscodeStream::TranscodeStream(const AVStream& input, OutputFile& output, const StreamTiming& timing)
    : input_(&input)
    , output_(output)
    , timing_(timing)
{
}

bool TranscodeStream::openDecoder(std::string& errorText)
{
    decoder_ = av::openStreamDecoder(*input_, errorText);
    if (!decoder_)
        return false;
    // The subclass has to know the source format before it is asked for its chain and, later, for
    // the graph.
    takeSourceFormat(*decoder_);
    chain_ = settingsChain();
    return true;
}

bool TranscodeStream::setUp(const AVCodec& encoder, const OutputSettings& settings, std::string& errorText)
{
    // Only the addresses are kept, so settings and encoder must outlive this stream.
    settings_ = &settings;
    codec_ = &encoder;
    filterThreads_ = settings.threads.value_or(0);
    // The graph comes before the encoder, which is opened for what the graph's sink delivers.
    if (!openDecoder(errorText) || !configureGraph(nullptr, chain_, errorText))
        return false;

    // Some containers keep codec headers in the file header instead of in the packets; the encoder
    // has to know this before it is opened.
    const bool globalHeader = (output_.format()->flags & AVFMT_GLOBALHEADER) != 0;
    if (!openEncoder(encoder, globalHeader, errorText))
        return false;

    stream_ = output_.addStream(errorText);
    if (!stream_)
        return false;
    const int result = avcodec_parameters_from_context(stream_->codecpar, encoder_.get());
    if (result < 0) {
        errorText = av::errorText(result);
        return false;
    }
#if LIBAVCODEC_VERSION_INT < AV_VERSION_INT(60, 30, 100)
    if (!copyCodedSideData(*encoder_, *stream_, errorText))
        return false;
#endif
    // This is only a request: the muxer may choose another time base when it writes the header,
    // which is why encode rescales each packet.
    stream_->time_base = encoder_->time_base;
    describeOutput(*stream_);
    return true;
}

bool TranscodeStream::send(const AVPacket& packet, std::string& errorText)
{
    if (done_)
        return true;
    int result = avcodec_send_packet(decoder_.get(), &packet);
    // The decoder takes no more input until its finished frames are fetched, so they are drained
    // and the same packet is sent again.
    if (result == AVERROR(EAGAIN)) {
        if (!receiveDecoded(errorText))
            return false;
        result = avcodec_send_packet(decoder_.get(), &packet);
    }
    // A packet the decoder rejects is counted and skipped; it does not fail the task.
    if (result < 0 && result != AVERROR_EOF)
        countDamage();
    return receiveDecoded(errorText);
}

void TranscodeStream::countDamage()
{
    // On a sought input, two packets that fail before the first frame count as 0, and one that
    // fails after it counts as 1. An input read from its start counts them from the first packet.
    if (decodedSinceSeek_ || !timing_.sought)
        ++damagedPackets_;
}

// Passes on the frames that are ready. A decoding error is only counted; false means that
// filtering, encoding or writing failed.
bool TranscodeStream::receiveDecoded(std::string& errorText)
{
    for (;;) {
        const int result = avcodec_receive_frame(decoder_.get(), decoded_.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0) {
            countDamage();
            return true;
        }
        decodedSinceSeek_ = true;
        const bool ok = filterFrame(*decoded_, errorText);
        av_frame_unref(decoded_.get());
        if (!ok)
            return false;
    }
}

bool TranscodeStream::filterFrame(AVFrame& frame, std::string& errorText)
{
    if (filtersEnded_)
        return true;
    std::int64_t pts = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
    if (pts != AV_NOPTS_VALUE) {
        // Moves the time into the filters' time base and makes it relative to the input offset.
        // With a base of 1/1000 and an input base of 1/90000, a pts of 180000 becomes 2000, and an
        // offset of 500000 microseconds brings it to 1500. A frame without a time stays without
        // one.
        const AVRational base = sourceTimeBase();
        pts = av_rescale_q(pts, input_->time_base, base) - av_rescale_q(timing_.inputOffsetUs, kMicroseconds, base);
    }
    frame.pts = pts;

    if (!matchesFilterInput(frame)) {
        // The stream changed its picture size or sample format part-way:
        // finish what the old graph holds, then filter the rest into what
        // the encoder was opened with.
        if (!endFilters(errorText))
            return false;
        if (filtersEnded_ && !endPushed_)
            return true;
        // The end reached above belonged to the old graph; left set, these flags would make the
        // following frames be dropped.
        filtersEnded_ = endPushed_ = false;
        if (!configureGraph(&frame, toEncoderChain(), errorText))
            return false;
    }
    const int result = filters_.push(&frame);
    if (result < 0) {
        errorText = filteringError(result);
        return false;
    }
    return drainFilters(errorText);
}

// One pushed frame may yield none, one or several, so the sink is read until it asks for more
// input or reports its end.
bool TranscodeStream::drainFilters(std::string& errorText)
{
    for (;;) {
        const int result = filters_.pull(filtered_.get());
        if (result == AVERROR(EAGAIN))
            return true;
        if (result == AVERROR_EOF) {
            filtersEnded_ = true;
            // Reached without being asked: the output window has closed.
            done_ = done_ || !endPushed_;
            return true;
        }
        if (result < 0) {
            errorText = filteringError(result);
            return false;
        }
        const bool ok = deliver(*filtered_, errorText);
        av_frame_unref(filtered_.get());
        if (!ok)
            return false;
    }
}

// Sends one frame and writes the packets that are ready. A null frame starts the flush, after
// which the loop runs until the encoder reports its end instead of asking for more.
bool TranscodeStream::encode(AVFrame* frame, std::string& errorText)
{
    // A fixed quantiser reaches the MPEG-style encoders through each
    // picture's quality, as the ffmpeg program hands it over.
    if (frame && (encoder_->flags & AV_CODEC_FLAG_QSCALE))
        frame->quality = encoder_->global_quality;
    int result = avcodec_send_frame(encoder_.get(), frame);
    if (result < 0 && result != AVERROR_EOF) {
        errorText = failure_.say({ .kind = EngineMessageKind::EncodingFailed,
            .detail = av::errorText(result),
            .name = encoder_->codec->name });
        return false;
    }
    for (;;) {
        result = avcodec_receive_packet(encoder_.get(), packet_.get());
        if (result == AVERROR(EAGAIN))
            return true;
        // As the ffmpeg program: the statistics of a first pass are taken
        // after every packet and once more at the end of the stream.
        if (result == AVERROR_EOF)
            return passLog_.record(*encoder_, errorText);
        if (result < 0) {
            errorText = failure_.say({ .kind = EngineMessageKind::EncodingFailed,
                .detail = av::errorText(result),
                .name = encoder_->codec->name });
            return false;
        }
        av_packet_rescale_ts(packet_.get(), encoder_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        if (packet_->pts != AV_NOPTS_VALUE) {
            // Packets can come out in decoding order, so their times may step back. If one ends at
            // 160 ms and the next at 80 ms, the position stays at 160.
            positionUs_ = std::max(
                positionUs_, av_rescale_q(packet_->pts + packet_->duration, stream_->time_base, kMicroseconds));
        }
        if (!output_.write(packet_.get(), errorText) || !passLog_.record(*encoder_, errorText))
            return false;
    }
}

std::string TranscodeStream::toEncoderChain() const
{
    const std::string conversion = toEncoderFormat();
    // An empty chain must not leave a leading comma. For instance, scale=640:360 and
    // format=yuv420p join to scale=640:360,format=yuv420p.
    return chain_.empty() ? conversion : chain_ + "," + conversion;
}

bool TranscodeStream::endFilters(std::string& errorText)
{
    if (filtersEnded_)
        return true;
    // Set before the push, so that drainFilters takes the end it meets as requested and does not
    // mark the whole stream done.
    endPushed_ = true;
    const int result = filters_.push(nullptr);
    if (result < 0) {
        errorText = filteringError(result);
        return false;
    }
    return drainFilters(errorText);
}

bool TranscodeStream::endInput(std::string& errorText)
{
    // May be called repeatedly: finish calls it again for an input that has already been ended.
    if (inputEnded_)
        return true;
    inputEnded_ = true;
    if (done_)
        return true;
    // A null packet makes the decoder give up the frames it still holds. These must pass through
    // the filters before the graph is ended.
    const int result = avcodec_send_packet(decoder_.get(), nullptr);
    if (result >= 0 && !receiveDecoded(errorText))
        return false;
    return endFilters(errorText);
}

// Replaces decoder, chain and graph but keeps the encoder, output stream, position and damage
// count. Call endInput for the old input first, as frames left in its decoder are lost here.
bool TranscodeStream::switchInput(const AVStream& input, const StreamTiming& timing, std::string& errorText)
{
    input_ = &input;
    timing_ = timing;
    decodedSinceSeek_ = false;
    // Once the output is complete, send ignores packets, so no decoder is needed for the new
    // input.
    if (done_)
        return true;
    if (!openDecoder(errorText))
        return false;
    inputEnded_ = filtersEnded_ = endPushed_ = false;
    return configureGraph(nullptr, toEncoderChain(), errorText);
}

bool TranscodeStream::finish(std::string& errorText)
{
    if (!endInput(errorText))
        return false;
    done_ = true;
    // The order matters: frames held by delivery must reach the encoder before the null frame,
    // after which it accepts no more, and the pass log closes after its last record. A failing
    // step skips the rest.
    return flushDelivered(errorText) && encode(nullptr, errorText) && passLog_.close(errorText);
}

} // namespace tessaly::engine::convert
