#pragma once
// An engine task's failure as a message to show: the engine's kind and
// fields in its template, so a window says it in its language while the
// command line keeps the engine's English text.

#include "tessaly/common/ShownMessage.h"
#include "tessaly/engine/EngineMessage.h"

namespace tessaly::engine {

// The failure as a message; a Text message without detail (the engine gave
// no kind for the task) is fallbackText, the engine's FailureText.
ShownMessage ShownFailure(const EngineMessage& message, const std::string& fallbackText);

} // namespace tessaly::engine
