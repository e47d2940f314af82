#pragma once
// Encodes the old-film frames as Motion JPEG in an AVI file: every frame is
// a key frame, so seeking back to the start for the loop is exact, and every
// FFmpeg build decodes it.

#include "OldFilmFrames.h"

#include <string>

namespace tessaly::assets {

// Empty on success, otherwise what went wrong.
std::string writeOldFilmClip(const std::string& path, const OldFilmClipSize& size);

} // namespace tessaly::assets
