#pragma once
// The completion chime: three bell tones rising through a major chord,
// synthesised from a few slightly inharmonic partials with exponential decay.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly::assets {

inline constexpr int kChimeSampleRate = 44100;

// Mono 16-bit samples, peaking at about -3 dB full scale, silent at the end.
std::vector<std::int16_t> synthesiseChime();

// A canonical RIFF/WAVE file holding the samples as 16-bit PCM.
std::string waveFile(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

} // namespace tessaly::assets
