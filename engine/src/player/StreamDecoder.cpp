#include "StreamDecoder.h"

#include <chrono>
#include <utility>

namespace tessaly::engine::player {

namespace {

constexpr std::chrono::milliseconds kPollInterval { 50 };

} // namespace

StreamDecoder::StreamDecoder(
    av::CodecContextPtr codec, const AVStream& stream, std::int64_t startUs, PacketQueue& packets, PlaybackSync& sync)
    : codec_(std::move(codec))
    , timeBase_(stream.time_base)
    , startUs_(startUs)
    , packets_(packets)
    , sync_(sync)
{
}

void StreamDecoder::run()
{
    int decoding = -1;
    while (!sync_.aborted()) {
        av::PacketPtr packet;
        int serial = 0;
        if (!packets_.pop(packet, serial, kPollInterval))
            continue;
        if (serial != decoding) {
            decoding = serial;
            startSerial(serial);
        }
        beforeSending(packet.get());
        // A packet the decoder refuses (a damaged one) is skipped; the
        // frames after the next key frame are fine again.
        if (avcodec_send_packet(codec_.get(), packet.get()) < 0 && packet)
            continue;
        receiveFrames(serial);
        if (!packet) {
            finishSerial(serial);
            // Ready for packets again should a seek follow the end.
            decoding = -1;
        }
    }
}

} // namespace tessaly::engine::player
