#include "tessaly/engine/EngineApi.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

const char* mediaLibraryVersion()
{
    return av_version_info();
}

const tessaly::engine::EngineApi kApi {
    tessaly::engine::kEngineAbiVersion,
    &mediaLibraryVersion,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const tessaly::engine::EngineApi* TessalyEngineApi()
{
    return &kApi;
}
