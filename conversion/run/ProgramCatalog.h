#pragma once
// The profiles as the windows and the command-line converter offer them,
// prepared the same way for both: the shipped catalog, the settings of an
// older release moved to its indexes, the user's own profiles after the
// shipped ones, and only the encoders the loaded engine has in every
// encoder list.

#include "MediaLookup.h"
#include "ProfileCatalog.h"

namespace tessaly::settings {
class ProgramFolder;
}

namespace tessaly::userprofiles {
class UserProfiles;
}

namespace tessaly::run {

struct ProgramCatalog {
    profiles::CatalogResult catalog;
    // The index of the last shipped profile.
    int catalogCount = -1;
};

// Reads format.dat of the program folder and User.ini of its settings
// folder into users. A Setup.ini or User.ini that cannot be written keeps
// its older indexes until a later start can move them. The engine must be
// loaded: media answers which encoders it has.
ProgramCatalog PrepareCatalog(
    const settings::ProgramFolder& folder, userprofiles::UserProfiles& users, const MediaLookup& media);

// PrepareCatalog without the encoder check: the encoder lists stay as the
// files have them, for a caller that checks only the profiles it uses
// (KeepAvailableEncoders) before any of their lists is offered or used.
ProgramCatalog PrepareCatalogUnchecked(const settings::ProgramFolder& folder, userprofiles::UserProfiles& users);

} // namespace tessaly::run
