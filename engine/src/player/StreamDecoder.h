#pragma once
// What both decode threads share: the loop that feeds the packets of the
// current queue generation (serial) to the codec and takes frames out. A
// new serial starts the decoder afresh; the empty packet that ends the
// stream drains it, after which the loop waits for a seek.

#include "PlaybackSync.h"
#include "StreamQueues.h"

namespace tessaly::engine::player {

class StreamDecoder {
public:
    virtual ~StreamDecoder() = default;
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    // Runs until playback is aborted.
    void run();

protected:
    StreamDecoder(av::CodecContextPtr codec, const AVStream& stream, std::int64_t startUs, PacketQueue& packets,
        PlaybackSync& sync);

    // The first packet of a new serial is next: the codec is to be flushed
    // and the serial's seek target taken.
    virtual void startSerial(int serial) = 0;
    // The packet (null at the end of the stream) goes to the codec next.
    virtual void beforeSending(const AVPacket* /*packet*/) { }
    virtual void receiveFrames(int serial) = 0;
    // The end of the stream has been drained for the serial.
    virtual void finishSerial(int serial) = 0;

    av::CodecContextPtr codec_;
    AVRational timeBase_;
    std::int64_t startUs_;
    PacketQueue& packets_;
    PlaybackSync& sync_;
};

} // namespace tessaly::engine::player
