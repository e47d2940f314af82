#pragma once
// Loading the engine libraries into the main window's three engine
// components, in the fixed order the start-up relies on.

#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "TFFPlayer.h"
#include "tessaly/common/Translatable.h"

#include <filesystem>
#include <string>

enum class EngineLoadFailure {
    None,
    MissingFiles, // encoder, player or prober libraries: the reinstall warning
    SdlFailed, // the SDL library: the initialisation failure message
};

inline constexpr const char* kMessageMissingFiles
    = TESSALY_TR_NOOP("EngineStartup", "Can not find required files, please reinstall!");
inline constexpr const char* kMessageInitializationFailed
    = TESSALY_TR_NOOP("EngineStartup", "Initialization failed, please reinstall! Code=002-1");

// Stops at the first failure; components that report their libraries loaded
// are not asked again.
EngineLoadFailure LoadEngineLibraries(tessaly::engine::TFFEncoder& FFVCL, tessaly::engine::TFFPlayer& FFPlayer,
    tessaly::engine::TFFDecoder& FAVProbe, const std::filesystem::path& engineFolder, const std::string& sdlFileName);
