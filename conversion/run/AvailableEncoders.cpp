/*
 * Cuts the comma-separated encoder lists of profiles down to what the media lookup accepts and
 * moves the preselection when its entry goes. Both public functions make one answer cache for the
 * length of the call and run the same step per profile, video first, then audio. Nothing is
 * remembered between calls.
 */
#include "AvailableEncoders.h"

#include "EncoderCheck.h"

#include <map>
#include <sstream>
#include <string>
#include <tuple>

namespace tessaly::run {
namespace {

// The engine's answers of one pass. A lookup walks every container and
// encoder the libraries have, and the catalog asks the same few questions
// for most of its profiles.
class EncoderAnswers {
public:
    // Keeps only a reference, so the lookup has to outlive this object.
    explicit EncoderAnswers(const MediaLookup& media)
        : media_(media)
    {
    }

    bool Available(const std::string& entry, MediaKind kind, const TFormat& profile)
    {
        // An entry without an engine name is kept without asking the lookup.
        const std::string encoder = EngineEncoderName(entry);
        if (encoder.empty())
            return true;
        auto key = std::make_tuple(profile.Extension, encoder, kind);
        if (const auto known = answers_.find(key); known != answers_.end())
            return known->second;
        // Only Missing and OtherKind remove an entry; every other answer keeps it.
        const EncoderFit fit = media_.CheckEncoder("output" + profile.Extension, encoder, kind);
        const bool available = fit != EncoderFit::Missing && fit != EncoderFit::OtherKind;
        answers_.emplace(std::move(key), available);
        return available;
    }

private:
    const MediaLookup& media_;
    std::map<std::tuple<std::string, std::string, MediaKind>, bool> answers_;
};

void KeepAvailable(
    std::string& list, std::string& preselected, MediaKind kind, const TFormat& profile, EncoderAnswers& answers)
{
    std::stringstream entries(list);
    std::string kept;
    // An empty preselection counts as kept, so it is not replaced by the first entry.
    bool preselectedKept = preselected.empty();
    for (std::string entry; std::getline(entries, entry, ',');) {
        if (!answers.Available(entry, kind, profile))
            continue;
        kept += (kept.empty() ? "" : ",") + entry;
        preselectedKept = preselectedKept || entry == preselected;
    }
    list = kept;
    // With one entry left, find gives npos and substr takes it whole; with none, the preselection
    // becomes empty.
    if (!preselectedKept)
        preselected = kept.substr(0, kept.find(','));
}

void KeepAvailable(TFormat& profile, EncoderAnswers& answers)
{
    KeepAvailable(profile.VideoEnclist, profile.VideoEncoder, MediaKind::Video, profile, answers);
    KeepAvailable(profile.AudioEnclist, profile.AudioEncoder, MediaKind::Audio, profile, answers);
}

} // namespace

void KeepAvailableEncoders(std::vector<TFormat>& catalog, const MediaLookup& media)
{
    EncoderAnswers answers(media);
    for (TFormat& profile : catalog)
        KeepAvailable(profile, answers);
}

void KeepAvailableEncoders(TFormat& profile, const MediaLookup& media)
{
    EncoderAnswers answers(media);
    KeepAvailable(profile, answers);
}

} // namespace tessaly::run
