#pragma once
// How engine events reach the program's main thread.
//
// The program hands the engine one dispatcher. Engine threads call it with a
// callback; the dispatcher must return at once (queue the callback) and must
// never call back into the engine itself. The callback later runs on the
// program's main thread, where it may use the engine freely.

#include <functional>

namespace tessaly::engine {

using EngineCallback = std::function<void()>;
using EventDispatcher = std::function<void(EngineCallback)>;

} // namespace tessaly::engine
