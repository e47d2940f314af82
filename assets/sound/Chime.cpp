/*
 * Builds the sound in memory and then wraps it as a WAV byte string, in two independent steps. The
 * synthesis adds the partials of the notes into one buffer of doubles, scales the whole to its
 * measured peak and rounds to 16 bits, so the levels in the tables matter only relative to each
 * other. The wave writer passes its numbers and samples through one little-endian helper, which
 * keeps the bytes the same on any host.
 */
#include "Chime.h"

#include <algorithm>
#include <cmath>

namespace tessaly::assets {
namespace {

struct Partial {
    double ratio; // to the note's frequency
    double level;
    double decaySeconds;
};

// Bell-like: a strong fundamental, an octave, and two inharmonic partials
// that die away quickly and give the strike its shimmer.
constexpr Partial kPartials[] = {
    { 1.0, 1.0, 0.55 },
    { 2.0, 0.32, 0.35 },
    { 3.01, 0.12, 0.18 },
    { 4.23, 0.06, 0.09 },
};

struct Note {
    double startSeconds;
    double frequencyHz;
    double level;
};

// C6, E6, G6.
constexpr Note kNotes[] = {
    { 0.00, 1046.50, 0.85 },
    { 0.13, 1318.51, 0.80 },
    { 0.26, 1567.98, 1.00 },
};

constexpr double kLengthSeconds = 1.6;
constexpr double kAttackSeconds = 0.004;
constexpr double kFadeOutSeconds = 0.08;
constexpr double kPi = 3.14159265358979323846;

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

std::vector<std::int16_t> synthesiseChime()
{
    const auto count = static_cast<std::size_t>(kLengthSeconds * kChimeSampleRate);
    std::vector<double> mix(count, 0.0);
    for (const Note& note : kNotes) {
        const auto first = static_cast<std::size_t>(note.startSeconds * kChimeSampleRate);
        // A note rings from its start to the end of the buffer, so later notes are added on top of
        // earlier ones.
        for (std::size_t i = first; i < count; ++i) {
            const double t = static_cast<double>(i - first) / kChimeSampleRate;
            const double attack = std::min(1.0, t / kAttackSeconds);
            double value = 0.0;
            for (const Partial& partial : kPartials)
                value += partial.level * std::exp(-t / partial.decaySeconds)
                    * std::sin(2.0 * kPi * note.frequencyHz * partial.ratio * t);
            mix[i] += note.level * attack * value;
        }
    }
    // Compares magnitudes, as the largest swing may be negative; the floor keeps the division
    // finite for an all-zero mix.
    const double peak = std::max(1e-9, std::abs(*std::max_element(mix.begin(), mix.end(), [](double a, double b) {
        return std::abs(a) < std::abs(b);
    })));
    const double gain = 0.708 / peak; // -3 dB
    const auto fadeSamples = static_cast<std::size_t>(kFadeOutSeconds * kChimeSampleRate);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Counts down to 0 at the last sample, which is therefore exactly silent; with 3528 fade
        // samples, a left of 1764 gives half level.
        const std::size_t left = count - 1 - i;
        const double fade = left < fadeSamples ? static_cast<double>(left) / static_cast<double>(fadeSamples) : 1.0;
        samples[i] = static_cast<std::int16_t>(std::lround(mix[i] * gain * fade * 32767.0));
    }
    return samples;
}

std::string waveFile(const std::vector<std::int16_t>& samples, int sampleRate, int channels)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Everything after the first 8 bytes: the 44-byte header less 8, plus the data.
    appendLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    appendLittleEndian(out, 16, 4); // format chunk size
    appendLittleEndian(out, 1, 2); // PCM
    appendLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    appendLittleEndian(out, blockAlign, 2);
    appendLittleEndian(out, 16, 2); // bits per sample
    out += "data";
    appendLittleEndian(out, dataBytes, 4);
    // The unsigned cast keeps the two's complement bits: -2 becomes 0xFFFE and is written as FE
    // FF.
    for (std::int16_t sample : samples)
        appendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

} // namespace tessaly::assets
