#pragma once
// Setup.ini and User.ini keep profiles by catalog index: the position in
// the catalog sorted by category. A release that adds profiles appends them
// to the end of their categories, so every later category's indexes move by
// a known count; the stored indexes are moved once, the first time a
// release of a newer catalog starts.

#include "IniFile.h"

#include <span>

namespace tessaly::userprofiles {

// What one release added to a category of the catalog before it.
struct CategoryGrowth {
    int category;
    int before; // profiles the older catalog had in it
    int added; // appended behind them
};

// The catalog's version this program ships; settings files without a
// version were written for version 1.
inline constexpr int kCatalogVersion = 3;

// The version key as the settings files keep it ([Catalog] Version), for
// a writer that rewrites the indexes of a file.
settings::IniValue CatalogVersionValue();

// What the catalog of a version added to the one before it: version 2
// today's codecs in Video, Audio and HD, version 3 today's devices and
// services in HD, Web, Apple, Samsung, HTC, Sony and Microsoft. Empty for
// any other version.
std::span<const CategoryGrowth> GrowthToVersion(int version);

// The index an index of the older catalog has in the newer one. An index
// past the older shipped profiles names a user profile, which the newer
// catalog lists behind all shipped ones; a negative index (an empty
// recent slot) stays.
int MigratedIndex(int oldIndex, std::span<const CategoryGrowth> growth);

// The index an index of the catalog of fromVersion has in today's, moved
// through every version between.
int MigratedIndexFrom(int fromVersion, int oldIndex);

// Moves Default, Recent_1 ... Recent_16 and a [LastClick] the chooser
// wrote (Root a page title, Subitem a catalog index; the popup menu's
// Root<n> and position in the group stay, since profiles are added at the
// ends of their groups) of Setup.ini and the shipped base (Index) of every
// user profile in User.ini to the catalog of kCatalogVersion. Each file records the version it was moved to
// ([Catalog] Version) in the same single write as its indexes, so a file
// is moved exactly once even when the other cannot be written. A missing
// Setup.ini is made with the version alone; a missing User.ini stays
// missing (its writer records the version). May throw IniWriteError.
void MigrateCatalogIndexes(const settings::IniFile& setupIni, const settings::IniFile& userIni);

} // namespace tessaly::userprofiles
