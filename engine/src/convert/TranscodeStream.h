#pragma once
// A stream that is decoded, filtered and encoded again. This is the path
// both media types share; VideoTranscodeStream and AudioTranscodeStream say
// what enters the filters, how the encoder is opened and how filtered
// frames reach it.

#include "ConvertOptions.h"
#include "FilterPipe.h"
#include "OutputFile.h"
#include "PassLog.h"
#include "StreamPipe.h"

namespace tessaly::engine::convert {

class TranscodeStream : public StreamPipe {
public:
    // Opens decoder, filters and encoder and adds the output stream.
    bool setUp(const AVCodec& encoder, const OutputSettings& settings, std::string& errorText);

    int inputIndex() const final { return input_->index; }
    bool send(const AVPacket& packet, std::string& errorText) final;
    bool endInput(std::string& errorText) final;
    bool switchInput(const AVStream& input, const StreamTiming& timing, std::string& errorText) final;
    bool finish(std::string& errorText) final;
    bool done() const final { return done_; }
    std::int64_t positionUs() const final { return positionUs_; }
    int damagedPackets() const final { return damagedPackets_; }
    const av::FailureNote* failure() const final { return &failure_; }

protected:
    TranscodeStream(const AVStream& input, OutputFile& output, const StreamTiming& timing);

    // Takes what the opened decoder delivers as the format entering the
    // filters.
    virtual void takeSourceFormat(const AVCodecContext& decoder) = 0;
    // The time base of the frames entering the filters.
    virtual AVRational sourceTimeBase() const = 0;
    // The chain the settings ask for.
    virtual std::string settingsChain() const = 0;
    // Filters that bring any frame to what the encoder was opened with.
    virtual std::string toEncoderFormat() const = 0;
    // Builds the graph for frames like `frame` (nullptr: like the source).
    virtual bool configureGraph(const AVFrame* frame, const std::string& chain, std::string& errorText) = 0;
    virtual bool matchesFilterInput(const AVFrame& frame) const = 0;
    // Opens encoder_ for what the configured sink delivers.
    virtual bool openEncoder(const AVCodec& encoder, bool globalHeader, std::string& errorText) = 0;
    virtual void describeOutput(AVStream& stream) const = 0;
    // A filtered frame on its way to the encoder.
    virtual bool deliver(AVFrame& frame, std::string& errorText) = 0;
    // Hands on what delivery still holds, at the end of the stream.
    virtual bool flushDelivered(std::string& errorText) = 0;

    bool encode(AVFrame* frame, std::string& errorText);
    // The output window has been filled: nothing more is written.
    void reachEnd() { done_ = true; }

    const AVStream& input() const { return *input_; }
    const StreamTiming& timing() const { return timing_; }
    const OutputSettings& settings() const { return *settings_; }
    const AVCodec& codec() const { return *codec_; }
    int filterThreads() const { return filterThreads_; }
    int outputStreamCount() const { return output_.streamCount(); }

    // Declared before the encoder, which reads the second pass's statistics
    // from it while open.
    PassLog passLog_;
    // Why the encoder could not be opened or failed.
    av::FailureNote failure_;
    av::CodecContextPtr encoder_;
    FilterPipe filters_;

private:
    bool openDecoder(std::string& errorText);
    // The settings' chain with the conversion to the encoder's format
    // after it, for frames unlike those the encoder was opened for.
    std::string toEncoderChain() const;
    bool endFilters(std::string& errorText);
    bool receiveDecoded(std::string& errorText);
    void countDamage();
    bool filterFrame(AVFrame& frame, std::string& errorText);
    bool drainFilters(std::string& errorText);

    const AVStream* input_;
    OutputFile& output_;
    StreamTiming timing_;
    const OutputSettings* settings_ = nullptr;
    const AVCodec* codec_ = nullptr;
    int filterThreads_ = 0;
    av::CodecContextPtr decoder_;
    std::string chain_;
    AVStream* stream_ = nullptr;
    av::FramePtr decoded_ = av::makeFrame();
    av::FramePtr filtered_ = av::makeFrame();
    av::PacketPtr packet_ = av::makePacket();
    std::int64_t positionUs_ = 0;
    int damagedPackets_ = 0;
    // A sought input starts inside the stream: a packet the seek cut into
    // (an MPEG program stream's audio frame) fails to decode before the
    // first frame comes through, and that is no damage of the file.
    bool decodedSinceSeek_ = false;
    bool filtersEnded_ = false;
    // The end of the graph was asked for (input ended), not reached by
    // the output window closing.
    bool endPushed_ = false;
    bool inputEnded_ = false;
    bool done_ = false;
};

} // namespace tessaly::engine::convert
