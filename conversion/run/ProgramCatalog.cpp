/*
 * Loads the shipped profiles, moves older settings to their indexes, then adds the user's
 * profiles. A catalog that fails to load comes back at once, with its count still -1 and users
 * untouched.
 */
#include "ProgramCatalog.h"

#include "AvailableEncoders.h"
#include "CatalogMigration.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "UserProfiles.h"

namespace tessaly::run {

ProgramCatalog PrepareCatalogUnchecked(const settings::ProgramFolder& folder, userprofiles::UserProfiles& users)
{
    ProgramCatalog prepared { profiles::LoadCatalog(folder.formatDat()), -1 };
    if (!prepared.catalog.ok())
        return prepared;
    std::vector<TFormat>& profiles = prepared.catalog.profiles;
    // Counted before the user's profiles join the same list, so the count covers the shipped ones
    // only.
    prepared.catalogCount = profiles::CatalogCountOf(profiles);
    try {
        userprofiles::MigrateCatalogIndexes(settings::IniFile(folder.setupIni()), settings::IniFile(folder.userIni()));
    } catch (const settings::IniWriteError&) {
    }
    // User.ini is opened anew here, after the migration may have rewritten it.
    users.LoadUserProfiles(profiles, prepared.catalogCount, settings::IniFile(folder.userIni()));
    return prepared;
}

ProgramCatalog PrepareCatalog(
    const settings::ProgramFolder& folder, userprofiles::UserProfiles& users, const MediaLookup& media)
{
    ProgramCatalog prepared = PrepareCatalogUnchecked(folder, users);
    // The boxes offer what the loaded engine has, a user's profile's too.
    if (prepared.catalog.ok())
        KeepAvailableEncoders(prepared.catalog.profiles, media);
    return prepared;
}

} // namespace tessaly::run
