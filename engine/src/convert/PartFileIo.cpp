/*
 * Gives a muxer an AVIOContext whose writes and seeks go to a descriptor the caller opened. The
 * callbacks get the address of the descriptor member, so the object must stay where it is while
 * the context is in use. Closing flushes first, so an error in the last buffered bytes is still
 * reported.
 */
#include "PartFileIo.h"

#include "av/AvPointers.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::engine::convert {

namespace {

// The buffer size of FFmpeg's own file protocol.
constexpr int kBufferBytes = 32768;

int writePacket(void* opaque, std::uint8_t* data, int size)
{
    const int fd = *static_cast<int*>(opaque);
    int done = 0;
    while (done < size) {
        // write may take fewer bytes than asked; the next round goes on behind them.
        const ssize_t written = ::write(fd, data + done, static_cast<std::size_t>(size - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return AVERROR(errno);
        }
        done += static_cast<int>(written);
    }
    return size;
}

std::int64_t seekTo(void* opaque, std::int64_t offset, int whence)
{
    const int fd = *static_cast<int*>(opaque);
    // FFmpeg asks for the file's size this way, and the position must not move.
    if (whence & AVSEEK_SIZE) {
        struct stat status { };
        return ::fstat(fd, &status) == 0 ? status.st_size : AVERROR(errno);
    }
    const off_t at = ::lseek(fd, offset, whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : at;
}

} // namespace

PartFileIo::~PartFileIo()
{
    close();
}

bool PartFileIo::open(int descriptor, std::string& errorText)
{
    close();
    descriptor_ = descriptor;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    if (buffer)
        io_ = avio_alloc_context(buffer, kBufferBytes, 1, &descriptor_, nullptr, writePacket, seekTo);
    if (!io_) {
        av_free(buffer);
        errorText = av::errorText(AVERROR(ENOMEM));
        return false;
    }
    return true;
}

int PartFileIo::close()
{
    if (!io_)
        return 0;
    avio_flush(io_);
    // Read after the flush, which can itself fail, and before the context is freed.
    const int error = io_->error;
    // Freeing the context leaves the buffer, which FFmpeg may have replaced since open, so the
    // current pointer is the one to free.
    av_freep(&io_->buffer);
    avio_context_free(&io_);
    return error < 0 ? error : 0;
}

} // namespace tessaly::engine::convert
