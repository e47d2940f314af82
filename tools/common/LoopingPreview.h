#pragma once
// The live picture of an editing window: the window's own decoder plays the
// source from the start, round and round, one picture per tick of the
// window's timer. A tick never spins: it tries a bounded number of decodes
// and, when none gives a picture, leaves the view as it was.

#include "TFFDecoder.h"
#include "tessaly/engine/Bitmap24.h"

#include <filesystem>
#include <string>

namespace tessaly::tools {

enum class PreviewOpening {
    Opened,
    NoVideo, // the file does not open, or has no picture
    Undecodable, // its pictures cannot be decoded
};

class LoopingPreview {
public:
    // Decodes one tick may try, counting the one that rewinds at the end.
    static constexpr int kAttemptsPerTick = 8;

    // path is UTF-8. Opened puts the first picture, at the source's own
    // size, into firstPicture, and a second picture has been decoded.
    PreviewOpening Open(const std::string& path, engine::Bitmap24& firstPicture);
    // The next picture, back to the start after the last; false when no
    // attempt of this tick gave one (picture is then unchanged).
    bool Next(engine::Bitmap24& picture);
    void Close() { decoder_.ProbeClose(); }

    // Loads the engine from the program's LibAV folder unless the program
    // has it loaded already; false when it cannot be loaded.
    bool LoadEngine(const std::filesystem::path& engineFolder)
    {
        return decoder_.EngineLoaded() || decoder_.LoadEngine(engineFolder);
    }

private:
    engine::TFFDecoder decoder_;
};

} // namespace tessaly::tools
