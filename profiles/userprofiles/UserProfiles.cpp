#include "UserProfiles.h"

#include "CatalogMigration.h"

namespace tessaly::userprofiles {

void UserProfiles::LoadUserProfiles(std::vector<TFormat>& catalog, int catalogCount, const settings::IniFile& userIni)
{
    catalogCount_ = catalogCount;
    baseOf_.clear();
    slotProfile_.assign(kSlotCount, -1);
    // Oldest first: a profile saved later in this run is appended behind the
    // ones loaded, so each keeps its catalog index at the next start, and
    // the indexes Setup.ini keeps (current and recent profiles) still name
    // the same profiles.
    const std::vector<UserSlot> slots = ReadSlots(userIni);
    for (std::size_t i = slots.size(); i-- > 0;) {
        const UserSlot& slot = slots[i];
        if (!slot.Occupied())
            continue;
        const bool shipped = slot.Index >= 0 && slot.Index <= catalogCount;
        slotProfile_[i] = Append(catalog, ProfileFromSlot(slot, catalog, catalogCount), shipped ? slot.Index : -1);
    }
}

int UserProfiles::Save(
    const TTree& task, const std::string& name, std::vector<TFormat>& catalog, const settings::IniFile& userIni)
{
    const int base = ShippedBaseOf(task.ProfileIndex);
    if (base < 0)
        return -1;
    const UserSlot slot = SlotFromTask(task, name, base);
    // The bases are indexes of today's catalog, and the file says so.
    std::vector<settings::IniValue> values = SlotValues(PushNewest(ReadSlots(userIni), slot));
    values.push_back(CatalogVersionValue());
    userIni.WriteValues(values);

    TFormat profile = ProfileFromSlot(slot, catalog, catalogCount_);
    // The catalog keeps the task's rates whole; only the file is 32-bit.
    profile.Video_Bitrate = task.VideoBitRate;
    profile.Sample_Rate = task.SampleRate;
    profile.Audio_Bitrate = task.AudioBitRate;
    const int index = Append(catalog, std::move(profile), base);
    slotProfile_.insert(slotProfile_.begin(), index);
    slotProfile_.resize(kSlotCount);
    return index;
}

int UserProfiles::ShippedBaseOf(int profileIndex) const
{
    if (profileIndex < 0)
        return -1;
    if (profileIndex <= catalogCount_)
        return profileIndex;
    const auto user = static_cast<std::size_t>(profileIndex - catalogCount_ - 1);
    return user < baseOf_.size() ? baseOf_[user] : -1;
}

std::vector<int> UserProfiles::SlotProfiles() const
{
    std::vector<int> occupied;
    for (int profile : slotProfile_)
        if (profile >= 0)
            occupied.push_back(profile);
    return occupied;
}

int UserProfiles::Append(std::vector<TFormat>& catalog, TFormat profile, int shippedBase)
{
    catalog.push_back(std::move(profile));
    baseOf_.push_back(shippedBase);
    return static_cast<int>(catalog.size()) - 1;
}

} // namespace tessaly::userprofiles
