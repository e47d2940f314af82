#pragma once
// A program folder in the test's temporary folder, filled with as much of
// the real one (the engine library, the SDL link, a catalog) as a test needs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TestProgramFolder {
public:
    explicit TestProgramFolder(const std::string& name)
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        path = std::filesystem::path(root ? root : "/tmp") / "app" / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TestProgramFolder() { std::filesystem::remove_all(path); }

    static std::filesystem::path BuiltProgramFolder()
    {
        const char* built = std::getenv("TESSALY_PROGRAM_DIR");
        return built ? built : "";
    }

    void LinkEngine() const { LinkLibAv("libtessaly_engine.so"); }
    void LinkSdl() const { LinkLibAv(TESSALY_SDL_LIBRARY_NAME); }
    void CopyCatalog(const std::filesystem::path& source = CATALOG_FIXTURE) const
    {
        std::filesystem::copy_file(source, path / "format.dat", std::filesystem::copy_options::overwrite_existing);
    }

    std::filesystem::path path;

private:
    void LinkLibAv(const std::string& file) const
    {
        std::filesystem::create_directories(path / "LibAV");
        const std::filesystem::path target = BuiltProgramFolder() / "LibAV" / file;
        ASSERT_TRUE(std::filesystem::exists(target)) << target;
        std::filesystem::create_symlink(target, path / "LibAV" / file);
    }
};
