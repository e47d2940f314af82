#pragma once
// The program's decoder component (the main window's FAVProbe and one per
// editing tool). It holds at most one open file. Every operation works once
// the engine is loaded; before that they fail with ProbeLastError() saying
// so. Used from the main thread only.

#include "EngineComponent.h"
#include "tessaly/engine/Bitmap24.h"
#include "tessaly/engine/EngineMessage.h"
#include "tessaly/engine/ProbeSession.h"
#include "tessaly/engine/ProbeTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tessaly::engine {

class TFFDecoder : public EngineComponent {
public:
    TFFDecoder();
    ~TFFDecoder() override;
    TFFDecoder(const TFFDecoder&) = delete;
    TFFDecoder& operator=(const TFFDecoder&) = delete;

    // path is UTF-8. forcedFormat names a demuxer; "lavfi" takes a
    // test-pattern graph in place of the path.
    bool ProbeOpen(const std::string& path, const std::string& forcedFormat = {});
    void ProbeClose();
    std::string ProbeLastError() const;
    // ProbeLastError() as a kind and its fields (see EngineApi::probeFailure).
    EngineMessage ProbeLastFailure() const;
    std::string ProbeReport();
    TFileInfo ProbeFileInfo();
    TVideoStreamInfo ProbeVideoInfo(int streamIndex = -1);
    TAudioStreamInfo ProbeAudioInfo(int streamIndex = -1);
    int ProbeVideoCount() const;
    int ProbeAudioCount() const;
    TStreamList ProbeStreamList();
    bool ProbeSeek(int flags, std::int64_t positionUs);
    bool ProbeDecodeFrame(int streamIndex = -1);
    bool ProbeCopyFrame(Bitmap24& target);
    // True once ProbeDecodeFrame has run into the end of the video stream;
    // ProbeSeek clears it.
    bool ProbeEndOfStream() const;

private:
    ProbeSession* session();

    std::unique_ptr<ProbeSession> session_;
    std::string notLoadedError_;
};

} // namespace tessaly::engine
