#pragma once
// Opening media inputs without letting them reach further than the caller
// asked: only the named local file (or, when the caller forces the format
// "lavfi", a test-pattern graph made of harmless filters), no network, no
// other file referenced from a playlist, bounded probing and a deadline so
// a hostile or broken input cannot hang the caller.

#include "av/AvPointers.h"
#include "av/FailureNote.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tessaly::engine::av {

// A forged header must not make a decoder allocate an absurd picture.
inline constexpr std::int64_t kMaxPicturePixels = 8192LL * 8192LL;

struct InputLimits {
    std::int64_t probeSizeBytes = 10 * 1024 * 1024;
    std::int64_t analyzeDurationUs = 10'000'000;
    // Budget for opening the input and analysing its streams.
    std::chrono::milliseconds openBudget { 20'000 };
    // A read that yields no packet for this long has stalled (a run of
    // zeros the demuxer searches through, a file that stopped growing).
    std::chrono::milliseconds stallLimit { 60'000 };
};

// The interrupt and nested-open policy of one input. Lives at a fixed
// address for as long as the format context that points at it.
class InputGuard {
public:
    explicit InputGuard(std::string allowedUrl)
        : allowedUrl_(std::move(allowedUrl))
    {
    }

    void arm(std::chrono::milliseconds budget);
    void disarm();
    // Makes every blocking FFmpeg call on this input return soon; safe from
    // any thread.
    void requestAbort() { abort_ = true; }
    // Asked at every interrupt check, on the thread that reads the input.
    void watchStop(std::function<bool()> stopRequested) { stopRequested_ = std::move(stopRequested); }
    bool timedOut() const { return timedOut_; }

    bool interrupted();
    // Only the input itself may be opened; a refused name is remembered
    // for the error text.
    bool allows(const char* url);
    const std::string& refusedUrl() const { return refusedUrl_; }

    using IoOpen = int (*)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);
    IoOpen defaultIoOpen = nullptr;

private:
    std::string allowedUrl_;
    std::string refusedUrl_;
    std::atomic<bool> abort_ { false };
    std::function<bool()> stopRequested_;
    std::atomic<std::int64_t> deadlineNs_ { INT64_MAX };
    std::atomic<bool> timedOut_ { false };
};

// An opened input with its streams analysed.
class SecureInput {
public:
    // forcedFormat empty: path names a regular local file. Otherwise the
    // demuxer of that name is used; of the input devices only "lavfi" is
    // accepted, and path is then its filter graph.
    bool open(
        const std::string& path, const std::string& forcedFormat, const InputLimits& limits, std::string& errorText);
    void close();
    // Asked while opening and reading, on the thread that does both; true
    // interrupts the blocking call. Also passed on to an input already open.
    void watchStop(std::function<bool()> stopRequested);
    // True when this input is open on the local file at path, opened with
    // these limits and no forced format (forcedFormat empty), and that file
    // is still the one that was opened: same file, size and change times. A
    // fresh open would then read the same bytes the same way.
    bool isOpeningOf(const std::string& path, const std::string& forcedFormat, const InputLimits& limits) const;

    AVFormatContext* get() const { return format_.get(); }
    InputGuard* guard() const { return guard_.get(); }
    // Why the last open failed, where open's error text is one of the
    // typed messages.
    const FailureNote& failure() const { return failure_; }

private:
    // What identifies a local file's contents without reading them.
    struct FileIdentity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t sizeBytes = 0;
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static std::optional<FileIdentity> identityOf(const std::string& path);

    std::function<bool()> stopRequested_;
    FailureNote failure_;
    // Set for a local file opened without a forced format: what it was
    // opened as, its identity taken before the open.
    std::string openedPath_;
    InputLimits openedLimits_;
    std::optional<FileIdentity> openedIdentity_;
    // The guard is destroyed after the contexts that refer to it, the file
    // after the demuxer that reads it.
    std::unique_ptr<InputGuard> guard_;
    IoContextPtr file_;
    InputFormatPtr format_;
};

// True when every filter named in a lavfi graph description is one of the
// synthetic sources and simple converters that read nothing from outside.
// Sets rejected to the first filter that is not.
bool lavfiGraphIsSafe(const std::string& graph, std::string& rejected);

// The refusal of a picture larger than kMaxPicturePixels, naming both.
std::string pictureSizeRefusal(int width, int height);

// Opens a decoder for the stream with the picture size cap, and with an
// automatic thread count unless the picture is so large that the task's
// memory budget allows fewer threads.
// subtitleEncoding: the legacy text encoding of a text subtitle stream,
// converted to UTF-8 by the decoder; empty for UTF-8.
CodecContextPtr openStreamDecoder(
    const AVStream& stream, std::string& errorText, const std::string& subtitleEncoding = {});

} // namespace tessaly::engine::av
