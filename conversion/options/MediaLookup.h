#pragma once
// What the option builder asks the media engine. The program never calls
// the FFmpeg libraries itself; the engine answers through an adapter, and
// tests use a table.

#include <string>

namespace tessaly {

enum class MediaKind { Container = 0, Video = 1, Audio = 2 };

// Whether an encoder can write into a file name's container.
enum class EncoderFit {
    Fits,
    Missing, // no encoder of that name
    OtherKind, // an audio encoder asked for video, or the other way round
    ContainerCannotHold,
};

struct EncoderLookup {
    bool Found = false;
    std::string Name; // the container's or the encoder's short name
    std::string LongName;
    // Why nothing was found; for diagnostics only, never shown to the user.
    std::string FailureText;
};

class MediaLookup {
public:
    virtual ~MediaLookup() = default;

    // The container the engine picks for the file name (by its extension),
    // or its default encoder for the given kind of stream. Failure texts:
    // "Unable to find a suitable output format for <ext>",
    // "No video stream for <ext>" / "No audio stream for <ext>",
    // "Unable to find video codec(encoder) for <ext>" (likewise audio),
    // with the extension written without its dot.
    virtual EncoderLookup LookupDefaultEncoder(const std::string& fileName, MediaKind kind) const = 0;

    // Whether the engine has the encoder (by its own name, "libx265") for
    // that kind of stream and the container of the file name can store it.
    // A container the engine does not know by the name holds anything.
    virtual EncoderFit CheckEncoder(
        const std::string& fileName, const std::string& encoderName, MediaKind kind) const = 0;

    // "libfaac" when the engine has an encoder of that name, else "aac".
    virtual std::string ChooseAacEncoder() const = 0;

    // The number of processors the system reports (at least 1).
    virtual int ProcessorCount() const = 0;
};

} // namespace tessaly
