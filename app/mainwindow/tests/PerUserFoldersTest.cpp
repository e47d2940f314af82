// A program folder the user may not write to: settings, the default output
// and snapshot folders are the user's own, and a batch converts into the
// user's videos folder.

#include "BatchDriver.h"
#include "TestProgramFolder.h"

#include "AppWindows.h"
#include "MediaFixtures.h"
#include "TForm_Convert.h"
#include "TForm_Preferences.h"
#include "mainwindow/testing/MainWindowAccess.h"
#include "power/FakePowerManager.h"
#include "sound/FakeSoundPlayer.h"

#include <gtest/gtest.h>

using tessaly::testing::Inside;

namespace {

namespace fs = std::filesystem;

// Starts the whole program with separate user folders, converts one file, then checks both sides:
// what must have arrived in the user's folders and what must not have appeared in the program
// folder.
TEST(PerUserFolders, SettingsAndOutputsGoToTheUsersFolders)
{
    TestProgramFolder folder("per-user-folders");
    folder.LinkEngine();
    folder.LinkSdl();
    folder.CopyCatalog();
    for (const char* shipped : { "pictures", "data" })
        fs::create_directory_symlink(TestProgramFolder::BuiltProgramFolder() / shipped, folder.path / shipped);
    const fs::path user = folder.path / "user";
    const tessaly::settings::UserFolders userFolders { user / "config", user / "cache",
        user / "Videos" / "HD Tessaly Pro", user / "Pictures" / "HD Tessaly Pro" };
    const tessaly::settings::ProgramFolder programFolder(folder.path, userFolders);
    // The output and snapshot folders are nested two levels deep, so they are made before the
    // windows are built on them.
    ASSERT_TRUE(programFolder.makeUserFolders());

    AppWindows windows(programFolder);
    TForm1& form = *windows.Form1;
    // The fakes go in before the window is shown and the batch runs, so neither can reach the
    // machine's real power control or sound.
    form.UsePowerManager(std::make_unique<tessaly::platform::FakePowerManager>());
    form.UseSoundPlayer(std::make_unique<tessaly::platform::FakeSoundPlayer>());
    QStringList warnings;
    // Every message is answered with Ok, so no box waits for a user. The texts are kept to explain
    // a failed conversion below.
    Inside(form).SkinMessage1.SetResponder([&warnings](const QString& text, MessageKind, MessageButtons) {
        warnings << text;
        return MessageAnswer::Ok;
    });
    form.show();
    EXPECT_EQ(form.video_name1.text().toStdString(), userFolders.outputs.string());
    EXPECT_EQ(windows.Form_Preferences->Edit2.text().toStdString(), userFolders.snapshots.string());
    EXPECT_TRUE(fs::exists(userFolders.config / "Setup.ini")) << "the start counts in the user's settings";

    // The profile is looked up by name, so the test does not depend on its position in the
    // catalogue. It is chosen before the file is added.
    for (std::size_t i = 0; i < Inside(form).ProfileCatalog.size(); ++i)
        if (Inside(form).ProfileCatalog[i].Name == "AVI Video (XviD)")
            Inside(form).Chooser.CurrentProfile = static_cast<int>(i);
    const fs::path source = folder.path / "source.avi";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(tessaly::testing::standardFixture("avi"), source, error)) << error;
    ASSERT_EQ(Inside(form).Adder.AddFiles({ QString::fromStdString(source.string()) }), 1);
    // The kept task list goes to the user's cache, made when first needed.
    EXPECT_TRUE(Inside(form).KeptTasks.Save(false));
    EXPECT_TRUE(fs::is_regular_file(userFolders.cache / "TaskList.ini"));
    // The driver has to exist before the click, since the click returns only once the batch is
    // over.
    BatchDriver driver(*windows.Form_Convert);
    form.LumoButton_RUNClick();
    // An empty name means no file was converted, and the path checks below would have nothing to
    // work on.
    ASSERT_FALSE(Inside(form).LastOutputFile.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fs::path(Inside(form).LastOutputFile.toStdString()).parent_path(), userFolders.outputs);
    EXPECT_TRUE(fs::exists(Inside(form).LastOutputFile.toStdString()));

    // Nothing here makes the folder read-only, so a stray write would succeed and be caught by
    // this list.
    for (const char* written : { "Setup.ini", "User.ini", "Output", "Snapshot", "TaskList.ini" })
        EXPECT_FALSE(fs::exists(folder.path / written)) << written << " was written into the program folder";
}

} // namespace
