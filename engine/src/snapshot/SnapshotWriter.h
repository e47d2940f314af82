#pragma once
// Writes a 24-bit picture as a still image file with the libraries' own
// image encoders; the file's extension picks the format.

#include "tessaly/engine/Bitmap24.h"

#include <string>

namespace tessaly::engine::snapshot {

// path is UTF-8; an existing file of that name is replaced. On failure the
// file is left as it was, nothing new is left behind, and errorText says why.
bool saveSnapshot(const Bitmap24& picture, const std::string& path, std::string& errorText);

} // namespace tessaly::engine::snapshot
