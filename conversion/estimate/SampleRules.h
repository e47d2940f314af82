#pragma once
// The rules of the sampled size estimate: which short pieces of a task's
// range are encoded, how their bytes stand for the whole range, and how the
// estimate reads in the "Estimated Size" column. Plain values, no engine.

#include "BuilderSettings.h"
#include "TTree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::estimate {

// A few short pieces spread over the source: enough to meet its changes,
// few enough that a long 1080p source is estimated within seconds.
inline constexpr int kSampleCount = 4;
inline constexpr std::int64_t kSampleLengthUs = 2'000'000;
// The start of the first piece encoded once more, this short: the two tell
// what every output pays once (headers, the first key frame) from what
// grows with its length.
inline constexpr std::int64_t kLeadLengthUs = 500'000;

// A stretch of the source, in microseconds from its start.
struct Stretch {
    std::int64_t startUs = 0;
    std::int64_t lengthUs = 0;

    bool operator==(const Stretch&) const = default;
};

// What the task converts: its clip (cut at the source's end), else the
// whole source. A length of 0 when the source's length is unknown.
Stretch ConvertedStretch(const TTree& task);

// The pieces to encode: count pieces of pieceUs, each centred in its equal
// share of the range, then the lead (the first piece's start, leadUs long).
// A range no longer than the pieces together is one piece, the range
// itself; an empty range has none.
std::vector<Stretch> SamplePieces(const Stretch& range, int count = kSampleCount,
    std::int64_t pieceUs = kSampleLengthUs, std::int64_t leadUs = kLeadLengthUs);

// One encoded piece: the microseconds of output it holds and its bytes.
struct SampledPiece {
    std::int64_t keptUs = 0;
    std::uint64_t bytes = 0;
};

// The whole range's bytes. The lead and the first piece start alike, so
// what the longer holds more is what that much more output costs: the
// bytes every output pays once are what the lead holds beyond its share
// (at least none, at most the lead). The range pays them once, and for its
// length the pieces' other bytes per microsecond of output. A range
// encoded whole (one piece, the range itself) is its own size. Nothing
// when the pieces hold no output.
std::optional<std::uint64_t> ExtrapolatedBytes(
    const Stretch& range, const std::vector<Stretch>& pieces, const std::vector<SampledPiece>& encoded);

// "≈ 12.3 MB" (1 MB = 1,048,576 bytes, as the Size column counts), with
// two decimals below 1 MB ("≈ 0.42 MB") and in GB from 1 GB ("≈ 1.25 GB").
std::string SampledSizeText(std::uint64_t bytes);

// Whether the task's size comes from a sample: it writes video in constant
// quality (a quality level, the VBR box unticked), from a source of known
// length; merge groups and rows without a profile are left to the rates.
bool TakesSampledEstimate(const TTree& task, const BuilderSettings& settings);

} // namespace tessaly::estimate
