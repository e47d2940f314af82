#pragma once
// The media-library lookups behind the engine API's encoder functions.

#include "tessaly/engine/EngineLookups.h"

#include <string>

namespace tessaly::engine {

// The container a file name implies (Container) or its default video or
// audio encoder. The failure texts name the file's extension.
DefaultEncoderLookup lookupDefaultEncoder(const std::string& fileName, EncoderKind kind);
bool hasEncoder(const std::string& encoderName);
// "libfaac" when the libraries have it, else the native "aac".
std::string chooseAacEncoder();
// The processors this process may use (affinity mask and CPU quota).
int processorCount();
EncoderFit checkEncoder(const std::string& fileName, const std::string& encoderName, EncoderKind kind);

} // namespace tessaly::engine
