#pragma once
// Lookups the option builder needs from the media libraries, as plain
// values: which container and default encoders a file name implies, and
// which encoders the engine has.

#include <string>

namespace tessaly::engine {

// What LookupDefaultEncoder looks up for a file name.
enum class EncoderKind { Container = 0, Video = 1, Audio = 2 };

// Whether an encoder can write into the container a file name implies.
enum class EncoderFit {
    Fits,
    Missing, // the engine has no encoder of that name
    OtherKind, // an audio encoder asked for video, or the other way round
    ContainerCannotHold, // the container has no way to store the encoder's codec
};

struct DefaultEncoderLookup {
    bool success = false;
    std::string name; // container or encoder short name
    std::string longName;
    std::string failureText;
};

} // namespace tessaly::engine
