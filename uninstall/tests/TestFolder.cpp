/*
 * Builds and clears the per-test folders and supplies the file helpers and application object the
 * tests share.
 */
#include "TestFolder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tessaly::uninstall::test {

namespace fs = std::filesystem;

TestFolder::TestFolder()
{
    const char* area = std::getenv("TESSALY_TEST_TMP");
    const fs::path base = fs::path(area ? area : fs::temp_directory_path().string()) / "uninstall";
    // Null outside a running test, hence the fallback name.
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "folder";
    // Parameterized tests have slashes in their names, which would create nested folders:
    // "A/T.b/0" becomes "A_T.b_0".
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    path_ = base / name;
    // Clears what an interrupted earlier run may have left.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TestFolder::~TestFolder()
{
    // The error code overload keeps a failed cleanup from throwing out of the destructor.
    std::error_code error;
    fs::remove_all(path_, error);
}

void writeFile(const fs::path& file, std::string_view text)
{
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << text;
}

std::string readFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
}

void ensureApplication()
{
    // Static because QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "uninstall_tests";
    static char* argv[] = { name, nullptr };
    static QApplication application(argc, argv);
}

bool present(const fs::path& path)
{
    std::error_code error;
    // symlink_status looks at the link itself, while exists on the path would follow it.
    return fs::exists(fs::symlink_status(path, error));
}

} // namespace tessaly::uninstall::test
