// The chooser panel over a stand-in main window: opening, tabs, choosing
// and the recent list in Setup.ini.

#include "ChooserFixture.h"

namespace {

using namespace chooser_test;

TEST_F(ChooserTest, StartUpBuildsEveryPageAndShowsTheDefaultInTheBar)
{
    // Profile 22 is the third Apple entry, hence category 6 and "Apple 2" below. It is
    // deliberately absent from the recent slots, whose empty second one must not become a picture.
    WriteRecent({ 21, -1, 3 }, 22);
    Build();
    EXPECT_EQ(PageProfiles(0), (std::vector<int> { 21, 3 }));
    EXPECT_EQ(PageProfiles(kVideoPage).size(), 20u);
    EXPECT_EQ(PageProfiles(kApplePage), (std::vector<int> { 20, 21, 22, 23 }));
    for (int page = 0; page < 13; ++page)
        EXPECT_EQ(chooser->Pages[static_cast<std::size_t>(page)].Selected, page == kVideoPage);
    EXPECT_EQ(chooser->Pages[kApplePage].Title, QStringLiteral("Apple"));
    EXPECT_EQ(chooser->CurrentProfile, 22);
    EXPECT_EQ(chooser->CurrentCategory, 6);
    EXPECT_EQ(chooser->CurrentProfileName, QStringLiteral("Apple 2"));
    // Three rows of pictures.
    EXPECT_EQ(chooser->PRO_MENU.size(), QSize(796, 426));
    // The canvas leaves 8 pixels at the left, top and right and 2 below: 8 + 780 + 8 = 796 and 8 +
    // 416 + 2 = 426.
    EXPECT_EQ(chooser->Menu_Canvas.geometry(), QRect(8, 8, 780, 416));
    EXPECT_FALSE(bar.pixmap().isNull());

    // A selected task's profile shows in the bar without becoming current.
    const QImage before = bar.pixmap().toImage();
    chooser->ShowProfileInBar(3);
    EXPECT_EQ(chooser->CurrentProfileName, QStringLiteral("Video 3"));
    EXPECT_EQ(chooser->CurrentCategory, 1);
    EXPECT_EQ(chooser->CurrentProfile, 22);
    EXPECT_NE(bar.pixmap().toImage(), before);
    // 99 lies outside the 25 profiles, so the bar keeps what it showed.
    chooser->ShowProfileInBar(99);
    EXPECT_EQ(chooser->CurrentProfileName, QStringLiteral("Video 3"));
}

TEST_F(ChooserTest, OpeningNeedsTasksAndASelection)
{
    Build();
    hasTasks = false;
    // With both answers false, only the message about adding videos may come: tasks are asked
    // about before the selection. The second press, with tasks but no selection, brings the other
    // message.
    hasSelection = false;
    Open();
    hasTasks = true;
    Open();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], QStringLiteral("Please add video first (Click the \u201cAdd\u201d button)."));
    EXPECT_EQ(messages[1],
        QStringLiteral("For change output format, please select one or more video files in the list box."));
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(chooser->Ani.isActive());

    hasSelection = true;
    // The right button neither opens the panel nor adds a message, even now that both conditions
    // hold.
    SendMouse(bar, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    EXPECT_FALSE(IsOpen());
    Open();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(chooser->PRO_MENU.pos(), QPoint(16, 16));
    EXPECT_LT(chooser->PRO_MENU.geometry().bottom(), bar.geometry().top()) << "the bar stays free to close it";
    EXPECT_TRUE(chooser->Ani.isActive());
    // Each picture starts two ticks after the one before it, so picture 15 waits 15 * 2 = 30
    // ticks, held as a negative delay.
    EXPECT_EQ(Sprite(kVideoPage, 15).Delay, -30);
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(ChooserTest, ChoosingTheCurrentProfileAgainAppliesItButKeepsTheRecentList)
{
    WriteRecent({ 3, 7, 5 }, 3);
    Build();
    Open();
    ClickPicture(kVideoPage, 3);
    EXPECT_EQ(applied, std::vector<int> { 3 });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Default(), 3);
    // Profile 3 was already current, so the slots stay put. Running the update anyway would have
    // given 3, -1, 7, 5.
    EXPECT_EQ(Recent(), (std::vector<int> { 3, 7, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 }));
    EXPECT_EQ(Setup().ReadString(setup::kLastClick, setup::kRoot, ""), "Video");
    EXPECT_EQ(Setup().ReadInteger(setup::kLastClick, setup::kSubitem, -1), 3);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(chooser->Ani.isActive());
    EXPECT_FALSE(chooser->PointerInChooser);
}

TEST_F(ChooserTest, AnOlderCopyOfTheChoiceBecomesAHoleThatThePageSkips)
{
    WriteRecent({ 3, 7, 5 }, 3);
    Build();
    Choose(7);
    EXPECT_EQ(Default(), 7);
    EXPECT_EQ(chooser->CurrentProfile, 7);
    // The old 3, 7, 5 move to slots 2 to 4 behind the new 7, and the 7 now in slot 3 turns into
    // -1. The file keeps that hole, while the page built from it shows three pictures.
    EXPECT_EQ(Recent(), (std::vector<int> { 7, 3, -1, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 }));
    EXPECT_EQ(PageProfiles(0), (std::vector<int> { 7, 3, 5 }));
    EXPECT_EQ(chooser->CurrentProfileName, QStringLiteral("Video 7"));
    EXPECT_EQ(Sprite(0, 1).X, 111) << "the hole leaves no gap";
}

TEST_F(ChooserTest, ASeventeenthDistinctChoiceDropsTheOldest)
{
    Build();
    for (int profile = 1; profile <= 17; ++profile)
        Choose(profile);
    // After seventeen choices the sixteen slots hold 17 down to 2; profile 1 has been shifted out
    // past the last slot. No choice repeats, so there are no holes and the page matches the file
    // exactly.
    std::vector<int> expected;
    for (int profile = 17; profile >= 2; --profile)
        expected.push_back(profile);
    EXPECT_EQ(Recent(), expected);
    EXPECT_EQ(PageProfiles(0), expected);
    EXPECT_EQ(applied.size(), 17u);
}

TEST_F(ChooserTest, SwitchingTabsRestartsThatPageButReclickingTheSelectedTabDoesNot)
{
    Build();
    Open();
    // Enough for the twenty Video pictures to come to rest, which stops Ani; the tab press must
    // then start it again.
    for (int tick = 0; tick < 60; ++tick)
        chooser->AniTimer();
    ClickTab(kApplePage);
    EXPECT_EQ(chooser->CurrentPage, kApplePage);
    for (int page = 0; page < 13; ++page)
        EXPECT_EQ(chooser->Pages[static_cast<std::size_t>(page)].Selected, page == kApplePage);
    // The fourth picture waits 3 * 2 = 6 ticks. The first has no wait but still begins folded to
    // its centre line.
    EXPECT_EQ(Sprite(kApplePage, 3).Delay, -6);
    EXPECT_EQ(Sprite(kApplePage, 0).Dest, Sprite(kApplePage, 0).CentreLine());
    EXPECT_TRUE(chooser->Ani.isActive());

    // The four pictures need 28 ticks, so 30 bring them home.
    for (int tick = 0; tick < 30; ++tick)
        chooser->AniTimer();
    EXPECT_EQ(Sprite(kApplePage, 3).Dest, Sprite(kApplePage, 3).Home());
    // A restart would put this picture back on its centre line with a delay of -6, so the
    // unchanged values show that none took place.
    ClickTab(kApplePage);
    EXPECT_EQ(Sprite(kApplePage, 3).Dest, Sprite(kApplePage, 3).Home());
    EXPECT_EQ(Sprite(kApplePage, 3).Delay, 0);

    // A press on the border between two tabs leaves none selected.
    SendMouse(chooser->Menu_Canvas, QEvent::MouseButtonPress, QPoint(60 * kApplePage, 15));
    // Selected and CurrentPage are separate: x = 360 belongs to neither neighbouring tab, so the
    // flags are all cleared while CurrentPage stays on 6.
    for (const TMYPages& page : chooser->Pages)
        EXPECT_FALSE(page.Selected);
    EXPECT_EQ(chooser->CurrentPage, kApplePage);
    EXPECT_TRUE(applied.empty());
}

TEST_F(ChooserTest, HoveringATabOrAPictureMarksItForPainting)
{
    Build();
    Open();
    // x = 370 lies inside tab 6. Hovering marks the tab without switching to it, which is why the
    // next move finds a picture of the Video page.
    SendMouse(chooser->Menu_Canvas, QEvent::MouseMove, QPoint(60 * kApplePage + 10, 10));
    EXPECT_TRUE(chooser->PointerInChooser);
    EXPECT_TRUE(chooser->Pages[kApplePage].Hot);
    SendMouse(chooser->Menu_Canvas, QEvent::MouseMove, QPoint(50, 90));
    EXPECT_FALSE(chooser->Pages[kApplePage].Hot);
    EXPECT_TRUE(Sprite(kVideoPage, 0).Hovered);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(applied.empty());
}

TEST_F(ChooserTest, EveryPictureOfTheRecentPageAppliesTheProfileItShows)
{
    // The two empty slots leave 14 pictures, and from the second picture on, a picture's position
    // no longer equals its slot. Mapping a click by slot number would apply the wrong profile.
    const std::vector<int> recent = { 22, -1, 4, 19, -1, 0, 23, 11, 2, 1, 5, 6, 7, 8, 9, 10 };
    WriteRecent(recent, 4);
    Build();
    const std::vector<int> shown = PageProfiles(0);
    ASSERT_EQ(shown.size(), 14u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A choice reorders the list, so each round restores all sixteen slots and builds a new
        // chooser from them.
        WriteRecent(recent, 4);
        Build();
        applied.clear();
        // Read before the click, because the choice rebuilds the recent page and another profile
        // may then stand at position i.
        const QString name = Sprite(0, static_cast<int>(i)).Name;
        Open();
        ClickTab(0);
        ClickPicture(0, static_cast<int>(i));
        ASSERT_EQ(applied.size(), 1u) << i;
        EXPECT_EQ(applied[0], shown[i]);
        EXPECT_EQ(QString::fromStdString(catalog[static_cast<std::size_t>(applied[0])].Name), name);
        EXPECT_EQ(chooser->CurrentProfileName, name);
        // Root takes the title of the page clicked on, not the category the profile belongs to.
        EXPECT_EQ(Setup().ReadString(setup::kLastClick, setup::kRoot, ""), "Recent");
    }
}

TEST_F(ChooserTest, AnUnwritableSettingsFileIsReportedAndTheChoiceStillFinishes)
{
    // The pages are built while the folder still exists, so the failure is confined to recording
    // the choice.
    Build();
    // A folder that went away fails every write, whoever runs the test.
    fs::remove_all(folder);
    Choose(5);
    EXPECT_EQ(applied, std::vector<int> { 5 });
    EXPECT_EQ(finished, 1);
    // A choice writes several keys, yet the failure is reported once. Both message hooks fill the
    // same list, so the text is what identifies it as the write error.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Unable to write to "))) << messages[0].toStdString();
    EXPECT_FALSE(IsOpen());
}

} // namespace
