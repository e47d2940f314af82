/*
 * Gathers the engine's entry points in one constant table of function pointers and exports the C
 * function that returns it. The create functions hand a new object to the caller as a unique_ptr
 * to its abstract interface; the failure functions go the other way and cast an interface back to
 * the engine's own class to read its typed message. Other entries point straight at functions of
 * other engine parts.
 */
#include "tessaly/engine/EngineApi.h"

#include "av/ProbedInputHandOver.h"
#include "convert/ConverterEncoder.h"
#include "convert/TemporaryOutputs.h"
#include "lookup/EncoderLookups.h"
#include "player/MediaPlayer.h"
#include "probe/MediaProbe.h"
#include "snapshot/SnapshotWriter.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <cstdlib>
#include <mutex>
#include <string_view>

namespace {

// The libraries write their own messages to stderr; the engine reports
// failures through its own texts, so by default only the libraries' errors
// get through. TESSALY_ENGINE_LOG takes the level names of ffmpeg's
// -loglevel to see more while debugging; an unknown name keeps the default.
int MediaLogLevel(const char* requested)
{
    struct Level {
        std::string_view name;
        int level;
    };
    constexpr Level kLevels[] = {
        { "quiet", AV_LOG_QUIET },
        { "panic", AV_LOG_PANIC },
        { "fatal", AV_LOG_FATAL },
        { "error", AV_LOG_ERROR },
        { "warning", AV_LOG_WARNING },
        { "info", AV_LOG_INFO },
        { "verbose", AV_LOG_VERBOSE },
        { "debug", AV_LOG_DEBUG },
        { "trace", AV_LOG_TRACE },
    };
    // An unset variable arrives as null and an empty one matches no name, so both end at the error
    // level. The match is exact: "debug" is found, "Debug" is not.
    if (requested != nullptr) {
        for (const Level& level : kLevels) {
            if (level.name == requested)
                return level.level;
        }
    }
    return AV_LOG_ERROR;
}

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

std::unique_ptr<tessaly::engine::Player> createPlayer(tessaly::engine::PlayerCallbacks callbacks)
{
    return std::make_unique<tessaly::engine::player::MediaPlayer>(std::move(callbacks));
}

tessaly::engine::EngineMessage taskFailure(const tessaly::engine::Encoder& encoder, int task)
{
    // The cast works on the address because a pointer cast gives null for another implementation
    // of the interface, where a reference cast would throw. Such an encoder yields a default
    // message.
    const auto* converter = dynamic_cast<const tessaly::engine::convert::ConverterEncoder*>(&encoder);
    return converter != nullptr ? converter->taskFailure(task) : tessaly::engine::EngineMessage {};
}

tessaly::engine::EngineMessage probeFailure(const tessaly::engine::ProbeSession& session)
{
    const auto* probe = dynamic_cast<const tessaly::engine::MediaProbe*>(&session);
    return probe != nullptr ? probe->lastFailure()
                            : tessaly::engine::EngineMessage { .kind = tessaly::engine::EngineMessageKind::Text,
                                  .detail = session.lastError() };
}

// Static storage keeps the address handed to clients valid while the library is loaded. The
// initialisers must stand in the order in which EngineApi declares its members, or the code does
// not compile.
const tessaly::engine::EngineApi kApi {
    .abiMajor = tessaly::engine::kEngineAbiMajor,
    .abiMinor = tessaly::engine::kEngineAbiMinor,
    .mediaLibraryVersion = &mediaLibraryVersion,
    .createProbeSession = &createProbeSession,
    .lookupDefaultEncoder = &tessaly::engine::lookupDefaultEncoder,
    .hasEncoder = &tessaly::engine::hasEncoder,
    .chooseAacEncoder = &tessaly::engine::chooseAacEncoder,
    .processorCount = &tessaly::engine::processorCount,
    .createEncoder = &createEncoder,
    .discardTemporaryOutputs = &tessaly::engine::convert::temporary_outputs::discardAll,
    .saveSnapshot = &tessaly::engine::snapshot::saveSnapshot,
    .createPlayer = &createPlayer,
    .checkEncoder = &tessaly::engine::checkEncoder,
    .handOverProbedInputs = &tessaly::engine::av::probed_input::setHandOver,
    .taskFailure = &taskFailure,
    .probeFailure = &probeFailure,
};

} // namespace

// Every client reaches the engine through this entry point first, so the
// libraries' log level is set here, once for the process.
extern "C" __attribute__((visibility("default"))) const tessaly::engine::EngineApi* TessalyEngineApi()
{
    // Concurrent first calls wait here until the level is set. Later calls skip the lambda, so
    // changing the environment variable after the first call has no effect.
    static std::once_flag logLevelSet;
    std::call_once(logLevelSet, [] { av_log_set_level(MediaLogLevel(std::getenv("TESSALY_ENGINE_LOG"))); });
    return &kApi;
}
