/*
 * Turns the task list into text and back, and lays a saved row's settings over a new record. One
 * table of fields, each with a key, a writer and a reader, serves all three jobs, so a setting
 * added there is saved, parsed and applied together. Values go through Encoded on the way out and
 * Decoded on the way in, which keeps line breaks and equals signs from being taken for structure.
 * Parsing is all or nothing: one bad line, number or flag, or a task without a source, gives no
 * list.
 */
#include "SavedTaskList.h"

#include "tessaly/common/Placeholders.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <sstream>

namespace tessaly::restore {

namespace {

constexpr const char* kHeader = "[TaskList]";
constexpr const char* kTaskHeader = "[Task]";

// One output setting of the record: its key and how it becomes text and back.
struct Field {
    const char* key;
    std::function<std::string(const TTree&)> write;
    std::function<bool(TTree&, const std::string&)> read;
};

// The whole text has to be a number: an empty text, "12x" or a value out of range fails. For "12x"
// the 12 has already been stored when false is returned, so the caller must drop the record.
template <typename Number> bool ParseNumber(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [rest, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && rest == end;
}

template <typename Number> std::string NumberText(Number value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no closing zero, so the length comes from the end pointer it returns.
    return std::string(buffer, result.ptr);
}

template <typename Number> Field NumberField(const char* key, Number TTree::*member)
{
    return { key, [member](const TTree& record) { return NumberText(record.*member); },
        [member](TTree& record, const std::string& text) { return ParseNumber(text, record.*member); } };
}

Field TextField(const char* key, std::string TTree::*member)
{
    return { key, [member](const TTree& record) { return record.*member; },
        [member](TTree& record, const std::string& text) {
            record.*member = text;
            return true;
        } };
}

Field TrackChoiceField()
{
    return { "AudioTrackChoice",
        [](const TTree& record) {
            std::string text;
            // Tracks 1 and 3 become "1,3"; no tracks give an empty text, which reads back as an
            // empty list.
            for (const std::int32_t track : record.AudioTrackChoice)
                text += (text.empty() ? "" : ",") + NumberText(track);
            return text;
        },
        [](TTree& record, const std::string& text) {
            // Collected apart first, so a bad item leaves the record's choice as it was.
            std::vector<std::int32_t> tracks;
            std::stringstream items(text);
            for (std::string item; std::getline(items, item, ',');) {
                std::int32_t track = 0;
                if (!ParseNumber(item, track))
                    return false;
                tracks.push_back(track);
            }
            record.AudioTrackChoice = std::move(tracks);
            return true;
        } };
}

// What the profile and the settings panel write into a row.
const std::vector<Field>& SavedFields()
{
    // The keys are the file format. A renamed key makes the value in an existing file an unknown
    // one, which is skipped without a word. The order matters only for the written text, as
    // reading goes by key.
    static const std::vector<Field> fields {
        NumberField("ProfileIndex", &TTree::ProfileIndex),
        NumberField("ProfileCategory", &TTree::ProfileCategory),
        TextField("ProfileName", &TTree::ProfileName),
        TextField("OutputExt", &TTree::OutputExt),
        TextField("OutputBaseName", &TTree::OutputBaseName),
        TextField("EstimatedSizeText", &TTree::EstimatedSizeText),
        NumberField("TargetWidth", &TTree::TargetWidth),
        NumberField("TargetHeight", &TTree::TargetHeight),
        TextField("AspectText", &TTree::AspectText),
        NumberField("VideoBitRate", &TTree::VideoBitRate),
        NumberField("FrameRate", &TTree::FrameRate),
        NumberField("SampleRate", &TTree::SampleRate),
        NumberField("AudioBitRate", &TTree::AudioBitRate),
        NumberField("Channels", &TTree::Channels),
        NumberField("Interpolation", &TTree::Interpolation),
        NumberField("ResizeStyle", &TTree::ResizeStyle),
        NumberField("Zoom", &TTree::Zoom),
        TextField("AudioEncoder", &TTree::AudioEncoder),
        TextField("VideoEncoder", &TTree::VideoEncoder),
        NumberField("NormIndex", &TTree::NormIndex),
        NumberField("Volume", &TTree::Volume),
        NumberField("Formate", &TTree::Formate),
        TrackChoiceField(),
    };
    return fields;
}

std::string Encoded(const std::string& value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : value) {
        // Plain char may be signed; a byte above 0x7f would then be negative and give a wrong
        // index into the hex digits.
        const auto byte = static_cast<unsigned char>(c);
        // Spaces, control characters, bytes from 0x7f up and the two signs the format itself uses
        // are escaped: a space becomes %20 and a percent sign %25.
        if (byte > 0x20 && byte < 0x7f && byte != '%' && byte != '=') {
            text += c;
        } else {
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 0x0f];
        }
    }
    return text;
}

std::optional<std::string> Decoded(const std::string& text)
{
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            value += text[i];
            continue;
        }
        unsigned byte = 0;
        // Two digits must follow the sign: "%4" at the end of the text is refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        const auto [rest, fault] = std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16);
        // Both digits must have been read; "%4G" stops after the 4 and is refused.
        if (fault != std::errc() || rest != text.data() + i + 3)
            return std::nullopt;
        value += static_cast<char>(byte);
        i += 2;
    }
    return value;
}

// Only the value is encoded, so a key must not hold an equals sign or a line break itself.
void Line(std::string& text, const std::string& key, const std::string& value)
{
    text += key + "=" + Encoded(value) + "\n";
}

bool ReadFlag(const std::string& value, bool& flag)
{
    if (value != "0" && value != "1")
        return false;
    flag = value == "1";
    return true;
}

} // namespace

SavedTask SaveTask(const TTree& record, bool checked)
{
    // The whole record is copied, but TaskListText writes only the members in SavedFields, so the
    // others are back at their defaults after a round trip through the text.
    return { record.SourcePath, checked, record.State == TaskState::Done, record };
}

void ApplySavedSettings(const SavedTask& saved, TTree& record)
{
    // Copies each setting by way of its text, so exactly the saved members change and the new
    // record keeps its own id, source and the rest. The reader's answer is not needed here, as it
    // reads what its own writer made.
    for (const Field& field : SavedFields())
        field.read(record, field.write(saved.settings));
    if (saved.done)
        record.State = TaskState::Done;
}

std::string TaskListText(const SavedTaskList& list)
{
    std::string text = std::string(kHeader) + "\n";
    // Has to come before the first task: once a task has begun, the parser looks up keys among
    // that task's and would skip this one.
    Line(text, "InterruptedBatch", list.interruptedBatch ? "1" : "0");
    for (const SavedTask& task : list.tasks) {
        text += std::string(kTaskHeader) + "\n";
        Line(text, "Source", task.sourcePath);
        Line(text, "Checked", task.checked ? "1" : "0");
        Line(text, "Done", task.done ? "1" : "0");
        for (const Field& field : SavedFields())
            Line(text, field.key, field.write(task.settings));
    }
    return text;
}

std::optional<SavedTaskList> ParseTaskListText(const std::string& text)
{
    std::stringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kHeader)
        return std::nullopt;
    SavedTaskList list;
    SavedTask* task = nullptr;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        if (line == kTaskHeader) {
            list.tasks.emplace_back();
            // Taken anew after each emplace_back, since a growing vector may move its tasks and
            // leave the old pointer dangling.
            task = &list.tasks.back();
            continue;
        }
        // The first equals sign ends the key; an encoded value holds none.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return std::nullopt;
        const std::string key = line.substr(0, equals);
        const std::optional<std::string> value = Decoded(line.substr(equals + 1));
        if (!value)
            return std::nullopt;
        // Stays true when no branch knows the key, which is how unknown keys are passed over.
        bool read = true;
        if (task == nullptr) {
            if (key == "InterruptedBatch")
                read = ReadFlag(*value, list.interruptedBatch);
        } else if (key == "Source") {
            task->sourcePath = *value;
        } else if (key == "Checked") {
            read = ReadFlag(*value, task->checked);
        } else if (key == "Done") {
            read = ReadFlag(*value, task->done);
        } else {
            for (const Field& field : SavedFields())
                if (key == field.key)
                    read = field.read(task->settings, *value);
        }
        if (!read)
            return std::nullopt;
    }
    // Checked only at the end, because the Source line may stand anywhere within its task. Without
    // a source the file could not be added again.
    for (const SavedTask& saved : list.tasks)
        if (saved.sourcePath.empty())
            return std::nullopt;
    return list;
}

std::string InterruptedBatchQuestion(std::size_t taskCount)
{
    // The count takes the place of %1. Only 1 picks the singular text, so 0 would read as "0
    // tasks".
    return FillPlaces(taskCount == 1 ? kRestoreOneTask : kRestoreTasks, { std::to_string(taskCount) });
}

} // namespace tessaly::restore
