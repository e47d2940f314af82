#pragma once
// What an input or output option text asks for, in the meaning the ffmpeg
// program gives those options. Parsing checks names and values; whether an
// encoder or format exists is found out when the task runs.

#include <cstdint>
#include <optional>
#include <string>

namespace tessaly::engine::convert {

struct Rational {
    int num = 0;
    int den = 1;
    bool operator==(const Rational&) const = default;
};

struct InputSettings {
    std::optional<std::int64_t> startUs;
    bool noVideo = false;
    bool noAudio = false;
    std::string format;
};

struct OutputSettings {
    // Empty: the container's default encoder; "copy": stream copy.
    std::string videoCodec;
    std::string audioCodec;
    std::optional<std::int64_t> videoBitRate;
    std::optional<std::int64_t> audioBitRate;
    std::optional<Rational> frameRate;
    int channels = 0;
    int sampleRate = 0;
    std::string videoFilter;
    std::optional<Rational> aspect;
    bool noVideo = false;
    bool noAudio = false;
    std::optional<std::int64_t> durationUs;
    std::optional<std::int64_t> startUs;
    // 0: automatic; unset: the encoder's default.
    std::optional<int> threads;
    std::string format;
    // Standard compliance the encoders may bend (-astrict, -vstrict):
    // -2 experimental … 2 very strict.
    std::optional<int> audioStrict;
    std::optional<int> videoStrict;
};

// False with errorText naming the offending option.
bool parseInputOptions(const std::string& text, InputSettings& settings, std::string& errorText);
bool parseOutputOptions(const std::string& text, OutputSettings& settings, std::string& errorText);

} // namespace tessaly::engine::convert
