#pragma once
// A text subtitle stream decoded and encoded again in the format the
// container holds (SRT or ASS into mov_text for MP4, mov_text into SRT for
// Matroska, WebVTT for WebM), as the ffmpeg program does it: each event
// keeps its start and length, moved onto the output's time line.

#include "OutputFile.h"
#include "StreamPipe.h"

#include <cstdint>
#include <vector>

namespace tessaly::engine::convert {

class SubtitleTranscodeStream final : public StreamPipe {
public:
    SubtitleTranscodeStream(const AVStream& input, OutputFile& output, const StreamTiming& timing);
    // Opens the decoder and the named encoder and adds the output stream;
    // a bitmap source for a text encoder is refused.
    // sourceEncoding: the legacy text encoding of the input, empty for UTF-8.
    bool setUp(const std::string& encoderName, const std::string& sourceEncoding, std::string& errorText);

    int inputIndex() const override { return input_->index; }
    bool send(const AVPacket& packet, std::string& errorText) override;
    bool endInput(std::string&) override { return true; }
    bool switchInput(const AVStream& input, const StreamTiming& timing, std::string& errorText) override;
    bool finish(std::string&) override { return true; }
    // Subtitles never hold the task open: they end with the picture.
    bool done() const override { return true; }
    std::int64_t positionUs() const override { return 0; }

private:
    const AVStream* input_;
    OutputFile& output_;
    StreamTiming timing_;
    av::CodecContextPtr decoder_;
    av::CodecContextPtr encoder_;
    AVStream* stream_ = nullptr;
    av::PacketPtr packet_ = av::makePacket();
    std::vector<std::uint8_t> eventBuffer_; // an encoded event, before it is a packet
};

} // namespace tessaly::engine::convert
