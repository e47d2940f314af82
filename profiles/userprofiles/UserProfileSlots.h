#pragma once
// The slots of User.ini: up to twenty user profiles in the sections Save_1
// (newest) ... Save_20, each the task values a user saved under a name of his
// own on top of the shipped profile it was derived from.

#include "IniFile.h"
#include "TFormat.h"
#include "TTree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::userprofiles {

inline constexpr int kSlotCount = 20;
inline constexpr std::int32_t kUserCategory = 14;

// One section of User.ini. An empty slot holds -1 in every number and empty
// texts.
struct UserSlot {
    std::int32_t Index = -1; // catalog index of the shipped base; -1 = empty
    std::string Name;
    std::int32_t categoryid = -1;
    std::int32_t Width = -1;
    std::int32_t Height = -1;
    std::int32_t Video_Bitrate = -1; // bit/s, the task's low 32 bits
    std::int32_t Video_Quality = -1; // constant quality, -1 = the bit rate
    double Fit_Size = -1.0; // MB the output is fitted to, -1 = none
    double Frame_Rate = -1.0;
    std::int32_t Sample_Rate = -1;
    std::int32_t Audio_Bitrate = -1;
    std::int32_t Channels = -1;
    std::int32_t Interpolation = -1;
    std::int32_t ResizeStyle = -1;
    std::int32_t Zoom = -1;
    std::string AudioEncoder;
    std::string VideoEncoder;
    std::int32_t Norm = -1;
    std::int32_t Formate = -1;

    bool Occupied() const { return Index != -1; }
    bool operator==(const UserSlot&) const = default;
};

// "Save_" followed by the 1-based slot number.
std::string SlotSection(int slot);

// Slots 1 ... 20; missing keys give the empty slot's values. The frame rate
// reads with a decimal point or comma.
std::vector<UserSlot> ReadSlots(const settings::IniFile& userIni);

// Every key of every slot given, slot 1 first, for one rewrite of the file;
// the frame rate with a decimal point.
std::vector<settings::IniValue> SlotValues(const std::vector<UserSlot>& slots);

// The new slot in front; the others move one down and the last drops out.
std::vector<UserSlot> PushNewest(std::vector<UserSlot> slots, UserSlot newest);

// What a save writes for the task: its values under the given name, on the
// given shipped base.
UserSlot SlotFromTask(const TTree& task, const std::string& name, std::int32_t shippedBase);

// What the base's description does not tell of a profile saved with a
// constant quality or a size to fit, which its description ends with: an
// English template with one place ("%1") and the value that fills it, so a
// window can show the note translated.
struct ModeNoteText {
    std::string_view englishTemplate;
    std::string value; // "700 MB", "22"
};
std::optional<ModeNoteText> ModeNoteOf(const TFormat& profile);
// The note in English ("Constant quality CRF 22."), empty for neither mode.
std::string ModeNote(const TFormat& profile);

// The slot as a catalog profile: a copy of its base (which gives the
// container, picture, description and lists) with the slot's values on top;
// a base that is no shipped profile gives an otherwise empty record.
TFormat ProfileFromSlot(const UserSlot& slot, const std::vector<TFormat>& catalog, int catalogCount);

} // namespace tessaly::userprofiles
