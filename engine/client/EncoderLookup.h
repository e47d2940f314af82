#pragma once
// The encoder lookups of the option builder, answered by the loaded engine
// (the program itself never calls the media libraries). Before the engine
// is loaded every lookup fails, ChooseAacEncoder gives "aac" and
// ProcessorCount 1.

#include "tessaly/engine/EngineLookups.h"

#include <string>

namespace tessaly::engine {

// The container (kind Container) or the default video or audio encoder
// that a file name implies, from its extension. Failure texts:
// "Unable to find a suitable output format for <ext>",
// "No video|audio stream for <ext>",
// "Unable to find video|audio codec(encoder) for <ext>".
DefaultEncoderLookup LookupDefaultEncoder(const std::string& fileName, EncoderKind kind);
// "libfaac" when the engine has an encoder of that name, else "aac".
std::string ChooseAacEncoder();
int ProcessorCount();
// Whether the engine has an encoder of this name.
bool EncoderAvailable(const std::string& encoderName);
// Whether the encoder exists for the kind of stream and the file name's
// container can store it; before the engine is loaded: Missing.
EncoderFit CheckEncoder(const std::string& fileName, const std::string& encoderName, EncoderKind kind);

} // namespace tessaly::engine
