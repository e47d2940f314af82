#include "SourceDate.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace tessaly::run {

namespace fs = std::filesystem;

bool KeepSourceDate(const std::string& outputFile, const std::vector<std::string>& sources, std::string& errorText)
{
    std::optional<fs::file_time_type> newest;
    for (const std::string& source : sources) {
        std::error_code error;
        const fs::file_time_type time = fs::last_write_time(source, error);
        if (error) {
            errorText = "Cannot read the date of " + source + ": " + error.message();
            return false;
        }
        if (!newest || time > *newest)
            newest = time;
    }
    if (!newest)
        return true;
    // The output was just written by this program; a symbolic link put in
    // its place since is not followed to another file.
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(outputFile, error)) || error) {
        errorText = "Cannot set the date of " + outputFile + ": " + (error ? error.message() : "it is a link");
        return false;
    }
    fs::last_write_time(outputFile, *newest, error);
    if (error) {
        errorText = "Cannot set the date of " + outputFile + ": " + error.message();
        return false;
    }
    return true;
}

} // namespace tessaly::run
