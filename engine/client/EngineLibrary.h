#pragma once
// The process-wide loader of the engine library. Every engine component of
// the program loads through it, so the library is opened once and a
// component created later finds it already loaded.

#include "tessaly/engine/EngineApi.h"

#include <filesystem>
#include <string>

namespace tessaly::engine {

class EngineLibrary {
public:
    static EngineLibrary& instance();

    // Opens the engine library from the given folder (the program folder's
    // LibAV). Returns true when it is loaded, now or before.
    bool load(const std::filesystem::path& folder, std::string& errorText);
    bool loaded() const { return api_ != nullptr; }
    const EngineApi* api() const { return api_; }

    // Tests that link the engine directly bind its entry point instead of
    // opening the library file.
    void bindLinked(const EngineApi* api) { api_ = api; }

    // Opens the SDL library file of the given name from the folder.
    bool loadSdl(const std::filesystem::path& folder, const std::string& fileName, std::string& errorText);
    bool sdlLoaded() const { return sdlHandle_ != nullptr; }
    void* sdlHandle() const { return sdlHandle_; }

    static const char* libraryFileName();

private:
    EngineLibrary() = default;
    const EngineApi* api_ = nullptr;
    void* engineHandle_ = nullptr;
    void* sdlHandle_ = nullptr;
};

// The engine's removal of its temporary outputs, for a handler that ends
// the process at once; null while no engine is loaded.
inline void (*TemporaryOutputsCleanup())() noexcept
{
    const EngineApi* api = EngineLibrary::instance().api();
    return api ? api->discardTemporaryOutputs : nullptr;
}

// Lets the converter take the file the prober has just described instead of
// opening it again (see EngineApi::handOverProbedInputs); for the
// command-line converter, which probes its sources and converts them at
// once. Does nothing while no engine is loaded.
inline void HandOverProbedInputs(bool on)
{
    const EngineApi* api = EngineLibrary::instance().api();
    if (api && api->handOverProbedInputs)
        api->handOverProbedInputs(on);
}

} // namespace tessaly::engine
