#pragma once
// Stream copy: packets go to the output unchanged but for their timestamps,
// which are moved so the output window starts at zero.

#include "OutputFile.h"
#include "StreamPipe.h"

namespace tessaly::engine::convert {

class CopyStream final : public StreamPipe {
public:
    CopyStream(const AVStream& input, OutputFile& output, const StreamTiming& timing);
    bool setUp(std::string& errorText);
    void setCodecTag(unsigned int tag) { stream_->codecpar->codec_tag = tag; }

    int inputIndex() const override { return input_->index; }
    bool send(const AVPacket& packet, std::string& errorText) override;
    bool endInput(std::string&) override { return true; }
    bool switchInput(const AVStream& input, const StreamTiming& timing, std::string& errorText) override;
    bool finish(std::string&) override { return true; }
    bool done() const override { return done_; }
    std::int64_t positionUs() const override { return positionUs_; }

private:
    bool copySideData(std::string& errorText);

    const AVStream* input_;
    OutputFile& output_;
    StreamTiming timing_;
    AVStream* stream_ = nullptr;
    av::PacketPtr packet_ = av::makePacket();
    bool started_ = false;
    bool done_ = false;
    std::int64_t positionUs_ = 0;
    std::int64_t lastDts_ = AV_NOPTS_VALUE;
};

} // namespace tessaly::engine::convert
