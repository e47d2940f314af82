/*
 * Creates a temp folder named by label and process id, so parallel runs stay apart, and removes it
 * on destruction.
 */
#include "FuzzFolder.h"

#include <unistd.h>

#include <fstream>

namespace tessaly::fuzz {

FuzzFolder::FuzzFolder(const std::string& label)
    : path_(std::filesystem::temp_directory_path() / ("tessaly-fuzz-" + label + "-" + std::to_string(getpid())))
{
    std::filesystem::create_directories(path_);
}

FuzzFolder::~FuzzFolder()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path FuzzFolder::write(const std::string& name, const std::uint8_t* data, std::size_t size) const
{
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

} // namespace tessaly::fuzz
