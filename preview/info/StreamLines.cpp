/*
 * Turns a stream list into lines made of translatable parts. StreamLines walks the list once and
 * numbers the tracks within their kind. It builds each part through Words, which pairs a template
 * with this unit's context, or through AsItIs, which carries a value of the file. Nothing is
 * translated here: the parts keep template and values apart, so a caller can translate them one by
 * one, or take the English through EnglishLine.
 */
#include "StreamLines.h"

#include "tessaly/common/Translatable.h"

namespace tessaly::info {

namespace {

constexpr const char* kContext = "StreamLines";

// The kind's caption with the track's number and its codec.
const char* KindTemplate(engine::StreamKind kind)
{
    switch (kind) {
    case engine::StreamKind::Video:
        return TESSALY_TR_NOOP("StreamLines", "Video %1: %2");
    case engine::StreamKind::Audio:
        return TESSALY_TR_NOOP("StreamLines", "Audio %1: %2");
    case engine::StreamKind::Subtitle:
        return TESSALY_TR_NOOP("StreamLines", "Subtitle %1: %2");
    case engine::StreamKind::Attachment:
        return TESSALY_TR_NOOP("StreamLines", "Attachment %1: %2");
    case engine::StreamKind::Data:
        // Leaves the switch for the return below, so a value outside the enumerators gets the Data
        // caption too.
        break;
    }
    return TESSALY_TR_NOOP("StreamLines", "Data %1: %2");
}

ShownMessage Words(const char* text, std::vector<std::string> places = {})
{
    return { kContext, text, std::move(places) };
}

// A value of the file's own (a language code, a title) shown as it is.
ShownMessage AsItIs(std::string value)
{
    return { "", "%1", { std::move(value) } };
}

} // namespace

std::vector<StreamLine> StreamLines(const engine::TStreamList& list)
{
    std::vector<StreamLine> lines;
    // Indexed by the kind's numeric value, so a sixth kind needs a larger array. Video, audio,
    // audio gives the numbers 1, 1, 2.
    int counts[5] = {};
    for (const engine::TStreamEntry& stream : list.streams) {
        const int number = ++counts[static_cast<int>(stream.kind)];
        StreamLine line { Words(KindTemplate(stream.kind), { std::to_string(number), stream.codecName }) };
        if (stream.kind == engine::StreamKind::Video && stream.width > 0)
            line.push_back(AsItIs(std::to_string(stream.width) + " X " + std::to_string(stream.height)));
        if (stream.kind == engine::StreamKind::Audio) {
            // The singular is a template of its own, chosen for exactly 1. A count of zero adds no
            // part.
            if (stream.channels > 0)
                line.push_back(Words(stream.channels == 1 ? TESSALY_TR_NOOP("StreamLines", "%1 channel")
                                                          : TESSALY_TR_NOOP("StreamLines", "%1 channels"),
                    { std::to_string(stream.channels) }));
            if (stream.sampleRate > 0)
                line.push_back(AsItIs(std::to_string(stream.sampleRate) + " Hz"));
        }
        if (!stream.language.empty())
            line.push_back(AsItIs(stream.language));
        if (!stream.title.empty())
            line.push_back(AsItIs("\"" + stream.title + "\""));
        // Other kinds never show these flags, even when they are set.
        if (stream.kind == engine::StreamKind::Audio || stream.kind == engine::StreamKind::Subtitle) {
            if (stream.isDefault)
                line.push_back(Words(TESSALY_TR_NOOP("StreamLines", "default")));
            if (stream.isForced)
                line.push_back(Words(TESSALY_TR_NOOP("StreamLines", "forced")));
        }
        lines.push_back(std::move(line));
    }
    // Comes after the loop so that the chapters end the list; an empty list without chapters gives
    // no lines.
    if (list.chapterCount > 0)
        lines.push_back(
            { Words(TESSALY_TR_NOOP("StreamLines", "Chapters: %1"), { std::to_string(list.chapterCount) }) });
    return lines;
}

std::string EnglishLine(const StreamLine& line)
{
    // Also tells whether a separator is due: none is written while the text is still empty.
    std::string text;
    for (const ShownMessage& part : line)
        text += (text.empty() ? "" : ", ") + EnglishText(part);
    return text;
}

} // namespace tessaly::info
