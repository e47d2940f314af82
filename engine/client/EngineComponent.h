#pragma once
// Common loading behaviour of the program's engine components (the
// converter, the prober and the player).

#include "EngineLibrary.h"

#include <filesystem>
#include <string>

namespace tessaly::engine {

class EngineComponent {
public:
    virtual ~EngineComponent() = default;

    bool EngineLoaded() const { return EngineLibrary::instance().loaded(); }
    // On failure the component keeps the reason in LastLoadError().
    bool LoadEngine(const std::filesystem::path& folder) { return EngineLibrary::instance().load(folder, loadError_); }
    const std::string& LastLoadError() const { return loadError_; }

protected:
    std::string loadError_;
};

} // namespace tessaly::engine
