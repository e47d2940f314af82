#include "UserProfileSlots.h"

#include "tessaly/common/FormatDecimal.h"

#include <utility>

namespace tessaly::userprofiles {

namespace {

// The integer keys of a slot, in the order they are written.
struct IntegerKey {
    const char* key;
    std::int32_t UserSlot::*field;
};

constexpr IntegerKey kLeadingIntegers[] = {
    { "Index", &UserSlot::Index },
};

constexpr IntegerKey kSizeAndRates[] = {
    { "categoryid", &UserSlot::categoryid },
    { "Width", &UserSlot::Width },
    { "Height", &UserSlot::Height },
    { "Video_Bitrate", &UserSlot::Video_Bitrate },
};

constexpr IntegerKey kAudioAndStyle[] = {
    { "Sample_Rate", &UserSlot::Sample_Rate },
    { "Audio_Bitrate", &UserSlot::Audio_Bitrate },
    { "Channels", &UserSlot::Channels },
    { "Interpolation", &UserSlot::Interpolation },
    { "ResizeStyle", &UserSlot::ResizeStyle },
    { "Zoom", &UserSlot::Zoom },
};

constexpr IntegerKey kTrailingIntegers[] = {
    { "Norm", &UserSlot::Norm },
    { "Formate", &UserSlot::Formate },
};

constexpr const char* kName = "Name";
constexpr const char* kFrameRate = "Frame_Rate";
constexpr const char* kAudioEncoder = "AudioEncoder";
constexpr const char* kVideoEncoder = "VideoEncoder";

template <std::size_t N>
void ReadIntegers(const settings::IniFile& ini, const std::string& section, const IntegerKey (&keys)[N], UserSlot& slot)
{
    for (const IntegerKey& key : keys)
        slot.*key.field = ini.ReadInteger(section, key.key, -1);
}

template <std::size_t N>
void AddIntegers(std::vector<settings::IniValue>& values, const std::string& section, const IntegerKey (&keys)[N],
    const UserSlot& slot)
{
    for (const IntegerKey& key : keys)
        values.push_back({ section, key.key, std::to_string(slot.*key.field) });
}

} // namespace

std::string SlotSection(int slot)
{
    return "Save_" + std::to_string(slot);
}

std::vector<UserSlot> ReadSlots(const settings::IniFile& userIni)
{
    std::vector<UserSlot> slots(kSlotCount);
    for (int n = 1; n <= kSlotCount; ++n) {
        const std::string section = SlotSection(n);
        UserSlot& slot = slots[static_cast<std::size_t>(n - 1)];
        ReadIntegers(userIni, section, kLeadingIntegers, slot);
        slot.Name = userIni.ReadString(section, kName, "");
        ReadIntegers(userIni, section, kSizeAndRates, slot);
        slot.Frame_Rate = userIni.ReadDecimal(section, kFrameRate, -1.0);
        ReadIntegers(userIni, section, kAudioAndStyle, slot);
        slot.AudioEncoder = userIni.ReadString(section, kAudioEncoder, "");
        slot.VideoEncoder = userIni.ReadString(section, kVideoEncoder, "");
        ReadIntegers(userIni, section, kTrailingIntegers, slot);
    }
    return slots;
}

std::vector<settings::IniValue> SlotValues(const std::vector<UserSlot>& slots)
{
    std::vector<settings::IniValue> values;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string section = SlotSection(static_cast<int>(i) + 1);
        const UserSlot& slot = slots[i];
        AddIntegers(values, section, kLeadingIntegers, slot);
        values.push_back({ section, kName, slot.Name });
        AddIntegers(values, section, kSizeAndRates, slot);
        values.push_back({ section, kFrameRate, FormatDecimal(slot.Frame_Rate) });
        AddIntegers(values, section, kAudioAndStyle, slot);
        values.push_back({ section, kAudioEncoder, slot.AudioEncoder });
        values.push_back({ section, kVideoEncoder, slot.VideoEncoder });
        AddIntegers(values, section, kTrailingIntegers, slot);
    }
    return values;
}

std::vector<UserSlot> PushNewest(std::vector<UserSlot> slots, UserSlot newest)
{
    slots.insert(slots.begin(), std::move(newest));
    slots.resize(kSlotCount);
    return slots;
}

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

TFormat ProfileFromSlot(const UserSlot& slot, const std::vector<TFormat>& catalog, int catalogCount)
{
    TFormat profile;
    if (slot.Index >= 0 && slot.Index <= catalogCount && slot.Index < static_cast<int>(catalog.size()))
        profile = catalog[static_cast<std::size_t>(slot.Index)];
    profile.Name = slot.Name;
    profile.categoryid = slot.categoryid;
    profile.Width = slot.Width;
    profile.Height = slot.Height;
    profile.Video_Bitrate = slot.Video_Bitrate;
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
    return profile;
}

} // namespace tessaly::userprofiles
