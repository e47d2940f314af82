#pragma once
// A component's last failure as a typed message. The component hands on the
// message's English text as its error text, as every part of the engine
// does; whoever ends the task finds the typed message again by that text.

#include "tessaly/engine/EngineMessage.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tessaly::engine::av {

// The English text of the message: its template filled with its fields.
std::string EnglishText(const EngineMessage& message);

class FailureNote {
public:
    // Keeps the message and gives its English text.
    std::string say(EngineMessage message);
    const EngineMessage& message() const { return message_; }

private:
    EngineMessage message_;
};

// The noted message whose English text is the error text, else the text as
// a message of its own (EngineMessageKind::Text): a later failure may have
// replaced what a component noted.
EngineMessage MessageOfText(const std::string& errorText, const std::vector<const FailureNote*>& notes);

} // namespace tessaly::engine::av
