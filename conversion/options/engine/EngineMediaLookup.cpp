#include "EngineMediaLookup.h"

#include "EncoderLookup.h"

#include <algorithm>

namespace tessaly {

EncoderLookup EngineMediaLookup::LookupDefaultEncoder(const std::string& fileName, MediaKind kind) const
{
    const auto found = engine::LookupDefaultEncoder(fileName, static_cast<engine::EncoderKind>(kind));
    return EncoderLookup { found.success, found.name, found.longName, found.failureText };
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
