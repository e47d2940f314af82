#include "tessaly/engine/EngineApi.h"

#include "convert/ConverterEncoder.h"
#include "lookup/EncoderLookups.h"
#include "probe/MediaProbe.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

const char* mediaLibraryVersion()
{
    return av_version_info();
}

std::unique_ptr<tessaly::engine::ProbeSession> createProbeSession()
{
    return std::make_unique<tessaly::engine::MediaProbe>();
}

std::unique_ptr<tessaly::engine::Encoder> createEncoder()
{
    return std::make_unique<tessaly::engine::convert::ConverterEncoder>();
}

const tessaly::engine::EngineApi kApi {
    .abiVersion = tessaly::engine::kEngineAbiVersion,
    .mediaLibraryVersion = &mediaLibraryVersion,
    .createProbeSession = &createProbeSession,
    .lookupDefaultEncoder = &tessaly::engine::lookupDefaultEncoder,
    .hasEncoder = &tessaly::engine::hasEncoder,
    .chooseAacEncoder = &tessaly::engine::chooseAacEncoder,
    .processorCount = &tessaly::engine::processorCount,
    .createEncoder = &createEncoder,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const tessaly::engine::EngineApi* TessalyEngineApi()
{
    return &kApi;
}
