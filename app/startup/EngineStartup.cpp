/*
 * Brings up encoder, player, SDL and prober in turn, each behind a check of its own loaded state,
 * so a call after a failure resumes at the step that failed.
 */
#include "EngineStartup.h"

EngineLoadFailure LoadEngineLibraries(tessaly::engine::TFFEncoder& FFVCL, tessaly::engine::TFFPlayer& FFPlayer,
    tessaly::engine::TFFDecoder& FAVProbe, const std::filesystem::path& engineFolder, const std::string& sdlFileName)
{
    if (!FFVCL.EngineLoaded() && !FFVCL.LoadEngine(engineFolder))
        return EngineLoadFailure::MissingFiles;
    if (!FFPlayer.EngineLoaded() && !FFPlayer.LoadEngine(engineFolder, true))
        return EngineLoadFailure::MissingFiles;
    // SDL has its own loaded state, apart from the player's engine libraries.
    if (!FFPlayer.SdlLoaded() && !FFPlayer.LoadSdl(engineFolder, sdlFileName))
        return EngineLoadFailure::SdlFailed;
    if (!FAVProbe.EngineLoaded() && !FAVProbe.LoadEngine(engineFolder))
        return EngineLoadFailure::MissingFiles;
    return EngineLoadFailure::None;
}
