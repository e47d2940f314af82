#pragma once
// What a window shows of a profile. The catalog file, User.ini, the recent
// list, kept task lists and the command line name a shipped profile by its
// English caption, so the catalog keeps English texts; a window translates
// a shipped profile's caption and description at the moment it shows them.
// A user profile's name is the user's own and is shown as it was typed.

#include "TFormat.h"
#include "TTree.h"

#include <QString>

namespace tessaly::profiles {

// The translation context of the shipped captions and descriptions.
inline constexpr char kCatalogContext[] = "Catalog";

QString ShownName(const TFormat& profile);

// A user profile's description is its shipped base's, perhaps followed by
// the note of its mode ("Constant quality CRF 22."): both translated.
QString ShownDescription(const TFormat& profile);

// The profile of a task row, which keeps the name it was given: translated
// when the row's profile is a shipped one (its index at most
// lastShippedIndex, the catalog's last shipped profile).
QString ShownTaskProfileName(const TTree& task, int lastShippedIndex);

} // namespace tessaly::profiles
