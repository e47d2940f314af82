#pragma once
// The demux thread: reads the opened input and hands each packet of the
// played streams to its decoder's queue; carries out seeks. At the end of
// the input (or at a read error, a file that breaks part-way) it marks the
// end in both queues and waits for a seek or the stop.

#include "PlaybackSync.h"
#include "StreamQueues.h"
#include "av/SecureInput.h"

namespace tessaly::engine::player {

struct DemuxTargets {
    int videoStream = -1;
    PacketQueue* videoPackets = nullptr;
    int audioStream = -1;
    PacketQueue* audioPackets = nullptr;
};

class Demuxer {
public:
    Demuxer(av::SecureInput& input, std::int64_t startUs, DemuxTargets targets, PlaybackSync& sync);

    // Runs until playback stops.
    void run();

private:
    void seek(const SeekRequest& request);
    void markEnd(int serial);

    av::SecureInput& input_;
    std::int64_t startUs_;
    DemuxTargets targets_;
    PlaybackSync& sync_;
};

} // namespace tessaly::engine::player
