#pragma once
// The program's entry in the user's list of installed software is its
// desktop entry in the user's data folder, with the icon the installer put
// beside it. The installer (scripts/install.sh) writes these exact names.

#include <filesystem>
#include <string_view>
#include <vector>

namespace tessaly::uninstall {

inline constexpr std::string_view RegistrationName = "HDTessalyPro";

// The user's data folder: XDG_DATA_HOME when it is an absolute path, else
// ".local/share" in the home folder; empty when neither is known. Both
// values may be null.
std::filesystem::path userDataHome(const char* xdgDataHome, const char* home);

// The desktop entry and the icon files the installer may have registered.
std::vector<std::filesystem::path> registrationFiles(const std::filesystem::path& dataHome);

// Deletes those that exist (links as links); missing ones are no error.
void removeRegistration(const std::vector<std::filesystem::path>& files);

} // namespace tessaly::uninstall
