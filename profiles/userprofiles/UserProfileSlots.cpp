/*
 * Converts a user profile between its forms: the text keys of User.ini, a UserSlot and a TFormat.
 * SlotFromTask, PushNewest and SlotValues lead from a task to the values to write; ReadSlots and
 * ProfileFromSlot lead back to a profile built on its shipped base. One key table serves both
 * reading and writing, so the two cannot disagree on names or types. Nothing here writes the file,
 * as SlotValues only returns what is to be written.
 */
#include "UserProfileSlots.h"

#include "tessaly/common/FileSizeText.h"
#include "tessaly/common/FormatDecimal.h"
#include "tessaly/common/Placeholders.h"
#include "tessaly/common/Translatable.h"

#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

namespace tessaly::userprofiles {

namespace {

// One row per key of a slot, in the order a slot is written; a row reads
// and writes the field of its type.
using SlotField = std::variant<std::int32_t UserSlot::*, double UserSlot::*, std::string UserSlot::*>;

// The member pointer's type selects how the text is parsed and formatted, so a new key of one of
// the three types needs just a new row in the table.
struct SlotKey {
    const char* key;
    SlotField field;
};

const SlotKey kSlotKeys[] = {
    { "Index", &UserSlot::Index },
    { "Name", &UserSlot::Name },
    { "categoryid", &UserSlot::categoryid },
    { "Width", &UserSlot::Width },
    { "Height", &UserSlot::Height },
    { "Video_Bitrate", &UserSlot::Video_Bitrate },
    { "Video_Quality", &UserSlot::Video_Quality },
    { "Fit_Size", &UserSlot::Fit_Size },
    { "Frame_Rate", &UserSlot::Frame_Rate },
    { "Sample_Rate", &UserSlot::Sample_Rate },
    { "Audio_Bitrate", &UserSlot::Audio_Bitrate },
    { "Channels", &UserSlot::Channels },
    { "Interpolation", &UserSlot::Interpolation },
    { "ResizeStyle", &UserSlot::ResizeStyle },
    { "Zoom", &UserSlot::Zoom },
    { "AudioEncoder", &UserSlot::AudioEncoder },
    { "VideoEncoder", &UserSlot::VideoEncoder },
    { "Norm", &UserSlot::Norm },
    { "Formate", &UserSlot::Formate },
};

// A missing key, or one not of its field's type, reads as the empty slot's
// value.
void TakeValue(const std::optional<std::string>& text, const SlotKey& key, UserSlot& slot)
{
    const UserSlot empty;
    std::visit(
        [&](auto field) {
            using Value = std::remove_cvref_t<decltype(slot.*field)>;
            // The default goes in first, so a missing key or a failed parse simply leaves it
            // there.
            slot.*field = empty.*field;
            if constexpr (std::is_same_v<Value, std::int32_t>) {
                if (int value = 0; text && settings::ParseInt32(*text, value))
                    slot.*field = value;
            } else if constexpr (std::is_same_v<Value, double>) {
                if (double value = 0.0; text && settings::ParseDecimal(*text, value))
                    slot.*field = value;
            } else if (text) {
                slot.*field = *text;
            }
        },
        key.field);
}

// The counterpart of TakeValue: what it writes for a number has to be readable by ParseInt32 or
// ParseDecimal there.
std::string KeyText(const SlotKey& key, const UserSlot& slot)
{
    return std::visit(
        [&](auto field) -> std::string {
            using Value = std::remove_cvref_t<decltype(slot.*field)>;
            if constexpr (std::is_same_v<Value, std::int32_t>)
                return std::to_string(slot.*field);
            else if constexpr (std::is_same_v<Value, double>)
                return FormatDecimal(slot.*field);
            else
                return slot.*field;
        },
        key.field);
}

} // namespace

// A size to fit wins over a constant quality when both are set. Quality 0 is a valid value and
// gets a note; only a negative one means that none is set. The context "UserProfiles" must stay
// the one ShownDescription translates with.
std::optional<ModeNoteText> ModeNoteOf(const TFormat& profile)
{
    if (profile.Fit_Size > 0)
        return ModeNoteText { TESSALY_TR_NOOP("UserProfiles", "Fitted to %1 in two passes."),
            MegabytesText(profile.Fit_Size) };
    if (profile.Video_Quality >= 0)
        return ModeNoteText { TESSALY_TR_NOOP("UserProfiles", "Constant quality CRF %1."),
            std::to_string(profile.Video_Quality) };
    return std::nullopt;
}

// The finished note in English, or an empty string without a mode. ShownDescription looks for
// exactly this text at the end of a description, so a change of wording would leave notes in
// descriptions built earlier unrecognised.
std::string ModeNote(const TFormat& profile)
{
    const std::optional<ModeNoteText> note = ModeNoteOf(profile);
    return note ? FillPlaces(note->englishTemplate, { note->value }) : std::string();
}

std::string SlotSection(int slot)
{
    return "Save_" + std::to_string(slot);
}

// Returns kSlotCount slots whatever the file holds; a section that is missing reads as an empty
// slot, so positions still match section numbers.
std::vector<UserSlot> ReadSlots(const settings::IniFile& userIni)
{
    std::vector<std::string> keys;
    for (const SlotKey& key : kSlotKeys)
        keys.emplace_back(key.key);
    std::vector<UserSlot> slots(kSlotCount);
    // A section at a time: a look at the file per section, not per key.
    for (int n = 1; n <= kSlotCount; ++n) {
        const std::vector<std::optional<std::string>> texts = userIni.ReadStrings(SlotSection(n), keys);
        // Texts are matched to keys by position, so keys must keep the order of kSlotKeys. Section
        // Save_1 fills slots[0].
        for (std::size_t k = 0; k < keys.size(); ++k)
            TakeValue(texts[k], kSlotKeys[k], slots[static_cast<std::size_t>(n - 1)]);
    }
    return slots;
}

// Every key of every slot is listed, empty slots included, so that values left from a slot's
// former content are overwritten.
std::vector<settings::IniValue> SlotValues(const std::vector<UserSlot>& slots)
{
    std::vector<settings::IniValue> values;
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (const SlotKey& key : kSlotKeys)
            values.push_back({ SlotSection(static_cast<int>(i) + 1), key.key, KeyText(key, slots[i]) });
    return values;
}

// The newest slot becomes Save_1 and the others move back by one. The resize drops the oldest from
// a full list and fills a shorter one with empty slots.
std::vector<UserSlot> PushNewest(std::vector<UserSlot> slots, UserSlot newest)
{
    slots.insert(slots.begin(), std::move(newest));
    slots.resize(kSlotCount);
    return slots;
}

// Takes the settings from the task itself, while shippedBase only records which catalog profile
// supplies the rest when the slot is read back.
UserSlot SlotFromTask(const TTree& task, const std::string& name, std::int32_t shippedBase)
{
    UserSlot slot;
    slot.Index = shippedBase;
    slot.Name = name;
    slot.categoryid = kUserCategory;
    slot.Width = task.TargetWidth;
    slot.Height = task.TargetHeight;
    // The file holds 32-bit integers; the rates keep their low 32 bits.
    slot.Video_Bitrate = static_cast<std::int32_t>(task.VideoBitRate);
    slot.Video_Quality = task.VideoQuality;
    // Megabytes, so that any size fits the file's numbers.
    slot.Fit_Size = task.FitSizeBytes > 0 ? static_cast<double>(task.FitSizeBytes) / kBytesPerMegabyte : -1.0;
    slot.Frame_Rate = task.FrameRate;
    slot.Sample_Rate = static_cast<std::int32_t>(task.SampleRate);
    slot.Audio_Bitrate = static_cast<std::int32_t>(task.AudioBitRate);
    slot.Channels = task.Channels;
    slot.Interpolation = task.Interpolation;
    slot.ResizeStyle = task.ResizeStyle;
    slot.Zoom = task.Zoom;
    slot.AudioEncoder = task.AudioEncoder;
    slot.VideoEncoder = task.VideoEncoder;
    slot.Norm = task.NormIndex;
    slot.Formate = task.Formate;
    return slot;
}

// The slot's values replace those of the shipped base, and what a slot does not hold, such as the
// description, stays from the base. An Index outside the catalog is no error: the profile then
// starts from a default TFormat.
TFormat ProfileFromSlot(const UserSlot& slot, const std::vector<TFormat>& catalog, int catalogCount)
{
    TFormat profile;
    // catalogCount is itself an accepted index, so the size check is what keeps the access inside
    // the vector when the catalog is shorter.
    if (slot.Index >= 0 && slot.Index <= catalogCount && slot.Index < static_cast<int>(catalog.size()))
        profile = catalog[static_cast<std::size_t>(slot.Index)];
    profile.Name = slot.Name;
    profile.categoryid = slot.categoryid;
    profile.Width = slot.Width;
    profile.Height = slot.Height;
    profile.Video_Bitrate = slot.Video_Bitrate;
    profile.Video_Quality = slot.Video_Quality;
    profile.Frame_Rate = slot.Frame_Rate;
    profile.Sample_Rate = slot.Sample_Rate;
    profile.Audio_Bitrate = slot.Audio_Bitrate;
    profile.Channels = slot.Channels;
    profile.Interpolation = slot.Interpolation;
    profile.ResizeStyle = slot.ResizeStyle;
    profile.Zoom = slot.Zoom;
    profile.AudioEncoder = slot.AudioEncoder;
    profile.VideoEncoder = slot.VideoEncoder;
    profile.Norm = slot.Norm;
    profile.Formate = slot.Formate;
    // Undoes the division in SlotFromTask, with rounding because the decimal text may bring the
    // product slightly below a whole byte. The -1 stored for no size becomes 0.
    profile.Fit_Size = slot.Fit_Size > 0 ? std::llround(slot.Fit_Size * kBytesPerMegabyte) : 0;
    // Has to follow the lines that set Fit_Size and Video_Quality, which the note is made from.
    // The profile is a copy, so the catalog's own description never gathers notes.
    if (const std::string note = ModeNote(profile); !note.empty())
        profile.Description += profile.Description.empty() ? note : " " + note;
    return profile;
}

} // namespace tessaly::userprofiles
