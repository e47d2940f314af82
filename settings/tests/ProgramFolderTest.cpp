/*
 * Checks how the program decides where its files go. The first two tests cover how the user's
 * folders are worked out, from the text of a user-dirs file and from environment variables read
 * through a lookup function. The other two cover the choice between a portable folder, with
 * everything beside the program, and a per-user one that sends written files to those folders. The
 * tests that touch the disk each work in a subfolder of their own under TESSALY_TEST_TMP, or /tmp
 * when that is unset.
 */
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using tessaly::settings::ProgramFolder;
using tessaly::settings::UserDirFromText;
using tessaly::settings::UserFolders;
using tessaly::settings::UserFoldersFromEnvironment;

TEST(ProgramFolder, UserDirsFileNamesTheFolderOrNothing)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // An empty expectation means that the text names no usable folder. The name after $HOME has to
    // start at a slash, so $HOMEWORK/x is not read as the home folder plus a rest. Blanks around a
    // line are ignored, and of two lines for the same folder the later wins: $HOME/a then $HOME/b
    // gives /home/u/b.
    const Case cases[] = {
        { "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n", "/home/u/Videos" },
        { "# comment\nXDG_MUSIC_DIR=\"$HOME/M\"\n  XDG_VIDEOS_DIR=\"$HOME/Mes vidéos\"  \n", "/home/u/Mes vidéos" },
        { "XDG_VIDEOS_DIR=\"/srv/films\"\n", "/srv/films" },
        { "XDG_VIDEOS_DIR=\"$HOME/\"\n", "" }, // a disabled folder is the home folder
        { "XDG_VIDEOS_DIR=\"$HOME\"\n", "" },
        { "XDG_VIDEOS_DIR=\"$HOMEWORK/x\"\n", "" },
        { "XDG_VIDEOS_DIR=relative\n", "" },
        { "XDG_VIDEOS_DIR=\"relative\"\n", "" },
        { "XDG_VIDEOS_DIR=\"$HOME/unterminated\n", "" },
        { "XDG_PICTURES_DIR=\"$HOME/P\"\n", "" },
        { "XDG_VIDEOS_DIR=\"$HOME/a\"\nXDG_VIDEOS_DIR=\"$HOME/b\"\n", "/home/u/b" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDirFromText(c.text, "VIDEOS", "/home/u"), fs::path(c.expected)) << c.text;
}

TEST(ProgramFolder, UserFoldersFollowTheEnvironment)
{
    const char* root = std::getenv("TESSALY_TEST_TMP");
    const fs::path home = fs::path(root ? root : "/tmp") / "settings-user-folders";
    // Clears what an interrupted earlier run may have left, so the test starts from known
    // contents.
    fs::remove_all(home);
    fs::create_directories(home / "conf");
    std::ofstream(home / "conf" / "user-dirs.dirs") << "XDG_VIDEOS_DIR=\"$HOME/Filme\"\n";

    std::map<std::string, std::string> environment { { "HOME", home.string() } };
    // Stands in for getenv: null for an unset name, else a pointer into the map's own string. The
    // map is captured by reference, so variables added later are seen by the next call.
    const auto lookup = [&environment](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    // With just HOME set, the user-dirs.dirs written above is not found, because it lies in conf
    // and not in .config. Videos and Pictures are therefore the plain defaults.
    UserFolders folders = UserFoldersFromEnvironment(lookup);
    EXPECT_EQ(folders.config, home / ".config" / "hd-tessaly-pro");
    EXPECT_EQ(folders.cache, home / ".cache" / "hd-tessaly-pro");
    EXPECT_EQ(folders.outputs, home / "Videos" / "HD Tessaly Pro");
    EXPECT_EQ(folders.snapshots, home / "Pictures" / "HD Tessaly Pro");

    environment["XDG_CONFIG_HOME"] = (home / "conf").string();
    // A relative path counts as unset, so the cache stays below .cache.
    environment["XDG_CACHE_HOME"] = "relative/is/ignored";
    folders = UserFoldersFromEnvironment(lookup);
    EXPECT_EQ(folders.config, home / "conf" / "hd-tessaly-pro");
    EXPECT_EQ(folders.cache, home / ".cache" / "hd-tessaly-pro");
    // XDG_CONFIG_HOME now leads to the user-dirs file, which renames Videos to Filme. It has no
    // line for pictures, so that folder keeps its default.
    EXPECT_EQ(folders.outputs, home / "Filme" / "HD Tessaly Pro");
    EXPECT_EQ(folders.snapshots, home / "Pictures" / "HD Tessaly Pro");
    fs::remove_all(home);
}

TEST(ProgramFolder, WhatTheProgramWritesGoesBesideItOrToTheUsersFolders)
{
    const UserFolders user { "/u/conf", "/u/cache", "/u/Videos/HD Tessaly Pro", "/u/Pictures/HD Tessaly Pro" };
    const ProgramFolder portable("/opt/p");
    const ProgramFolder perUser("/opt/p", user);
    // What ships with the program is looked up beside it in both modes.
    for (const ProgramFolder* folder : { &portable, &perUser }) {
        EXPECT_EQ(folder->libAv(), "/opt/p/LibAV");
        EXPECT_EQ(folder->formatDat(), "/opt/p/format.dat");
        EXPECT_EQ(folder->withSeparator(), "/opt/p/");
    }
    EXPECT_FALSE(portable.perUser());
    EXPECT_EQ(portable.setupIni(), "/opt/p/Setup.ini");
    EXPECT_EQ(portable.userIni(), "/opt/p/User.ini");
    EXPECT_EQ(portable.defaultOutputFolder(), "/opt/p/Output");
    EXPECT_EQ(portable.defaultSnapshotFolder(), "/opt/p/Snapshot");
    EXPECT_EQ(portable.workFolderWithSeparator(), "/opt/p/");
    EXPECT_EQ(portable.mergeFolder(), "/opt/p/Merge");
    EXPECT_EQ(portable.updateStaging(), "/opt/p/UpdateStaging");

    EXPECT_TRUE(perUser.perUser());
    EXPECT_EQ(perUser.setupIni(), "/u/conf/Setup.ini");
    EXPECT_EQ(perUser.userIni(), "/u/conf/User.ini");
    EXPECT_EQ(perUser.defaultOutputFolder(), "/u/Videos/HD Tessaly Pro");
    EXPECT_EQ(perUser.defaultSnapshotFolder(), "/u/Pictures/HD Tessaly Pro");
    EXPECT_EQ(perUser.workFolderWithSeparator(), "/u/cache/");
    EXPECT_EQ(perUser.mergeFolder(), "/u/cache/Merge");
    // The staging folder changes its name as well as its place: UpdateStaging beside the program,
    // update in the cache.
    EXPECT_EQ(perUser.updateStaging(), "/u/cache/update");
}

TEST(ProgramFolder, OnlyAFolderTheUserCannotWriteToIsPerUser)
{
    const char* root = std::getenv("TESSALY_TEST_TMP");
    const fs::path base = fs::path(root ? root : "/tmp") / "settings-program-folder";
    fs::remove_all(base);
    fs::create_directories(base / "program");
    const UserFolders user { base / "conf", base / "cache", base / "videos", base / "pictures" };

    const ProgramFolder writable = ProgramFolder::ForExecutableFolder(base / "program", user);
    EXPECT_FALSE(writable.perUser());
    // Succeeds with nothing to create; the next check proves that conf was not made.
    EXPECT_TRUE(writable.makeUserFolders());
    EXPECT_FALSE(fs::exists(base / "conf")) << "a portable folder makes nothing elsewhere";

    // A folder that does not exist cannot be written to either, so it gives the per-user case even
    // when the tests run as root.
    const ProgramFolder missing = ProgramFolder::ForExecutableFolder(base / "missing", user);
    EXPECT_TRUE(missing.perUser());
    EXPECT_TRUE(missing.makeUserFolders());
    for (const char* made : { "conf", "cache", "videos", "pictures" })
        EXPECT_TRUE(fs::is_directory(base / made)) << made;

    // Root may write anywhere; the read-only case runs as another user in
    // the program's start-up test.
    if (::geteuid() != 0) {
        ::chmod((base / "program").c_str(), 0555);
        // Here the folder exists but its mode 0555 refuses writing. The mode is put back
        // afterwards.
        EXPECT_TRUE(ProgramFolder::ForExecutableFolder(base / "program", user).perUser());
        ::chmod((base / "program").c_str(), 0755);
    }
    fs::remove_all(base);
}

} // namespace
