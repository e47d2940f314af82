/*
 * Turns an engine message into a template and the values for its places; free text becomes the
 * single value of a bare %1.
 */
#include "EngineFailure.h"

namespace tessaly::engine {

ShownMessage ShownFailure(const EngineMessage& message, const std::string& fallbackText)
{
    if (message.kind == EngineMessageKind::Text)
        return { "EngineMessage", "%1", { message.detail.empty() ? fallbackText : message.detail } };
    const auto places = EngineMessagePlaces(message);
    return { "EngineMessage", EngineMessageTemplate(message.kind), { places.begin(), places.end() } };
}

} // namespace tessaly::engine
