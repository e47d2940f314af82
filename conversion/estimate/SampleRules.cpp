/*
 * Turns a task into the stretch of source it converts, that stretch into a few short pieces, and
 * the encoded pieces' bytes back into a size for the whole. Pieces and encoded results are matched
 * by position, so their order must be kept from SamplePieces to ExtrapolatedBytes. The functions
 * share no state; each works from its arguments alone.
 */
#include "SampleRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tessaly::estimate {

Stretch ConvertedStretch(const TTree& task)
{
    if (task.ClipOn && task.ClipEnd > task.ClipStart) {
        // A clip end of 61 s in a source of 60 s counts as 60 s. With an unknown duration the
        // clip's own end stands.
        const std::int64_t end = task.Duration > 0 ? std::min(task.ClipEnd, task.Duration) : task.ClipEnd;
        // A clip that starts past the source's end gives a length of 0, not a negative one.
        return { task.ClipStart, std::max<std::int64_t>(end - task.ClipStart, 0) };
    }
    return { 0, std::max<std::int64_t>(task.Duration, 0) };
}

std::vector<Stretch> SamplePieces(const Stretch& range, int count, std::int64_t pieceUs, std::int64_t leadUs)
{
    if (range.lengthUs <= 0 || count <= 0 || pieceUs <= 0)
        return {};
    // With 4 pieces of 2 s the limit is 8 s. Past it, each share is longer than a piece, so the
    // pieces neither overlap nor leave the range.
    if (range.lengthUs <= pieceUs * count)
        return { range };
    std::vector<Stretch> pieces;
    for (int i = 0; i < count; ++i) {
        // For 600 s and 4 pieces the shares are 150 s long and centred at 75, 225, 375 and 525 s;
        // the first piece of 2 s thus starts at 74 s.
        const double centre = static_cast<double>(range.lengthUs) * (i + 0.5) / count;
        pieces.push_back({ range.startUs + std::llround(centre) - pieceUs / 2, pieceUs });
    }
    if (leadUs > 0 && leadUs < pieceUs)
        pieces.push_back({ pieces.front().startUs, leadUs });
    return pieces;
}

std::optional<std::uint64_t> ExtrapolatedBytes(
    const Stretch& range, const std::vector<Stretch>& pieces, const std::vector<SampledPiece>& encoded)
{
    // Results are paired with pieces by index, so a missing one makes the rest meaningless.
    if (encoded.empty() || encoded.size() != pieces.size())
        return std::nullopt;
    if (pieces.size() == 1 && pieces.front() == range)
        return encoded.front().bytes;
    // The lead is the last piece when it is there: shorter than the first.
    std::size_t counted = pieces.size();
    // Stays 0 when there is no lead or when the two kept lengths cannot be told apart.
    double onceBytes = 0.0;
    if (pieces.size() > 1 && pieces.back().lengthUs < pieces.front().lengthUs) {
        --counted;
        const SampledPiece& first = encoded.front();
        const SampledPiece& lead = encoded.back();
        if (first.keptUs > lead.keptUs && lead.keptUs > 0) {
            // Solves bytes = once + rate * time for two outputs. With 110,000 bytes for 2 s and
            // 35,000 for 0.5 s: (35,000 * 2 - 110,000 * 0.5) / 1.5 = 10,000 bytes paid once.
            const double once = (static_cast<double>(lead.bytes) * static_cast<double>(first.keptUs)
                                    - static_cast<double>(first.bytes) * static_cast<double>(lead.keptUs))
                / static_cast<double>(first.keptUs - lead.keptUs);
            onceBytes = std::clamp(once, 0.0, static_cast<double>(lead.bytes));
        }
    }
    double grownBytes = 0.0;
    std::int64_t keptUs = 0;
    for (std::size_t i = 0; i < counted; ++i) {
        // Each counted piece paid the fixed bytes itself, so they come off each; a piece smaller
        // than them counts as 0.
        grownBytes += std::max(static_cast<double>(encoded[i].bytes) - onceBytes, 0.0);
        keptUs += encoded[i].keptUs;
    }
    if (keptUs <= 0 || grownBytes + onceBytes <= 0.0)
        return std::nullopt;
    // Continuing the example, four such pieces leave 400,000 bytes over 8 s; for 600 s that makes
    // 30,000,000, plus 10,000 once.
    return static_cast<std::uint64_t>(
        std::llround(onceBytes + grownBytes * static_cast<double>(range.lengthUs) / static_cast<double>(keptUs)));
}

std::string SampledSizeText(std::uint64_t bytes)
{
    constexpr double kMegabyte = 1024.0 * 1024.0;
    constexpr double kGigabyte = kMegabyte * 1024.0;
    const double size = static_cast<double>(bytes);
    // Shown to the user only, so the system's decimal separator is right.
    char text[64];
    if (size >= kGigabyte)
        std::snprintf(text, sizeof text, "\u2248 %.2f GB", size / kGigabyte);
    else if (size >= kMegabyte)
        std::snprintf(text, sizeof text, "\u2248 %.1f MB", size / kMegabyte);
    else
        std::snprintf(text, sizeof text, "\u2248 %.2f MB", size / kMegabyte);
    return text;
}

bool TakesSampledEstimate(const TTree& task, const BuilderSettings& settings)
{
    // A target width and height both 0 mean that no picture is written.
    const bool writesVideo = task.HasVideo && (task.TargetWidth != 0 || task.TargetHeight != 0);
    return task.VideoQuality >= 0 && !settings.VbrChecked && writesVideo && !task.IsMerge
        && task.Kind == RowKind::Source && task.ProfileName != "---" && ConvertedStretch(task).lengthUs > 0;
}

} // namespace tessaly::estimate
