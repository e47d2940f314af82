#pragma once
// Entry point of the engine library. The program opens the library at run
// time and looks up the single exported symbol below; tests may link the
// library directly and call it.

namespace tessaly::engine {

inline constexpr int kEngineAbiVersion = 1;

struct EngineApi {
    int abiVersion = kEngineAbiVersion;
    // Version text of the FFmpeg libraries the engine runs on.
    const char* (*mediaLibraryVersion)() = nullptr;
};

} // namespace tessaly::engine

extern "C" const tessaly::engine::EngineApi* TessalyEngineApi();

inline constexpr const char* kTessalyEngineApiSymbol = "TessalyEngineApi";
