/*
 * Hands the picture to the loaded engine's table, or fails with a text when the table or its entry
 * is null.
 */
#include "Snapshot.h"

#include "EngineLibrary.h"

namespace tessaly::engine {

bool SaveSnapshot(const Bitmap24& picture, const std::string& path, std::string& errorText)
{
    const EngineApi* api = EngineLibrary::instance().api();
    if (!api || !api->saveSnapshot) {
        errorText = "media engine not loaded.";
        return false;
    }
    return api->saveSnapshot(picture, path, errorText);
}

} // namespace tessaly::engine
