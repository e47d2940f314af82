/*
 * Turns typed messages into English text and finds a typed message again by comparing that text,
 * which works only while a note still holds the message in question.
 */
#include "av/FailureNote.h"

#include "tessaly/common/Placeholders.h"

namespace tessaly::engine::av {

std::string EnglishText(const EngineMessage& message)
{
    const auto places = EngineMessagePlaces(message);
    return FillPlaces(EngineMessageTemplate(message.kind), { places[0], places[1], places[2], places[3] });
}

std::string FailureNote::say(EngineMessage message)
{
    message_ = std::move(message);
    return EnglishText(message_);
}

EngineMessage MessageOfText(const std::string& errorText, const std::vector<const FailureNote*>& notes)
{
    // Null notes and plain Text notes are passed over; the first match in the list wins.
    for (const FailureNote* note : notes)
        if (note != nullptr && note->message().kind != EngineMessageKind::Text
            && EnglishText(note->message()) == errorText)
            return note->message();
    return { .kind = EngineMessageKind::Text, .detail = errorText };
}

} // namespace tessaly::engine::av
