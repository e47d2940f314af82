#pragma once
// The encoder boxes offer only encoders the loaded engine has: a catalog
// entry naming one the engine lacks (a build of the libraries without
// SVT-AV1, say) is taken out of the profile's lists before any box or the
// command-line converter sees them.

#include "MediaLookup.h"
#include "TFormat.h"

#include <vector>

namespace tessaly::run {

// Drops the encoder entries of every profile that the engine has not for
// that kind of stream. A preselected encoder that goes is replaced by the
// first entry left; a list left empty becomes empty, which shows the
// container's own encoder ("Smart Fit"). The engine is asked once for each
// container, encoder and kind, however many profiles share them.
void KeepAvailableEncoders(std::vector<TFormat>& catalog, const MediaLookup& media);

// The same for one profile, for a caller that uses no other: a task of the
// command-line converter checks only the profile it names.
void KeepAvailableEncoders(TFormat& profile, const MediaLookup& media);

} // namespace tessaly::run
