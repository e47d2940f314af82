/*
 * Forwards each lookup to the loaded engine's function table. The table is fetched anew on every
 * call, so an engine loaded later is used from the next call on. When the table or the needed
 * entry is null, a fixed answer is returned instead.
 */
#include "EncoderLookup.h"

#include "EngineLibrary.h"

namespace tessaly::engine {

DefaultEncoderLookup LookupDefaultEncoder(const std::string& fileName, EncoderKind kind)
{
    const EngineApi* api = EngineLibrary::instance().api();
    if (!api || !api->lookupDefaultEncoder) {
        DefaultEncoderLookup result;
        result.failureText = "media engine not loaded.";
        return result;
    }
    return api->lookupDefaultEncoder(fileName, kind);
}

std::string ChooseAacEncoder()
{
    const EngineApi* api = EngineLibrary::instance().api();
    return api && api->chooseAacEncoder ? api->chooseAacEncoder() : std::string("aac");
}

int ProcessorCount()
{
    const EngineApi* api = EngineLibrary::instance().api();
    return api && api->processorCount ? api->processorCount() : 1;
}

// False can mean that the engine lacks the encoder or that no engine is loaded; callers cannot
// tell the two apart.
bool EncoderAvailable(const std::string& encoderName)
{
    const EngineApi* api = EngineLibrary::instance().api();
    return api && api->hasEncoder && api->hasEncoder(encoderName);
}

EncoderFit CheckEncoder(const std::string& fileName, const std::string& encoderName, EncoderKind kind)
{
    const EngineApi* api = EngineLibrary::instance().api();
    return api && api->checkEncoder ? api->checkEncoder(fileName, encoderName, kind) : EncoderFit::Missing;
}

} // namespace tessaly::engine
