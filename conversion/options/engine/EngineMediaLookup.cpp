/*
 * Forwards each lookup to the engine's free function of the same name and turns the answer into
 * this side's types, keeping no state of its own. Kinds and fits cross over by their number, so
 * the enums on both sides must number their members alike.
 */
#include "EngineMediaLookup.h"

#include "EncoderLookup.h"

#include <algorithm>

namespace tessaly {

EncoderLookup EngineMediaLookup::LookupDefaultEncoder(const std::string& fileName, MediaKind kind) const
{
    const auto found = engine::LookupDefaultEncoder(fileName, static_cast<engine::EncoderKind>(kind));
    return EncoderLookup { found.success, found.name, found.longName, found.failureText };
}

// CheckEncoder casts the engine's answer by number; renumbering either enum must stop the build
// here, not turn one refusal into another.
static_assert(
    static_cast<int>(EncoderFit::ContainerCannotHold) == static_cast<int>(engine::EncoderFit::ContainerCannotHold));
static_assert(static_cast<int>(EncoderFit::OtherKind) == static_cast<int>(engine::EncoderFit::OtherKind));

EncoderFit EngineMediaLookup::CheckEncoder(
    const std::string& fileName, const std::string& encoderName, MediaKind kind) const
{
    return static_cast<EncoderFit>(engine::CheckEncoder(fileName, encoderName, static_cast<engine::EncoderKind>(kind)));
}

std::string EngineMediaLookup::ChooseAacEncoder() const
{
    return engine::ChooseAacEncoder();
}

int EngineMediaLookup::ProcessorCount() const
{
    // The builder divides nothing by it, but a count below 1 would make the
    // thread bookkeeping shrink.
    return std::max(engine::ProcessorCount(), 1);
}

} // namespace tessaly
