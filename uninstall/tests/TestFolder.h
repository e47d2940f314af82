#pragma once
// A fresh folder per test under the build tree's test area, removed again
// when the test ends, with small helpers to lay out files in it.

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly::uninstall::test {

class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

private:
    std::filesystem::path path_;
};

// Writes the text to the file, creating its folders.
void writeFile(const std::filesystem::path& file, std::string_view text);

std::string readFile(const std::filesystem::path& file);

// The application object the window and process tests need, made once.
void ensureApplication();

// True when the path exists as anything, a dangling link included.
bool present(const std::filesystem::path& path);

} // namespace tessaly::uninstall::test
