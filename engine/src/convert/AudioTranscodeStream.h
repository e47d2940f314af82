#pragma once
// The audio side of a transcoded stream: filtered sound is cut into the
// frame size the encoder takes before it is encoded.

#include "AudioChunker.h"
#include "TranscodeStream.h"

namespace tessaly::engine::convert {

class AudioTranscodeStream final : public TranscodeStream {
public:
    AudioTranscodeStream(const AVStream& input, OutputFile& output, const StreamTiming& timing);

private:
    void takeSourceFormat(const AVCodecContext& decoder) override;
    AVRational sourceTimeBase() const override { return source_.timeBase; }
    std::string settingsChain() const override;
    std::string toEncoderFormat() const override;
    bool configureGraph(const AVFrame* frame, const std::string& chain, std::string& errorText) override;
    bool matchesFilterInput(const AVFrame& frame) const override;
    bool openEncoder(const AVCodec& encoder, bool globalHeader, std::string& errorText) override;
    void describeOutput(AVStream&) const override { }
    bool deliver(AVFrame& frame, std::string& errorText) override;
    bool flushDelivered(std::string& errorText) override;

    bool encodeChunks(bool last, std::string& errorText);

    AudioSourceFormat source_;
    AudioChunker chunker_;
    av::FramePtr chunk_ = av::makeFrame();
};

} // namespace tessaly::engine::convert
