#pragma once
// Snapshot pictures written by the loaded engine (the program itself never
// calls the media libraries).

#include "tessaly/engine/Bitmap24.h"

#include <string>

namespace tessaly::engine {

// Writes the picture to path (UTF-8) in the format its extension names:
// .jpg/.jpeg, .bmp, .tga, .tif/.tiff, .gif or .png, in any case. A file of
// that name is replaced. Returns false with errorText set when the engine
// is not loaded, the extension is unknown or the file cannot be written; a
// failure leaves no file behind.
bool SaveSnapshot(const Bitmap24& picture, const std::string& path, std::string& errorText);

} // namespace tessaly::engine
