#pragma once

#include "EngineComponent.h"

namespace tessaly::engine {

class TFFPlayer : public EngineComponent {
public:
    // Loads the engine library; with withSdl the player also needs SDL, which
    // LoadSdl() brings in, and EngineLoaded() reports both.
    bool LoadEngine(const std::filesystem::path& folder, bool withSdl)
    {
        sdlRequested_ = withSdl;
        return EngineComponent::LoadEngine(folder);
    }
    bool EngineLoaded() const { return EngineComponent::EngineLoaded() && (!sdlRequested_ || SdlLoaded()); }
    bool SdlLoaded() const { return EngineLibrary::instance().sdlLoaded(); }
    bool LoadSdl(const std::filesystem::path& folder, const std::string& fileName)
    {
        return EngineLibrary::instance().loadSdl(folder, fileName, loadError_);
    }

private:
    bool sdlRequested_ = false;
};

} // namespace tessaly::engine
