#pragma once
// The user profiles behind the shipped ones in the catalog: appended from
// User.ini at start-up and by every save, with what the catalog itself does
// not hold, the shipped profile each one stands on and the catalog entry of
// each slot.

#include "UserProfileSlots.h"

#include <vector>

namespace tessaly::userprofiles {

class UserProfiles {
public:
    // Appends the occupied slots of User.ini to the catalog, the oldest
    // first, so that a profile keeps its index from the run that saved it to
    // the next; catalogCount is the index of the last shipped profile.
    void LoadUserProfiles(std::vector<TFormat>& catalog, int catalogCount, const settings::IniFile& userIni);

    // Saves the task's values under the name as the newest slot (the oldest
    // of twenty drops out) and appends the profile to the catalog. A task
    // whose profile is a user profile stores that profile's shipped base.
    // Returns the new catalog index, or -1 when the task has no profile to
    // derive from (nothing is written then). Throws settings::IniWriteError
    // when User.ini cannot be written; the file and the catalog are left as
    // they were.
    int Save(
        const TTree& task, const std::string& name, std::vector<TFormat>& catalog, const settings::IniFile& userIni);

    // The shipped profile a catalog entry stands on: the entry itself when
    // it is shipped, its base when it is a user profile; -1 for an index
    // outside the catalog or a user profile without a base.
    int ShippedBaseOf(int profileIndex) const;

    // The catalog entries of the occupied slots, newest first.
    std::vector<int> SlotProfiles() const;

    int CatalogCount() const { return catalogCount_; }

private:
    int Append(std::vector<TFormat>& catalog, TFormat profile, int shippedBase);

    int catalogCount_ = -1;
    // Per user profile in catalog order: its shipped base.
    std::vector<int> baseOf_;
    // Per slot: its catalog entry, -1 while empty.
    std::vector<int> slotProfile_ = std::vector<int>(kSlotCount, -1);
};

} // namespace tessaly::userprofiles
