/*
 * Finds the user's data folder, derives three candidate file names in it and deletes those
 * present. An empty folder path yields an empty list, which leaves the deletion nothing to do.
 */
#include "DesktopRegistration.h"

#include <string>

namespace tessaly::uninstall {

namespace fs = std::filesystem;

fs::path userDataHome(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome);
    if (home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share";
    return {};
}

std::vector<fs::path> registrationFiles(const fs::path& dataHome)
{
    if (dataHome.empty())
        return {};
    const std::string name(RegistrationName);
    return {
        dataHome / "applications" / (name + ".desktop"),
        dataHome / "icons" / (name + ".png"),
        dataHome / "icons" / (name + ".svg"),
    };
}

void removeRegistration(const std::vector<fs::path>& files)
{
    for (const fs::path& file : files) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(file, error);
        // A folder under one of these names is left alone, and so is a path whose status lookup
        // failed.
        if (fs::is_regular_file(status) || fs::is_symlink(status))
            fs::remove(file, error);
    }
}

} // namespace tessaly::uninstall
