#pragma once
// The folder a fuzz target writes its inputs and outputs into: one per
// process under the system temp folder (TMPDIR), removed when the process
// ends.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tessaly::fuzz {

class FuzzFolder {
public:
    explicit FuzzFolder(const std::string& label);
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes the bytes as a file of that name and returns its path.
    std::filesystem::path write(const std::string& name, const std::uint8_t* data, std::size_t size) const;

private:
    std::filesystem::path path_;
};

} // namespace tessaly::fuzz
