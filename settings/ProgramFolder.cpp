#include "ProgramFolder.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace tessaly::settings {

namespace fs = std::filesystem;

namespace {

// The folder name under the user's configuration and cache folders, and the
// name under the videos and pictures folders.
constexpr char kUserFolderName[] = "hd-tessaly-pro";
constexpr char kProgramName[] = "HD Tessaly Pro";

// An XDG base folder: the variable when it holds an absolute path (a
// relative one is not to be used), else the fallback under home.
fs::path BaseFolder(const char* value, const fs::path& home, const char* fallback)
{
    if (value && value[0] == '/')
        return value;
    return home / fallback;
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

fs::path UserDirFromText(const std::string& userDirsText, const std::string& key, const fs::path& home)
{
    const std::string name = "XDG_" + key + "_DIR=";
    std::istringstream lines(userDirsText);
    fs::path found;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, name.size(), name) != 0)
            continue;
        std::string value = line.substr(start + name.size());
        if (value.size() < 2 || value.front() != '"' || value.find('"', 1) == std::string::npos)
            continue;
        value = value.substr(1, value.find('"', 1) - 1);
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
            found = home / value.substr(value.size() > 5 ? 6 : 5);
        else if (!value.empty() && value.front() == '/')
            found = value;
        // The home folder itself means "not set": the tools write it so for
        // a folder they disabled.
        if ((found / "").lexically_normal() == (home / "").lexically_normal())
            found.clear();
    }
    return found;
}

UserFolders UserFoldersFromEnvironment(const std::function<const char*(const char*)>& getenv)
{
    const char* homeValue = getenv("HOME");
    const fs::path home = homeValue && homeValue[0] == '/' ? fs::path(homeValue) : fs::path("/");
    const fs::path config = BaseFolder(getenv("XDG_CONFIG_HOME"), home, ".config");
    const std::string userDirs = ReadText(config / "user-dirs.dirs");
    const auto userDir = [&](const char* key, const char* fallback) {
        const fs::path named = UserDirFromText(userDirs, key, home);
        return (named.empty() ? home / fallback : named) / kProgramName;
    };
    return UserFolders { config / kUserFolderName,
        BaseFolder(getenv("XDG_CACHE_HOME"), home, ".cache") / kUserFolderName, userDir("VIDEOS", "Videos"),
        userDir("PICTURES", "Pictures") };
}

ProgramFolder ProgramFolder::ForExecutableFolder(fs::path folder, UserFolders user)
{
    if (::access(folder.c_str(), W_OK) == 0)
        return ProgramFolder(std::move(folder));
    return ProgramFolder(std::move(folder), std::move(user));
}

bool ProgramFolder::makeUserFolders() const
{
    if (!perUser_)
        return true;
    bool made = true;
    for (const fs::path& folder : { user_.config, user_.cache, user_.outputs, user_.snapshots }) {
        std::error_code error;
        fs::create_directories(folder, error);
        made = made && !error;
    }
    return made;
}

} // namespace tessaly::settings
