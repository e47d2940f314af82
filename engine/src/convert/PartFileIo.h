#pragma once
// The muxer's writer over a file the task created itself: an AVIOContext
// on an open descriptor, so the output is never reopened by name (a name
// can be swapped for a link between create and open; a descriptor cannot).

extern "C" {
#include <libavformat/avio.h>
}

#include <string>

namespace tessaly::engine::convert {

class PartFileIo {
public:
    PartFileIo() = default;
    PartFileIo(const PartFileIo&) = delete;
    PartFileIo& operator=(const PartFileIo&) = delete;
    ~PartFileIo();

    // The descriptor stays the caller's; it must outlive this object.
    bool open(int descriptor, std::string& errorText);
    AVIOContext* context() const { return io_; }
    // Flushes and frees the context; the first write error, or 0.
    int close();

private:
    AVIOContext* io_ = nullptr;
    int descriptor_ = -1;
};

} // namespace tessaly::engine::convert
