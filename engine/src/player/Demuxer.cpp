#include "Demuxer.h"

#include <chrono>
#include <utility>

namespace tessaly::engine::player {

namespace {

constexpr std::chrono::milliseconds kEndWait { 100 };
// As the converter reads: a read that yields nothing for this long has
// stalled and counts as the end.
const av::InputLimits kLimits;

} // namespace

Demuxer::Demuxer(av::SecureInput& input, std::int64_t startUs, DemuxTargets targets, PlaybackSync& sync)
    : input_(input)
    , startUs_(startUs)
    , targets_(targets)
    , sync_(sync)
{
}

void Demuxer::run()
{
    int serial = sync_.serial();
    bool ended = false;
    av::PacketPtr packet = av::makePacket();
    while (!sync_.aborted() && packet) {
        SeekRequest request;
        if (sync_.takeSeek(request)) {
            seek(request);
            serial = request.serial;
            ended = false;
        }
        if (ended) {
            sync_.waitForChange(kEndWait);
            continue;
        }
        input_.guard()->arm(kLimits.stallLimit);
        const int result = av_read_frame(input_.get(), packet.get());
        input_.guard()->disarm();
        if (result == AVERROR(EAGAIN))
            continue;
        if (result < 0) {
            markEnd(serial);
            ended = true;
            continue;
        }
        // A push refused because a seek flushed the queue meanwhile is
        // simply dropped: the seek is carried out on the next round.
        if (packet->stream_index == targets_.videoStream && targets_.videoPackets)
            targets_.videoPackets->push(std::exchange(packet, av::makePacket()), serial);
        else if (packet->stream_index == targets_.audioStream && targets_.audioPackets)
            targets_.audioPackets->push(std::exchange(packet, av::makePacket()), serial);
        else
            av_packet_unref(packet.get());
    }
}

void Demuxer::seek(const SeekRequest& request)
{
    // The nearest key frame at or before the target; the decoders decode
    // forward from there. A target before the first key frame falls back to
    // the first one after it.
    const std::int64_t timestamp = request.targetUs + startUs_;
    AVFormatContext* format = input_.get();
    if (avformat_seek_file(format, -1, INT64_MIN, timestamp, timestamp, 0) < 0)
        avformat_seek_file(format, -1, INT64_MIN, timestamp, INT64_MAX, 0);
}

void Demuxer::markEnd(int serial)
{
    if (targets_.videoPackets)
        targets_.videoPackets->push(nullptr, serial);
    if (targets_.audioPackets)
        targets_.audioPackets->push(nullptr, serial);
}

} // namespace tessaly::engine::player
