#pragma once
// The prober behind the program's decoder components: opens one media file
// at a time, describes it, and decodes its pictures one by one.
//
// Threads: one session is used from one thread at a time (the program's
// main thread); separate sessions are independent. Every call returns when
// its work is done; opening is bounded in time and size.

#include "Bitmap24.h"
#include "ProbeTypes.h"
#include "StreamList.h"

#include <cstdint>
#include <string>

namespace tessaly::engine {

class ProbeSession {
public:
    virtual ~ProbeSession() = default;

    // Opens a local file (forcedFormat empty) or, with forcedFormat "lavfi",
    // a test-pattern graph given in place of the path. True when the file is
    // open and its streams are analysed; on false nothing is open and
    // lastError() tells why. An open file is closed first.
    virtual bool open(const std::string& path, const std::string& forcedFormat) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual const std::string& lastError() const = 0;

    // The text report of the open file, lines joined by "\r\n"; empty with
    // the failure "file not loaded." when nothing is open.
    virtual std::string report() = 0;
    virtual TFileInfo fileInfo() = 0;
    // streamIndex -1 selects the first stream of the kind.
    virtual TVideoStreamInfo videoInfo(int streamIndex) = 0;
    virtual TAudioStreamInfo audioInfo(int streamIndex) = 0;
    virtual int videoCount() const = 0;
    virtual int audioCount() const = 0;
    // Every stream in file order (subtitles and data too) and the chapter
    // count; empty when nothing is open.
    virtual TStreamList streamList() = 0;

    // Moves the decoding position (flags from seek_flags) and clears the
    // end-of-stream state; true on success.
    virtual bool seek(int flags, std::int64_t positionUs) = 0;
    // Decodes up to the next picture of the video stream (-1: the first);
    // true when a picture is ready, false at the end of the stream (then
    // endOfStream() is true) or on failure.
    virtual bool decodeFrame(int streamIndex) = 0;
    // Copies the last decoded picture into the bitmap at the picture's
    // size. False with "picture not ready, please decode first" when
    // nothing was decoded; a picture that cannot be converted leaves the
    // bitmap black and returns false.
    virtual bool copyFrame(Bitmap24& target) = 0;
    virtual bool endOfStream() const = 0;
};

} // namespace tessaly::engine
