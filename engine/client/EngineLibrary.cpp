#include "EngineLibrary.h"

#include <dlfcn.h>

namespace tessaly::engine {

EngineLibrary& EngineLibrary::instance()
{
    static EngineLibrary library;
    return library;
}

const char* EngineLibrary::libraryFileName()
{
    return "libtessaly_engine.so";
}

bool EngineLibrary::load(const std::filesystem::path& folder, std::string& errorText)
{
    if (api_)
        return true;
    const std::filesystem::path file = folder / libraryFileName();
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        errorText = why ? why : ("Cannot load " + file.string());
        return false;
    }
    using EntryPoint = const EngineApi* (*)();
    auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, kTessalyEngineApiSymbol));
    const EngineApi* api = entry ? entry() : nullptr;
    if (!api || api->abiMajor != kEngineAbiMajor || api->abiMinor < kEngineAbiMinor) {
        errorText = "The engine library " + file.string() + " does not match this program";
        dlclose(handle);
        return false;
    }
    // The library stays open for the life of the process.
    engineHandle_ = handle;
    api_ = api;
    return true;
}

bool EngineLibrary::loadSdl(const std::filesystem::path& folder, const std::string& fileName, std::string& errorText)
{
    if (sdlHandle_)
        return true;
    const std::filesystem::path file = folder / fileName;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        const char* why = dlerror();
        errorText = why ? why : ("Cannot load " + file.string());
        return false;
    }
    sdlHandle_ = handle;
    return true;
}

} // namespace tessaly::engine
