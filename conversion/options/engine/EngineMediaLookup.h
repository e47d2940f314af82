#pragma once
// The option builder's questions answered by the loaded media engine.

#include "MediaLookup.h"

namespace tessaly {

class EngineMediaLookup : public MediaLookup {
public:
    // Before the engine is loaded every lookup fails, the AAC encoder is
    // "aac" and there is one processor.
    EncoderLookup LookupDefaultEncoder(const std::string& fileName, MediaKind kind) const override;
    EncoderFit CheckEncoder(const std::string& fileName, const std::string& encoderName, MediaKind kind) const override;
    std::string ChooseAacEncoder() const override;
    int ProcessorCount() const override;
};

} // namespace tessaly
