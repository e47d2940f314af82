// The updater in a temporary program folder: the list it accepts, moves all
// or nothing, and the real program run end to end with a stand-in main
// program that records its start.

#include "ApplyUpdate.h"
#include "UpgradeList.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace tessaly::upgrade;

std::string ReadAll(const fs::path& file)
{
    // A missing file reads as an empty string, so a comparison fails with a plain difference
    // instead of an exception.
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next step reads it.
    std::ofstream(file, std::ios::binary) << text;
}

// Gives each test a folder of its own, named after the test, with the staging folder inside the
// program folder. ReadUpgradeList maps a path under the first to the same path under the second.
class UpgradeTest : public ::testing::Test {
protected:
    UpgradeTest()
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        folder = fs::path(root ? root : "/tmp") / "upgrade"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted earlier run may have left, since the destructor did not run
        // then.
        fs::remove_all(folder);
        program = folder / "program";
        staging = program / "UpdateStaging";
        fs::create_directories(staging);
    }
    ~UpgradeTest() override { fs::remove_all(folder); }

    // Stages files (relative path, text) and writes Update.dat for them.
    fs::path Stage(const std::vector<std::pair<std::string, std::string>>& files)
    {
        // The CR LF ends exercise the stripping of the CR. The program name is fixed, so a test
        // that restarts the program must provide a TessalyPro.
        std::string list = "TessalyPro\r\n";
        for (const auto& [relative, text] : files) {
            Write(staging / relative, text);
            list += (staging / relative).string() + "\r\n";
        }
        Write(staging / "Update.dat", list);
        return staging / "Update.dat";
    }

    fs::path folder;
    fs::path program;
    fs::path staging;
};

TEST_F(UpgradeTest, RefusesListsThatReachOutside)
{
    fs::create_directories(folder / "outside");
    fs::create_directory_symlink(folder / "outside", staging / "escape");
    // Both the file outside staging and the path going up come out as ../../x relative to the
    // staging folder. The case through the link stays plain as text, escape/x, and is caught only
    // by following the link in the program folder.
    const std::pair<const char*, std::string> refused[] = {
        { "program name with a folder", "bin/TessalyPro\r\n" },
        { "program name going up", "..\r\n" },
        { "file outside staging", "TessalyPro\r\n" + (folder / "x").string() + "\r\n" },
        { "relative staged path", "TessalyPro\r\nUpdateStaging/x\r\n" },
        { "going up inside the path", "TessalyPro\r\n" + (staging / ".." / ".." / "x").string() + "\r\n" },
        { "through a link outside", "TessalyPro\r\n" + (staging / "escape" / "x").string() + "\r\n" },
        { "empty list", "" },
    };
    for (const auto& [name, text] : refused) {
        Write(staging / "Update.dat", text);
        // The destination check resolves links under the program folder, so the link is needed
        // there as well as in staging.
        fs::create_directory_symlink(folder / "outside", program / "escape");
        const UpgradeList list = ReadUpgradeList(staging / "Update.dat", program);
        EXPECT_TRUE(list.error.has_value()) << name;
        EXPECT_TRUE(list.moves.empty()) << name;
        // Removes the link itself, not the folder it points to; left in place, it would make the
        // next round's creation throw.
        fs::remove(program / "escape");
    }
}

TEST_F(UpgradeTest, MovesFilesIntoPlaceKeepingTheExecuteBits)
{
    Write(program / "TessalyPro", "old program");
    // Write gives the staged file no execute bit, so the bit checked at the end can only come from
    // this replaced file.
    fs::permissions(program / "TessalyPro", fs::perms::owner_all);
    const UpgradeList list
        = ReadUpgradeList(Stage({ { "TessalyPro", "new program" }, { "data/new/x.dat", "x" } }), program);
    // The streamed part is evaluated only when the assertion fails, so an empty error is not
    // dereferenced.
    ASSERT_FALSE(list.error) << EnglishText(*list.error);
    EXPECT_EQ(list.executableName, "TessalyPro");
    ASSERT_EQ(list.moves.size(), 2u);
    EXPECT_EQ(list.moves[1].destination, program / "data/new/x.dat");

    const ApplyResult result = ApplyUpdate(list.moves);
    ASSERT_TRUE(result.applied) << EnglishText(result.error);
    EXPECT_EQ(ReadAll(program / "TessalyPro"), "new program");
    EXPECT_EQ(ReadAll(program / "data/new/x.dat"), "x");
    EXPECT_EQ(fs::status(program / "TessalyPro").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    // The copy set aside during the move is deleted once all moves have succeeded.
    EXPECT_FALSE(fs::exists(program / "TessalyPro.upgrade-old"));
}

TEST_F(UpgradeTest, AFailureHalfWayPutsEveryFileBack)
{
    Write(program / "TessalyPro", "old program");
    Write(program / "format.dat", "old catalog");
    // The third move cannot happen: its destination is a folder with files.
    Write(program / "data" / "busy" / "keep", "k");
    // Moves run in this order. By the third, TessalyPro has been replaced and new/folder/a added
    // with its folders, so both ways of undoing are exercised; format.dat comes after the failure
    // and is not reached.
    const UpgradeList list = ReadUpgradeList(Stage({ { "TessalyPro", "new program" }, { "new/folder/a", "a" },
                                                 { "data/busy", "clash" }, { "format.dat", "new" } }),
        program);
    ASSERT_FALSE(list.error) << EnglishText(*list.error);

    const ApplyResult result = ApplyUpdate(list.moves);
    EXPECT_FALSE(result.applied);
    // What failed, named by its place in the program folder, then the way back.
    EXPECT_EQ(EnglishText(result.error),
        "Cannot put " + (program / "data" / "busy").string()
            + " into place: Is a directory\n"
              "Every replaced file was put back.");
    EXPECT_EQ(ReadAll(program / "TessalyPro"), "old program");
    EXPECT_EQ(ReadAll(program / "format.dat"), "old catalog");
    // The folder in the way is refused before anything in it is touched.
    EXPECT_EQ(ReadAll(program / "data" / "busy" / "keep"), "k");
    EXPECT_FALSE(fs::exists(program / "new")) << "folders made for the update go again";
    EXPECT_FALSE(fs::exists(program / "TessalyPro.upgrade-old"));
}

TEST_F(UpgradeTest, TheUpdaterWaitsMovesAndRestartsTheProgram)
{
    fs::create_directories(program);
    // The updater takes the folder of its own resolved executable as the program folder, so it
    // must be a real copy here; a link would lead back to the build's folder.
    fs::copy_file(TESSALY_UPGRADE_PROGRAM, program / "Upgrade");
    // The script logs its own path and the content of version, both through relative names, so it
    // works only when started with the program folder as working folder. The trailing comment
    // tells the old script from the new.
    const std::string recorder = "#!/bin/sh\necho \"$0 $(cat version)\" >> started.log\n";
    Write(program / "TessalyPro", recorder + "# old\n");
    Write(program / "version", "old");
    // Only the old script is made executable; the new one can start because the move carries the
    // bits over.
    fs::permissions(program / "TessalyPro", fs::perms::owner_all);
    const fs::path list = Stage({ { "TessalyPro", recorder + "# new\n" }, { "version", "new" } });

    // The running program: the updater must wait for it.
    QProcess running;
    // The updater is given this process's id. After its end it may remain a zombie until the test
    // reaps it, which WaitForEnd counts as ended.
    running.start("sleep", { "0.5" });
    ASSERT_TRUE(running.waitForStarted());
    QProcess upgrade;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without both variables a failure is reported on standard error only; a message box would
    // hold the updater until someone closed it.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    upgrade.setProcessEnvironment(environment);
    const auto started = std::chrono::steady_clock::now();
    upgrade.start(QString::fromStdString((program / "Upgrade").string()),
        { QString::fromStdString(list.string()), QString::number(running.processId()) });
    // Shorter than the updater's own 60 second wait, so an updater that misses the end of the
    // process fails here.
    ASSERT_TRUE(upgrade.waitForFinished(20'000));
    EXPECT_EQ(upgrade.exitCode(), 0) << upgrade.readAllStandardError().toStdString();
    // The clock starts a little after the sleep does, so the bound is 400 ms rather than the full
    // 500.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
    running.waitForFinished();

    // The program is started detached and may write its log after the updater has exited; this
    // polls for up to 100 times 50 ms, 5 seconds.
    for (int wait = 0; wait < 100 && !fs::exists(program / "started.log"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The shell creates the log before it writes the line, so the file can exist while still
    // empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Comparing the whole log shows a single start, and the word new shows that version was
    // replaced before it.
    EXPECT_EQ(ReadAll(program / "started.log"), (program / "TessalyPro").string() + " new\n");
    EXPECT_NE(ReadAll(program / "TessalyPro").find("# new"), std::string::npos);
    EXPECT_FALSE(fs::exists(staging)) << "the staging folder is cleared";
}

} // namespace
