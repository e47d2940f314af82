/*
 * Gives a chooser test a main window with a profile bar, a catalog of 25 profiles and an emptied
 * settings folder. A test that needs stored settings writes them before Build(), which reads them
 * while making the pages; after that it drives the chooser with mouse events sent straight to the
 * widgets or by calling its methods. The hooks installed by Build() answer from hasTasks and
 * hasSelection and record into messages, applied, finished and closings, which the tests compare.
 * The chooser keeps references to the bar and catalog, so those members are declared before it and
 * destroyed after it.
 */
#pragma once
// The chooser over a stand-in main window, with a settings folder of its own
// under the test folder, for every test program of the chooser.

#include "ProfileChooser.h"

#include "IniFile.h"
#include "SetupKeys.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace chooser_test {

namespace fs = std::filesystem;
namespace setup = tessaly::settings::setup;
using tessaly::settings::IniFile;

constexpr int kVideoPage = 1;
constexpr int kApplePage = 6;

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // Matches what Qt reports: a press counts its own button among those held, a release no longer
    // does, and a move names no button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(
        type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Twenty "Video" profiles, four "Apple" ones and a user profile.
inline std::vector<TFormat> Catalog()
{
    // The order fixes the indices the tests use: Video is 0 to 19, Apple 20 to 23 and "My profile"
    // 24.
    std::vector<TFormat> catalog;
    const auto add = [&](int category, const std::string& name) {
        TFormat profile;
        profile.categoryid = category;
        profile.Name = name;
        profile.Icon = "MP4";
        catalog.push_back(profile);
    };
    for (int i = 0; i < 20; ++i)
        add(1, "Video " + std::to_string(i));
    for (int i = 0; i < 4; ++i)
        add(6, "Apple " + std::to_string(i));
    add(14, "My profile");
    return catalog;
}

class ChooserTest : public ::testing::Test {
protected:
    // TESSALY_TEST_TMP must be set, as its value goes straight into a path. The test's name keeps
    // the folders of different tests apart.
    ChooserTest()
        : folder(fs::path(std::getenv("TESSALY_TEST_TMP")) / "chooser"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name())
        , catalog(Catalog())
    {
        // A Setup.ini left by an earlier run would upset the tests that start without one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        host.resize(824, 528);
        bar.setGeometry(94, 460, 488, 21);
    }

    IniFile Setup() const { return IniFile(folder / "Setup.ini"); }

    // Slots past the end of recentSlots are not touched: three values write Recent_1 to Recent_3,
    // and in a new file Recent() reads the other thirteen as -1.
    void WriteRecent(const std::vector<int>& recentSlots, int defaultProfile)
    {
        Setup().WriteInteger(setup::kProFiles, setup::kDefault, defaultProfile);
        for (std::size_t i = 0; i < recentSlots.size(); ++i)
            Setup().WriteInteger(setup::kProFiles, "Recent_" + std::to_string(i + 1), recentSlots[i]);
    }

    std::vector<int> Recent() const
    {
        std::vector<int> recentSlots;
        for (int n = 1; n <= 16; ++n)
            recentSlots.push_back(Setup().ReadInteger(setup::kProFiles, "Recent_" + std::to_string(n), -1));
        return recentSlots;
    }

    // -99 means the key is absent; it differs from any catalog index and from the -1 of an empty
    // slot.
    int Default() const { return Setup().ReadInteger(setup::kProFiles, setup::kDefault, -99); }

    void Build()
    {
        // A repeated Build() replaces the chooser and reads Setup.ini again, but the recorded
        // messages, choices and counts carry on.
        chooser = std::make_unique<ProfileChooser>(host, bar, folder);
        ChooserHooks hooks;
        hooks.hasTasks = [this] { return hasTasks; };
        hooks.hasSelection = [this] { return hasSelection; };
        hooks.showInformation = [this](const QString& text) { messages.push_back(text); };
        hooks.showError = [this](const QString& text) { messages.push_back(text); };
        hooks.applyProfile = [this](int profile) { applied.push_back(profile); };
        hooks.finishChoice = [this] { ++finished; };
        hooks.closed = [this] { ++closings; };
        chooser->SetHooks(std::move(hooks));
        chooser->BuildChooserPages(catalog);
    }

    std::vector<int> PageProfiles(int page) const
    {
        std::vector<int> profiles;
        const TSpriteList& list = chooser->Pages[static_cast<std::size_t>(page)].Engine->List();
        for (int i = 0; i < list.Count(); ++i)
            profiles.push_back(list[i].ProfileIndex);
        return profiles;
    }

    const TPlayer& Sprite(int page, int i) const
    {
        return chooser->Pages[static_cast<std::size_t>(page)].Engine->List()[i];
    }

    void Open() { SendMouse(bar, QEvent::MouseButtonPress, QPoint(10, 10)); }

    // Tabs are 60 pixels wide, so page 6 is pressed at x = 390, the middle of 360 to 420.
    void ClickTab(int page) { SendMouse(chooser->Menu_Canvas, QEvent::MouseButtonPress, QPoint(60 * page + 30, 15)); }

    // The centre of a picture's home rectangle.
    void ClickPicture(int page, int i)
    {
        // Half of the 82 x 107 picture is (41, 53). The press lands on whatever page is shown, so
        // that page has to be open first.
        const TPlayer& sprite = Sprite(page, i);
        SendMouse(chooser->Menu_Canvas, QEvent::MouseButtonPress, QPoint(sprite.X + 41, sprite.Y + 53));
    }

    // Calls ChooseProfile() directly, so the profile need not have a picture on the shown page.
    void Choose(int profile)
    {
        Open();
        chooser->ChooseProfile(profile);
    }

    // Asks for the hidden flag, not visibility: host is not shown here, and a child of an unshown
    // window does not count as visible even once opened.
    bool IsOpen() const { return !chooser->PRO_MENU.isHidden(); }

    // Runs the animation until the chooser stops it; the number of ticks.
    int Settle()
    {
        // Steps the animation by hand, counting the tick that finds the page at rest. The limit
        // turns an animation that never rests into a wrong count of 1000 instead of a hang.
        int ticks = 0;
        while (chooser->Ani.isActive() && ticks < kTickLimit) {
            chooser->AniTimer();
            ++ticks;
        }
        return ticks;
    }
    static constexpr int kTickLimit = 1000;

    fs::path folder;
    std::vector<TFormat> catalog;
    QWidget host;
    QLabel bar { &host };
    std::unique_ptr<ProfileChooser> chooser;
    bool hasTasks = true;
    bool hasSelection = true;
    std::vector<QString> messages;
    std::vector<int> applied;
    int finished = 0;
    int closings = 0;
};

} // namespace chooser_test
