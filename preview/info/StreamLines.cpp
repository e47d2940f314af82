#include "StreamLines.h"

namespace tessaly::info {

namespace {

const char* KindCaption(engine::StreamKind kind)
{
    switch (kind) {
    case engine::StreamKind::Video:
        return "Video";
    case engine::StreamKind::Audio:
        return "Audio";
    case engine::StreamKind::Subtitle:
        return "Subtitle";
    case engine::StreamKind::Attachment:
        return "Attachment";
    case engine::StreamKind::Data:
        break;
    }
    return "Data";
}

void Append(std::string& line, const std::string& part)
{
    if (!part.empty())
        line += ", " + part;
}

} // namespace

std::vector<std::string> StreamLines(const engine::TStreamList& list)
{
    std::vector<std::string> lines;
    int counts[5] = {};
    for (const engine::TStreamEntry& stream : list.streams) {
        const int number = ++counts[static_cast<int>(stream.kind)];
        std::string line
            = std::string(KindCaption(stream.kind)) + " " + std::to_string(number) + ": " + stream.codecName;
        if (stream.kind == engine::StreamKind::Video && stream.width > 0)
            Append(line, std::to_string(stream.width) + " X " + std::to_string(stream.height));
        if (stream.kind == engine::StreamKind::Audio) {
            if (stream.channels > 0)
                Append(line, std::to_string(stream.channels) + (stream.channels == 1 ? " channel" : " channels"));
            if (stream.sampleRate > 0)
                Append(line, std::to_string(stream.sampleRate) + " Hz");
        }
        Append(line, stream.language);
        if (!stream.title.empty())
            Append(line, "\"" + stream.title + "\"");
        if (stream.kind == engine::StreamKind::Audio || stream.kind == engine::StreamKind::Subtitle) {
            if (stream.isDefault)
                Append(line, "default");
            if (stream.isForced)
                Append(line, "forced");
        }
        lines.push_back(line);
    }
    if (list.chapterCount > 0)
        lines.push_back("Chapters: " + std::to_string(list.chapterCount));
    return lines;
}

} // namespace tessaly::info
