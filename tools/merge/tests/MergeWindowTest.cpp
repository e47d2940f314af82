// The merge tool opened over a task list, used through its window
// offscreen, and the task list it leaves.

#include "MergeTool.h"
#include "TForm_Merge.h"

#include "ListedSource.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace tessaly;

// Starts every test with three single tasks, clip0 to clip2 in rows 0 to 2. The list, the ids, the
// window, the warnings and the clear count belong to the fixture, not to one opening of the tool,
// so a second Use in a test starts from the rows the first one left.
class MergeWindow : public ::testing::Test {
protected:
    MergeWindow()
    {
        for (int i = 0; i < 3; ++i)
            AddSingle("/media/clip" + std::to_string(i) + ".avi");
    }

    // The profile "AVI" marks a record the tool did not rewrite: the apply door in Use writes
    // "Shown" instead, so a test can tell from the name which of the two happened to a row.
    void AddSingle(const std::string& path)
    {
        TTree record = tessaly::testing::ListedSourceRecord({ path }, ids.Next());
        record.ProfileName = "AVI";
        record.ProfileIndex = 3;
        list.Model().AddTask(record);
    }

    // Opens the tool; act runs in the window, which then closes with OK or
    // Cancel.
    void Use(const std::function<void(TForm_Merge&)>& act, bool ok = true)
    {
        // Queued before the tool is opened, because the call at the end of Use must not return
        // until the window has closed; the lambda holds act and ok by reference and the tests
        // check the list right afterwards. An ASSERT that fails inside act leaves act only, so the
        // button is still clicked and the window still closes.
        QTimer::singleShot(0, &window, [&] {
            act(window);
            (ok ? window.Button_OK : window.Button_Cancel).click();
        });
        merge::MergeToolDoors doors { { list, ids,
                                          [](const std::string& path) {
                                              sources::ProbedSource probed;
                                              // Two seconds for clip1 and three for any other
                                              // path, in microseconds, so a sum shows which clips
                                              // went in: clip0 with clip1 gives 5'000'000.
                                              probed.file.durationUs
                                                  = path.find("clip1") != std::string::npos ? 2'000'000 : 3'000'000;
                                              probed.videoCount = 1;
                                              probed.audioCount = 1;
                                              probed.video.width = 640;
                                              probed.video.height = 360;
                                              return std::optional(probed);
                                          },
                                          [this] {
                                              // Only rows selected at the time of the call get the
                                              // name, so "Shown" on a row also proves that the
                                              // tool had selected it.
                                              for (const QModelIndex& row : list.Selection().selectedRows())
                                                  list.Model().Record(row).ProfileName = "Shown";
                                          } },
            window,
            [this] {
                // Counts how often the tool asks for the folder to be emptied. Returning true lets
                // the window open; the last test returns false here.
                ++clears;
                return true;
            },
            [this](const QString& text) { warnings << text; } };
        merge::button_mergeClick(doors);
    }

    // The rows count in ListBox1 as it stands now. Merging takes files out of that list, so the
    // same numbers name other files after a merge.
    static void SelectSingles(TForm_Merge& w, std::initializer_list<int> rows)
    {
        w.ListBox1.clearSelection();
        for (int row : rows)
            w.ListBox1.item(row)->setSelected(true);
        // The tests call the click handler themselves, since selecting items from code is not a
        // click.
        w.ListBox1Click();
    }

    // A reference into the model, so writing through it changes the task's own record. Take a copy
    // to compare with a later state.
    TTree& Top(int row) { return list.Model().Record(list.Model().TopLevel(row)); }
    TTree& Child(int row, int child)
    {
        return list.Model().Record(list.Model().index(child, 0, list.Model().TopLevel(row)));
    }
    // Counts every row below the task, including an "Effect" row, so two sources with an effect
    // make three.
    int Children(int row) { return list.Model().rowCount(list.Model().TopLevel(row)); }

    tasklist::TaskList list;
    TaskIdSource ids;
    TForm_Merge window { std::filesystem::path("/nonexistent") };
    int clears = 0;
    QStringList warnings;
};

TEST_F(MergeWindow, EachListIsLabelledJustAboveIt)
{
    Use([](TForm_Merge& w) {
        const struct {
            const QLabel& label;
            const QListWidget& list;
            const char* text;
        } cases[] = {
            { w.Label_sources, w.ListBox1, "Files in the task list:" },
            { w.Label_groups, w.ListBox2, "Merged files (each becomes one output):" },
            { w.Label_parts, w.ListBox3, "Files of the selected merged file, in order:" },
        };
        for (const auto& c : cases) {
            EXPECT_EQ(c.label.text(), QString::fromUtf8(c.text));
            // A label is visible only while its window is shown, which is why these checks run
            // inside Use.
            EXPECT_TRUE(c.label.isVisible()) << c.text;
            EXPECT_EQ(c.label.buddy(), &c.list) << c.text;
            EXPECT_EQ(c.label.geometry().left(), c.list.geometry().left()) << c.text;
            EXPECT_LE(c.label.geometry().bottom(), c.list.geometry().top()) << c.text;
            // With the check before it, this keeps the label's last pixel row within 6 pixels
            // above the list: for a list at y 100, a bottom of 94 to 100 passes.
            EXPECT_GE(c.label.geometry().bottom(), c.list.geometry().top() - 6) << c.text;
            // A label narrower than its size hint would cut off its text.
            EXPECT_LE(c.label.sizeHint().width(), c.label.width()) << c.text << " fits";
        }
    });
}

// The merged pair leaves the top level and its group goes behind the task that stays, so clip2
// moves from row 2 to row 0 and the group is row 1.
TEST_F(MergeWindow, TwoOfThreeMergedLeaveTheThirdFirst)
{
    Use([](TForm_Merge& w) {
        SelectSingles(w, { 0, 1 });
        ASSERT_TRUE(w.Button_Merge.isEnabled());
        w.Button_MergeClick();
        EXPECT_EQ(w.ListBox2.item(0)->text(), QStringLiteral("Merged Item 1"));
        // Nothing was clicked in ListBox2, so the new group must already count as the selected
        // one.
        EXPECT_TRUE(w.Button_Split.isEnabled());
    });
    ASSERT_EQ(list.Model().TopLevelCount(), 2);
    EXPECT_EQ(Top(0).SourcePath, "/media/clip2.avi");
    EXPECT_EQ(Top(0).ProfileName, "AVI"); // a kept task is left as it was
    const TTree& group = Top(1);
    EXPECT_TRUE(group.IsMerge);
    EXPECT_EQ(group.SourcePath, "Merged Item 1");
    EXPECT_EQ(group.MergeCount, 2);
    EXPECT_EQ(group.ProfileName, "Shown");
    // 3 s of clip0 plus 2 s of clip1.
    EXPECT_EQ(group.Duration, 5'000'000);
    EXPECT_EQ(group.DurationText, "00:00:05");
    ASSERT_EQ(Children(1), 2);
    // MergeIndex counts from 1, while the child rows count from 0.
    EXPECT_EQ(Child(1, 0).MergeIndex, 1);
    EXPECT_EQ(Child(1, 0).SourcePath, "/media/clip0.avi");
    EXPECT_EQ(Child(1, 1).MergeIndex, 2);
    // The parts are records of their own below the group, so they must not share an id.
    EXPECT_NE(Child(1, 0).TaskId, Child(1, 1).TaskId);
    EXPECT_EQ(clears, 1);
}

TEST_F(MergeWindow, KeysAloneSelectMergeAndReorder)
{
    Use([](TForm_Merge& w) {
        w.ListBox1.setFocus();
        // Focus may arrive only after some events have been handled, so the test waits for it
        // instead of checking at once.
        ASSERT_TRUE(QTest::qWaitFor([&w] { return w.ListBox1.hasFocus(); }));
        // No handler is called by hand here: the key press alone has to select the files and
        // enable the button.
        QTest::keyClick(&w.ListBox1, Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(w.Button_Merge.isEnabled()) << "Ctrl+A selects every file";
        w.Button_MergeClick();
        ASSERT_EQ(w.ListBox3.count(), 3);

        w.ListBox3.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&w] { return w.ListBox3.hasFocus(); }));
        QTest::keyClick(&w.ListBox3, Qt::Key_Down);
        QTest::keyClick(&w.ListBox3, Qt::Key_Down);
        // Row 2 is the last of three parts, so the part can go up but not down. With three parts
        // in the group, one may also leave it.
        EXPECT_EQ(w.ListBox3.currentRow(), 2);
        EXPECT_TRUE(w.Button_MoveUp.isEnabled());
        EXPECT_FALSE(w.Button_MoveDown.isEnabled());
        EXPECT_TRUE(w.LumoButton2.isEnabled());
        // Turns clip0, clip1, clip2 into clip0, clip2, clip1. The check after OK shows that the
        // child rows take over this order.
        w.Button_MoveUpClick();
        EXPECT_EQ(w.ListBox3.item(1)->text(), QStringLiteral("/media/clip2.avi"));
    });
    ASSERT_EQ(list.Model().TopLevelCount(), 1);
    EXPECT_EQ(Child(0, 1).SourcePath, "/media/clip2.avi");
}

TEST_F(MergeWindow, ArrowKeysInTheMergedFilesShowEachOnesParts)
{
    // A fourth file, so that two groups of two can be made.
    AddSingle("/media/clip3.avi");
    Use([](TForm_Merge& w) {
        SelectSingles(w, { 0, 1 });
        w.Button_MergeClick();
        // Rows 0 and 1 are now clip2 and clip3, because the first pair has left ListBox1.
        SelectSingles(w, { 0, 1 });
        w.Button_MergeClick();
        w.ListBox2.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&w] { return w.ListBox2.hasFocus(); }));
        // Starts on the second group so that the Up key has a row to move to; the parts list must
        // then follow the current row without a click.
        w.ListBox2.setCurrentRow(1);
        QTest::keyClick(&w.ListBox2, Qt::Key_Up);
        ASSERT_EQ(w.ListBox3.count(), 2);
        EXPECT_EQ(w.ListBox3.item(0)->text(), QStringLiteral("/media/clip0.avi"));
        EXPECT_TRUE(w.Button_Split.isEnabled());
        QTest::keyClick(&w.ListBox2, Qt::Key_Down);
        EXPECT_EQ(w.ListBox3.item(0)->text(), QStringLiteral("/media/clip2.avi"));
    });
}

// Covers both ways out of a group: taking out one part, which is refused once two are left, and
// splitting, which ends the group. The second Use also shows that a group already in the task list
// is loaded back into the window.
TEST_F(MergeWindow, GroupNeverDropsBelowTwoAndSplitDissolvesIt)
{
    Use([](TForm_Merge& w) {
        SelectSingles(w, { 0, 1, 2 });
        w.Button_MergeClick();
        w.ListBox3.setCurrentRow(0);
        // Setting the current row from code does not stand in for the click, so the handler that
        // updates the buttons is called as well.
        w.ListBox3ClickOrEnter();
        ASSERT_TRUE(w.LumoButton2.isEnabled());
        // Takes clip0 out and leaves clip1 and clip2, the smallest group allowed.
        w.LumoButton2Click();
        EXPECT_EQ(w.ListBox3.count(), 2);
        EXPECT_FALSE(w.LumoButton2.isEnabled());
        w.ListBox3.setCurrentRow(1);
        w.ListBox3ClickOrEnter();
        // A part is selected again, so the button is off because of the group's size and not for
        // want of a selection.
        EXPECT_FALSE(w.LumoButton2.isEnabled());
        EXPECT_TRUE(w.Button_MoveUp.isEnabled());
        EXPECT_FALSE(w.Button_MoveDown.isEnabled());
    });
    ASSERT_EQ(list.Model().TopLevelCount(), 2);
    // It left the group before the group ever became a row, so its own row
    // stays as it was.
    EXPECT_EQ(Top(0).SourcePath, "/media/clip0.avi");
    EXPECT_EQ(Top(0).ProfileName, "AVI");
    EXPECT_EQ(Top(1).MergeCount, 2);

    // Splitting the group gives its sources back as single tasks.
    Use([](TForm_Merge& w) {
        // The only group in the task list is row 0 here, although it is row 1 among the tasks.
        w.ListBox2.setCurrentRow(0);
        w.ListBox2Click();
        ASSERT_TRUE(w.Button_Split.isEnabled());
        w.Button_SplitClick();
        EXPECT_EQ(w.ListBox2.count(), 0);
        EXPECT_EQ(w.ListBox1.count(), 3);
    });
    // The sources that came out of a group row are single tasks again, with
    // the current profile.
    ASSERT_EQ(list.Model().TopLevelCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(Top(row).IsMerge);
    // The split sources take the place of the group behind clip0, so the first of them is in row
    // 1.
    EXPECT_EQ(Top(1).SourcePath, "/media/clip1.avi");
    EXPECT_EQ(Top(1).ProfileName, "Shown");
}

TEST_F(MergeWindow, RenameToAnExistingNameIsAcceptedAndTheNextDefaultSkipsIt)
{
    AddSingle("/media/clip3.avi");
    Use([](TForm_Merge& w) {
        SelectSingles(w, { 0, 1 });
        w.Button_MergeClick(); // Merged Item 1
        w.ListBox2.setCurrentRow(0);
        // Opens the edit over the current row, so the row has to be set first.
        w.ListBox2Rename();
        ASSERT_TRUE(w.Edit1.isVisible());
        w.Edit1.setText(QStringLiteral("Merged Item 2"));
        w.Edit1Exit();
        EXPECT_FALSE(w.Edit1.isVisible());
        // Merges clip2 and clip3. This is the second group made, but "Merged Item 2" is now the
        // first one's name, so the default goes on to "Merged Item 3".
        SelectSingles(w, { 0, 1 });
        w.Button_MergeClick();
    });
    ASSERT_EQ(list.Model().TopLevelCount(), 2);
    EXPECT_EQ(Top(0).SourcePath, "Merged Item 2");
    EXPECT_EQ(Top(1).SourcePath, "Merged Item 3");
}

// Runs both ways to open and close the edit through real key presses. One fixture serves both
// cases, so each case has to split its group again to give the next one three single tasks.
TEST_F(MergeWindow, RenameKeysOpenTheEditAndEnterOrAnArrowTakesTheName)
{
    const struct {
        const char* name;
        Qt::Key open;
        Qt::Key close;
    } cases[] = {
        { "F2 then Enter", Qt::Key_F2, Qt::Key_Return },
        { "Enter then Down", Qt::Key_Return, Qt::Key_Down },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use([&c](TForm_Merge& w) {
            SelectSingles(w, { 0, 1 });
            w.Button_MergeClick();
            w.ListBox2.setFocus();
            w.ListBox2.setCurrentRow(0);
            QTest::keyClick(&w.ListBox2, c.open);
            ASSERT_TRUE(w.Edit1.isVisible());
            EXPECT_TRUE(QTest::qWaitFor([&w] { return w.Edit1.hasFocus(); }));
            EXPECT_EQ(w.Edit1.text(), w.ListBox2.item(0)->text());
            // Selects the old name so that the typed text replaces it instead of being added to
            // it.
            w.Edit1.selectAll();
            QTest::keyClicks(&w.Edit1, QStringLiteral("Holiday"));
            QTest::keyClick(&w.Edit1, c.close);
            EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.Edit1.isVisible(); }));
            EXPECT_EQ(w.ListBox2.item(0)->text(), "Holiday");
            // The focus has to return to the list, or a keyboard user could not go on from there.
            EXPECT_TRUE(w.ListBox2.hasFocus());
        });
        ASSERT_EQ(list.Model().TopLevelCount(), 2);
        // Two of the three files are merged, so one single task stays in row 0 ahead of the group.
        EXPECT_EQ(Top(1).SourcePath, "Holiday");
        // The group splits back for the next case.
        Use([](TForm_Merge& w) {
            w.ListBox2.setCurrentRow(0);
            w.ListBox2Click();
            w.Button_SplitClick();
        });
        ASSERT_EQ(list.Model().TopLevelCount(), 3);
    }
}

TEST_F(MergeWindow, CancelLeavesTheRowsButEmptiesTheMergeFolder)
{
    std::vector<TTree> before;
    // Copies, because Top returns a reference that would show any change made by the tool and make
    // the comparison pass regardless.
    for (int row = 0; row < 3; ++row)
        before.push_back(Top(row));
    Use(
        [](TForm_Merge& w) {
            SelectSingles(w, { 0, 1 });
            w.Button_MergeClick();
        },
        false);
    // The folder is emptied on opening, before the user decides, so Cancel does not undo it.
    EXPECT_EQ(clears, 1);
    ASSERT_EQ(list.Model().TopLevelCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Top(row), before[static_cast<std::size_t>(row)]);
}

TEST_F(MergeWindow, ExistingGroupKeepsItsRecordAndEffectRow)
{
    Use([](TForm_Merge& w) {
        SelectSingles(w, { 0, 1 });
        w.Button_MergeClick();
    });
    TTree& group = Top(1);
    // Values a new group would not have from the tool, whose apply door writes "Shown". If the
    // second use built the group anew, they would be lost.
    group.ProfileName = "MKV";
    group.ProfileIndex = 7;
    group.VideoBitRate = 1'000'000;
    group.EffectOn = true;
    group.Brightness = 30;
    // Kept as a value so that the later check does not depend on the reference outliving the
    // second use.
    const std::int32_t groupId = group.TaskId;

    // The second use renames the group and leaves the rest.
    Use([](TForm_Merge& w) {
        w.ListBox2.setCurrentRow(0);
        w.ListBox2Rename();
        w.Edit1.setText(QStringLiteral("Holiday"));
        w.Edit1Exit();
    });
    ASSERT_EQ(list.Model().TopLevelCount(), 2);
    const TTree& again = Top(1);
    EXPECT_EQ(again.TaskId, groupId);
    EXPECT_EQ(again.SourcePath, "Holiday");
    EXPECT_EQ(again.ProfileName, "MKV");
    EXPECT_EQ(again.VideoBitRate, 1'000'000);
    EXPECT_EQ(again.State, TaskState::Ready);
    // 5 s times 1,000,000 bit/s is 5,000,000 bits or 625,000 bytes, which is 0.625 million bytes
    // and is shown with two decimals.
    EXPECT_EQ(again.EstimatedSizeText, "0.62 MB"); // 5 s at 1000 kbit/s
    // The two sources and, behind them, the "Effect" row, which holds one child for the changed
    // brightness.
    ASSERT_EQ(Children(1), 3);
    EXPECT_EQ(Child(1, 2).Caption, "Effect");
    const QModelIndex marker = list.Model().index(2, 0, list.Model().TopLevel(1));
    ASSERT_EQ(list.Model().rowCount(marker), 1);
    // rfind from position 0 matches only at the start, so the caption may carry more text after
    // the word.
    EXPECT_EQ(list.Model().Record(list.Model().index(0, 0, marker)).Caption.rfind("Brightness", 0), 0u);
}

TEST_F(MergeWindow, UndeletablePartKeepsTheToolClosed)
{
    // Built by hand because Use would queue a button click. Here the clear door fails, so the call
    // has to return by itself with one warning and without showing the window.
    merge::MergeToolDoors doors {
        { list, ids, [](const std::string&) { return std::optional<sources::ProbedSource>(); }, [] {} }, window,
        [] { return false; }, [this](const QString& text) { warnings << text; }
    };
    merge::button_mergeClick(doors);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Merging failed!")));
    EXPECT_FALSE(window.isVisible());
}

} // namespace
