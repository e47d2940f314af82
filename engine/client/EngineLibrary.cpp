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
    // Functions are bound on their first call: binding every function of
    // the codec libraries at once costs a short task several milliseconds.
    // A library of the wrong version still fails here, as the versions of
    // the symbols the engine needs are checked when it is loaded.
    void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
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
    // Unlike the engine, SDL is opened with global symbols, so libraries loaded later can resolve
    // against it.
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
