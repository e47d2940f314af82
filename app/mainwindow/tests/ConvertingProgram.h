#pragma once
// ConvertingProgram: a started program that converts as "AVI Video (XviD)"
// into out/ of the test's folder; power actions and the sound are fakes and
// every message box is answered OK and kept in warnings.
// ToolConversion: the same with one generated source in its task list,
// selected; WithToolWindow drives a tool window that opens modally, and
// ConvertChecked runs the batch.

#include "BatchDriver.h"
#include "ShellFixture.h"

#include "MediaFixtures.h"
#include "ToolWindowDriving.h"
#include "power/FakePowerManager.h"
#include "sound/FakeSoundPlayer.h"

#include <filesystem>
#include <functional>

class ConvertingProgram : public StartedProgram {
protected:
    ConvertingProgram()
    {
        namespace fs = std::filesystem;
        fs::create_directory_symlink(TestProgramFolder::BuiltProgramFolder() / "data", folder.path / "data");
        output = folder.path / "out";
        fs::create_directory(output);
        Prepare();
    }

    // The fakes, answers, output folder and profile of the started windows
    // (again after Start).
    void Prepare()
    {
        Form1().UsePowerManager(std::make_unique<tessaly::platform::FakePowerManager>());
        Form1().UseSoundPlayer(std::make_unique<tessaly::platform::FakeSoundPlayer>());
        Parts().SkinMessage1.SetResponder([this](const QString& text, MessageKind, MessageButtons) {
            warnings << text;
            return MessageAnswer::Ok;
        });
        Form1().video_name1.setText(QString::fromStdString(output.string()));
        Form1().show();
        const auto& catalog = Parts().ProfileCatalog;
        for (std::size_t i = 0; i < catalog.size(); ++i)
            if (catalog[i].Name == "AVI Video (XviD)")
                Parts().Chooser.CurrentProfile = static_cast<int>(i);
    }

    tessaly::tasklist::TaskListModel& Model() { return Form1().TaskList1.Model(); }

    std::filesystem::path output;
    QStringList warnings;
};

class ToolConversion : public ConvertingProgram {
protected:
    explicit ToolConversion(const tessaly::testing::FixtureSpec& spec)
    {
        source = folder.path / (spec.name + spec.extension);
        std::string error;
        EXPECT_TRUE(tessaly::testing::writeFixture(spec, source, error)) << error;
        EXPECT_EQ(Parts().Adder.AddFiles({ QString::fromStdString(source.string()) }), 1);
        Form1().TaskList1.SelectOnly(Model().TopLevel(0));
    }

    TTree& Task() { return Model().Record(Model().TopLevel(0)); }

    // Runs open, which shows window modally; once ready() holds, script acts
    // on the window and its OK closes it. False when it never got ready.
    template <typename Window>
    bool WithToolWindow(Window& window, const std::function<bool()>& ready, const std::function<void()>& open,
        const std::function<void(Window&)>& script)
    {
        return tessaly::tools::testing::DriveModalWindow<Window>(window, ready, script, &Window::Button_OK, open);
    }

    // Converts the checked tasks through the main window's batch; true when
    // the task ended "Done".
    bool ConvertChecked()
    {
        BatchDriver driver(*windows->Form_Convert);
        Form1().LumoButton_RUNClick();
        EXPECT_FALSE(driver.gaveUp);
        EXPECT_EQ(Task().State, TaskState::Done) << warnings.join(QLatin1Char('\n')).toStdString();
        return !driver.gaveUp && Task().State == TaskState::Done;
    }

    // The task's output, as the profile names it.
    std::filesystem::path Converted() const { return output / (source.stem().string() + "_(new).avi"); }

    std::filesystem::path source;
};
