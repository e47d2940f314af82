// The task list's rows, removal, checking, focus and enabling rules, driven
// through its model and selection without a view.

#include "TaskList.h"
#include "RowRecords.h"

#include <gtest/gtest.h>

#include <set>

namespace tessaly::tasklist {
namespace {

// Kind is not set here, so the record keeps TTree's default kind whatever the caption says;
// RowsNamedLikeMarkersAreSources builds on that. State starts at None, so a later Ready shows that
// the list changed it.
TTree Task(const std::string& caption, bool hasVideo = true)
{
    TTree task;
    task.SourcePath = "/media/" + caption;
    task.Caption = caption;
    task.HasVideo = hasVideo;
    task.State = TaskState::None;
    return task;
}

// Sets caption and path only, which leaves HasVideo and State at the defaults of TTree.
TTree Row(const std::string& caption, const std::string& path = {})
{
    TTree row;
    row.Caption = caption;
    row.SourcePath = path;
    return row;
}

// Goes through MarkerRecord, so the rows used here carry the same Kind and Caption that
// MarkerCaptionsComeFromTheKind checks.
TTree Marker(RowKind kind)
{
    return MarkerRecord(kind);
}

class TaskListTest : public ::testing::Test {
protected:
    // Each hook writes what it receives into a fixture member, except progressShowing, which
    // answers from one. The tests can so check what the list asks of its window without having
    // one.
    void SetUp() override
    {
        list.SetHooks({
            .applyEnabling =
                [this](const EnablingSteps& steps) {
                    // Only the names in these steps are overwritten. A control that the steps
                    // leave out keeps its last value, as a real control would, so the map holds
                    // the state built up over all calls.
                    for (const auto& [name, on] : FinalStates(steps))
                        enabled[name] = on;
                },
            .stopPreview = [this](bool wait) { previewStops.push_back(wait); },
            .resetPreview = [this] { ++previewResets; },
            .setTimeLabels = [this](const QString& text) { timeLabels = text; },
            .showStartPicture = [this] { startPictureShown = true; },
            .clearPanel = [this] { ++panelClears; },
            .progressShowing = [this] { return progressShowing; },
            .refreshEstimate
            = [this](TTree& task) { estimatesRefreshed.push_back(task.Caption + (task.ClipOn ? " clipped" : "")); },
        });
    }

    QModelIndex AddTask(const std::string& caption, bool hasVideo = true)
    {
        return list.Model().AddTask(Task(caption, hasVideo));
    }

    // A task with a "Clip" marker holding two value rows.
    QModelIndex AddClippedTask(const std::string& caption)
    {
        // The task's marker is then index(0, 0, task), with Start at row 0 and End at row 1 below
        // it. Tests reach these rows by position, so the order of the calls matters.
        const QModelIndex task = AddTask(caption);
        // ClipOn is set by hand so that the record agrees with the marker row added next.
        list.Model().Record(task).ClipOn = true;
        const QModelIndex marker = list.Model().AddChild(task, Marker(RowKind::ClipMarker), true);
        list.Model().AddChild(marker, ValueRecord("Start = 00:00:01.000"), false);
        list.Model().AddChild(marker, ValueRecord("End = 00:00:02.000"), false);
        return task;
    }

    QModelIndex AddMergeGroup(int sources)
    {
        // Task() gives the group HasVideo = true as well. EnablingFollowsTheFirstSelectedTask
        // thereby shows that IsMerge outweighs the video flag.
        TTree group = Task("Merge 1");
        group.IsMerge = true;
        const QModelIndex row = list.Model().AddTask(group);
        for (int i = 0; i < sources; ++i)
            list.Model().AddChild(row, Task("part" + std::to_string(i) + ".avi"), false);
        return row;
    }

    // Replaces the selection, then adds the rows one at a time, so selection changes are handled
    // between them and the recorded state is that after the last row. The Rows flag takes in each
    // column, which selectedRows() needs to count a row.
    void Select(std::initializer_list<QModelIndex> rows)
    {
        list.Selection().clearSelection();
        for (const QModelIndex& row : rows)
            list.Selection().select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    TaskList list;
    // Reading a name with [] that no step has set yields false and inserts it. A check for true
    // therefore proves that a step switched the control on.
    std::map<std::string, bool> enabled;
    // One entry per estimate, with " clipped" added if ClipOn was still set at the time of the
    // call. This makes the order of switching off and estimating visible.
    std::vector<std::string> estimatesRefreshed;
    // One entry per stop, holding its wait flag: front() is the first stop of a test, back() the
    // latest.
    std::vector<bool> previewStops;
    int previewResets = 0;
    QString timeLabels;
    bool startPictureShown = false;
    int panelClears = 0;
    // An input rather than a record: tests set it to make the list believe that the progress
    // window is open.
    bool progressShowing = false;
};

TEST_F(TaskListTest, RemovingAMarkerRowSwitchesTheToolOffAndKeepsTheTask)
{
    const QModelIndex task = AddClippedTask("a.avi");
    AddTask("b.avi");
    // Looked up through the task, since AddClippedTask returns the task and not its marker.
    const QModelIndex marker = list.Model().index(0, 0, task);
    Select({ marker });
    list.LumoButton_removeClick();

    // An ASSERT, because the lines below index the top-level rows and would have nothing to read
    // if the task had gone with its marker.
    ASSERT_EQ(list.Model().TopLevelCount(), 2);
    const TTree& record = list.Model().Record(list.Model().TopLevel(0));
    EXPECT_FALSE(record.ClipOn);
    // The task was added with State None, so Ready is the work of the removal.
    EXPECT_EQ(record.State, TaskState::Ready);
    // ClipOn must be cleared before the estimate is refreshed; in the other order this entry would
    // read "a.avi clipped".
    EXPECT_EQ(estimatesRefreshed, std::vector<std::string> { "a.avi" }) << "the estimate is made without the clip";
    EXPECT_EQ(list.Model().rowCount(list.Model().TopLevel(0)), 0) << "the marker went with its value rows";
    // The selection moves to b.avi although the removed row belonged to a.avi: the last top-level
    // row is chosen, not the nearest one.
    EXPECT_EQ(list.FirstSelected(), list.Model().TopLevel(1)) << "the last task is selected afterwards";
    EXPECT_EQ(timeLabels, "00:00:00.000");
    // Removing stops the preview without waiting, unlike Clear1Click, whose stop passes true.
    EXPECT_EQ(previewStops.front(), false);
}

TEST_F(TaskListTest, ValueRowsGoOnlyWithTheirMarker)
{
    const QModelIndex task = AddClippedTask("a.avi");
    const QModelIndex marker = list.Model().index(0, 0, task);
    const QModelIndex value = list.Model().index(0, 0, marker);

    // With only the value row selected nothing is removed, so marker and value still name the same
    // rows in the second half of the test.
    Select({ value });
    list.LumoButton_removeClick();
    EXPECT_EQ(list.Model().rowCount(marker), 2) << "a value row alone is deselected, not removed";
    EXPECT_TRUE(list.Model().Record(task).ClipOn);
    // State goes from None to Ready even though no row was removed.
    EXPECT_EQ(list.Model().Record(task).State, TaskState::Ready);

    // The value row is selected together with its parent. The marker takes its children along, so
    // the value row must not be handled a second time as a row of its own.
    Select({ value, marker });
    list.LumoButton_removeClick();
    EXPECT_EQ(list.Model().rowCount(task), 0);
    EXPECT_FALSE(list.Model().Record(task).ClipOn);
}

TEST_F(TaskListTest, MergeGroupsKeepAtLeastTwoSources)
{
    // A removal that would leave fewer than two sources is refused as a whole. From 3 sources,
    // picking 0 and 2 would leave 1, so all 3 stay; from 4, picking 0 and 3 leaves 2 and goes
    // through.
    struct Case {
        int sources;
        std::vector<int> removed;
        // The number of rows expected under the group afterwards, which equals sources where the
        // removal is refused.
        int left;
    } cases[] = {
        { 2, { 0 }, 2 },
        { 3, { 1 }, 2 },
        { 3, { 0, 2 }, 3 }, // each alone would leave two, together one
        { 4, { 0, 3 }, 2 },
    };
    for (const Case& c : cases) {
        // Starting each case from an empty model makes the group TopLevel(0), which the checks
        // below rely on.
        list.Model().Clear();
        const QModelIndex group = AddMergeGroup(c.sources);
        // The picked rows are gathered first and selected in one call, and ClearAndSelect drops
        // whatever the case before left selected.
        QItemSelection picked;
        for (int row : c.removed)
            picked.select(list.Model().index(row, 0, group), list.Model().index(row, 0, group));
        list.Selection().select(picked, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list.LumoButton_removeClick();
        EXPECT_EQ(list.Model().rowCount(list.Model().TopLevel(0)), c.left) << c.sources << " sources";
        // Holds for refused removals too: the group began at None and ends at Ready in all four
        // cases.
        EXPECT_EQ(list.Model().Record(list.Model().TopLevel(0)).State, TaskState::Ready);
    }

    // A group removed as a whole takes its two sources along.
    list.Model().Clear();
    const QModelIndex group = AddMergeGroup(2);
    // The group and one of its sources are selected together. The rule of two sources would refuse
    // the source alone, but it must not hold back the removal of the whole group.
    Select({ group, list.Model().index(0, 0, group) });
    list.LumoButton_removeClick();
    EXPECT_EQ(list.Model().TopLevelCount(), 0);
}

TEST_F(TaskListTest, RemovingTheLastRowEmptiesThePanelAndDisablesMerge)
{
    AddTask("a.avi");
    list.SelectOnly(list.Model().TopLevel(0));
    // Checked before the removal, so that the false expected below is a change and not a value
    // that was never set.
    EXPECT_TRUE(enabled["button_merge"]);
    list.LumoButton_removeClick();

    EXPECT_EQ(list.Model().TopLevelCount(), 0);
    // With no task left there is none to select, whereas a removal that leaves tasks selects the
    // last one.
    EXPECT_FALSE(list.Selection().hasSelection());
    EXPECT_EQ(panelClears, 1);
    for (const char* control :
        { "button_merge", "Merge1", "LumoButton_remove", "Remove2", "Button_profile", "button_effect", "button_clip",
            "Button_set", "ProfileSettings1", "Clear1", "SelectAll1", "LumoButton_RUN" })
        EXPECT_FALSE(enabled[control]) << control;
}

TEST_F(TaskListTest, OnlyCheckedTasksConvert)
{
    AddTask("a.avi");
    AddTask("b.avi");
    // No row was checked or selected by the test: tasks are checked when added, and that is enough
    // to enable the start.
    EXPECT_TRUE(enabled["LumoButton_RUN"]);
    list.UncheckAll1Click();
    EXPECT_TRUE(list.CheckedTasks().isEmpty());
    EXPECT_FALSE(enabled["LumoButton_RUN"]);
    EXPECT_FALSE(enabled["StartConversion1"]);

    // The box is changed on the model directly, without a click handler of the list. Enabling has
    // to follow the model's own change, and one checked task out of two suffices.
    list.Model().SetChecked(list.Model().TopLevel(1), true);
    EXPECT_EQ(list.CheckedTasks(), QModelIndexList { list.Model().TopLevel(1) });
    EXPECT_TRUE(enabled["LumoButton_RUN"]);
    list.CheckAll1Click();
    EXPECT_EQ(list.CheckedTasks().size(), 2);
}

TEST_F(TaskListTest, MarkerCheckBoxesSwitchTheirTool)
{
    const QModelIndex task = AddTask("a.avi");
    // The marker hangs below the task, but the flag it switches, CropOn, lives in the task's
    // record. SetChecked on the child must therefore write to its parent.
    const QModelIndex crop = list.Model().AddChild(task, Marker(RowKind::CropMarker), true);
    // Switched on by hand, so that unchecking the marker has something to switch off.
    list.Model().Record(task).CropOn = true;
    list.Model().SetChecked(crop, false);
    EXPECT_FALSE(list.Model().Record(task).CropOn);
    list.Model().SetChecked(crop, true);
    EXPECT_TRUE(list.Model().Record(task).CropOn);

    // A source that happens to be named like a marker is just a task.
    const QModelIndex named = list.Model().AddTask(Row("Clip", "/media/Clip"));
    // Unchecking changes this row's own check state and nothing else, since what counts is the
    // row's Kind and not its caption "Clip".
    list.Model().SetChecked(named, false);
    EXPECT_FALSE(list.Model().Record(named).ClipOn);
    EXPECT_FALSE(list.Model().IsChecked(named));
}

TEST(RowKind, MarkerCaptionsComeFromTheKind)
{
    // Only the four marker kinds pass the inner checks below; Source and Value are in the table to
    // show that IsMarker refuses them.
    const struct {
        RowKind kind;
        bool marker;
        const char* caption;
    } cases[] = {
        { RowKind::Source, false, "" },
        { RowKind::EffectMarker, true, "Effect" },
        { RowKind::ClipMarker, true, "Clip" },
        { RowKind::CropMarker, true, "Crop" },
        { RowKind::MergeMarker, true, "Merge" },
        { RowKind::Value, false, "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsMarker(c.kind), c.marker) << c.kind;
        EXPECT_EQ(MarkerCaption(c.kind), c.caption) << c.kind;
        if (c.marker) {
            const TTree record = MarkerRecord(c.kind);
            EXPECT_EQ(record.Kind, c.kind);
            EXPECT_EQ(record.Caption, c.caption);
            // A marker stands for a tool and not for a file, so it carries no source path.
            EXPECT_TRUE(record.SourcePath.empty());
        }
    }
    // The text is kept whole as the caption; it is not split into a name and a value.
    const TTree value = ValueRecord("Brightness = 20");
    EXPECT_EQ(value.Kind, RowKind::Value);
    EXPECT_EQ(value.Caption, "Brightness = 20");
}

// Sources whose file names read like a tool's marker are sources: as tasks
// and as parts of a merge group they keep their state, their picture and
// their place in the group, and switch no tool.
TEST_F(TaskListTest, RowsNamedLikeMarkersAreSources)
{
    // The first four names equal a marker's caption exactly, while "Clip.mp4" only begins like
    // one, which would catch a comparison by prefix.
    for (const char* name : { "Effect", "Clip", "Crop", "Merge", "Clip.mp4" }) {
        list.Model().Clear();
        const QModelIndex task = list.Model().AddTask(Task(name));
        list.Model().Record(task).State = TaskState::Ready;
        // Unchecking is the step that would switch a tool if the row were taken for a marker, so
        // the checks below come after it.
        list.Model().SetChecked(task, false);
        const TTree& record = list.Model().Record(task);
        EXPECT_FALSE(record.EffectOn || record.ClipOn || record.CropOn) << name;
        EXPECT_EQ(PictureFor(0, record).list, PictureList::Normal) << name;
        EXPECT_EQ(list.Model().data(list.Model().index(0, TaskListModel::States), Qt::DisplayRole).toString(),
            QStringLiteral("Ready"))
            << name;

        // A group of two sources, the second named so, with effects below.
        TTree groupRecord = Task("Merge 1");
        groupRecord.IsMerge = true;
        groupRecord.EffectOn = true;
        // The group ends up with three children: a.avi at row 0, the named source at row 1 and the
        // effect marker at row 2.
        const QModelIndex group = list.Model().AddTask(groupRecord);
        list.Model().AddChild(group, Task("a.avi"), false);
        TTree named = Task(name);
        named.State = TaskState::Ready;
        const QModelIndex part = list.Model().AddChild(group, named, false);
        const QModelIndex effect = list.Model().AddChild(group, Marker(RowKind::EffectMarker), true);
        list.Model().AddChild(effect, ValueRecord("Brightness = 20"), false);

        const RowPicture picture = PictureFor(1, list.Model().Record(part));
        EXPECT_EQ(picture.list, PictureList::State) << name;
        // Index 0 of the State list is the picture that PicturesByRowKind expects for an ordinary
        // source in a group.
        EXPECT_EQ(picture.index, 0) << name;
        EXPECT_EQ(list.Model().data(part.siblingAtColumn(TaskListModel::States), Qt::DisplayRole).toString(),
            QStringLiteral("Ready"))
            << name;
        EXPECT_EQ(
            list.Model().data(effect.siblingAtColumn(TaskListModel::States), Qt::DisplayRole).toString(), QString())
            << name;

        // Removing it would leave one source beside the effects.
        Select({ part });
        list.LumoButton_removeClick();
        // Three rows remain, but only two are sources. Counting the marker as a source would let
        // the removal through, and taking the named row for a marker would remove it and could
        // clear EffectOn.
        EXPECT_EQ(list.Model().rowCount(group), 3) << name;
        EXPECT_TRUE(list.Model().Record(group).EffectOn) << name;
    }
}

TEST_F(TaskListTest, ValueRowsRefuseTheFocus)
{
    const QModelIndex task = AddClippedTask("a.avi");
    const QModelIndex marker = list.Model().index(0, 0, task);
    // The result tells whether the row may take the focus: tasks and markers may, while the "End"
    // value row at index 1 may not.
    EXPECT_TRUE(list.Tree1FocusChanging(task));
    EXPECT_TRUE(list.Tree1FocusChanging(marker));
    EXPECT_FALSE(list.Tree1FocusChanging(list.Model().index(1, 0, marker)));
}

TEST_F(TaskListTest, PicturesByRowKind)
{
    const QModelIndex task = AddClippedTask("a.avi");
    const QModelIndex group = AddMergeGroup(2);
    // Added after the clip marker, so the clip marker stays child 0 and this one becomes child 1.
    const QModelIndex merged = list.Model().AddChild(task, Marker(RowKind::MergeMarker), true);
    // In the Normal list 0 is a task and 1 a merge group. In the State list 0 is a source within a
    // group, 1 effect, 2 merge, 3 clip, 4 crop and 5 a value row; effect and crop are checked
    // after the loop.
    const struct {
        QModelIndex row;
        PictureList list;
        int index;
    } cases[] = {
        { task, PictureList::Normal, 0 },
        { group, PictureList::Normal, 1 },
        { list.Model().index(0, 0, task), PictureList::State, 3 },
        { merged, PictureList::State, 2 },
        { list.Model().index(0, 0, list.Model().index(0, 0, task)), PictureList::State, 5 },
        { list.Model().index(0, 0, group), PictureList::State, 0 },
    };
    for (const auto& c : cases) {
        // The level is passed beside the record because the picture depends on both: a plain
        // source gets the Normal list at level 0 and the State list below a group.
        const RowPicture picture = PictureFor(TaskListModel::Level(c.row), list.Model().Record(c.row));
        EXPECT_EQ(picture.list, c.list) << list.Model().Record(c.row).Caption;
        EXPECT_EQ(picture.index, c.index) << list.Model().Record(c.row).Caption;
    }
    EXPECT_EQ(PictureFor(1, Marker(RowKind::EffectMarker)).index, 1);
    EXPECT_EQ(PictureFor(1, Marker(RowKind::CropMarker)).index, 4);
}

TEST_F(TaskListTest, EnablingFollowsTheFirstSelectedTask)
{
    const QModelIndex video = AddTask("v.avi");
    const QModelIndex audio = AddTask("a.mp3", false);
    const QModelIndex group = AddMergeGroup(2);
    // Effects and crop need video, so a.mp3 is left with clip alone. A merge group gets none of
    // the three, and neither does a source inside it.
    const struct {
        QModelIndex selected;
        bool effect, crop, clip;
    } cases[] = {
        { video, true, true, true },
        { audio, false, false, true },
        { group, false, false, false },
        { list.Model().index(1, 0, group), false, false, false },
    };
    for (const auto& c : cases) {
        Select({ c.selected });
        // Each tool has a button and a menu item, and both must follow the same rule.
        EXPECT_EQ(enabled["button_effect"], c.effect) << list.Model().Record(c.selected).Caption;
        EXPECT_EQ(enabled["Effects1"], c.effect);
        EXPECT_EQ(enabled["Button_Crop"], c.crop);
        EXPECT_EQ(enabled["Crop1"], c.crop);
        EXPECT_EQ(enabled["button_clip"], c.clip);
        EXPECT_EQ(enabled["Clip1"], c.clip);
        EXPECT_TRUE(enabled["LumoButton_remove"]);
        EXPECT_TRUE(enabled["Merge1"]);
    }
    // With tasks but no selection, the commands that act on selected rows go off, while Clear1
    // stays on because it needs only rows.
    list.Selection().clearSelection();
    EXPECT_FALSE(enabled["LumoButton_remove"]);
    EXPECT_FALSE(enabled["Information1"]);
    EXPECT_TRUE(enabled["Clear1"]);
    // Changing the selection stops the preview without waiting for it.
    EXPECT_EQ(previewStops.back(), false);

    // Nothing changes while the progress window shows.
    progressShowing = true;
    Select({ video });
    // The false is left over from the cleared selection. Were the selection handled while
    // progressShowing is true, selecting the video would have turned the control on.
    EXPECT_FALSE(enabled["LumoButton_remove"]);
}

TEST_F(TaskListTest, ContextMenuEnabling)
{
    const QModelIndex audio = AddTask("a.mp3", false);
    const QModelIndex group = AddMergeGroup(2);
    // An invalid index stands for a click on empty space: commands for a row are off, and those
    // for the whole list stay on. For the group Effect1 is on, unlike the Effects1 item of the
    // window, which stays off.
    const struct {
        QModelIndex over;
        bool select;
        std::map<std::string, bool> expected;
    } cases[] = {
        { {}, false,
            { { "ChangeProfile1", false }, { "Remove1", false }, { "INFO1", false }, { "Clear2", true },
                { "CheckAll2", true } } },
        { audio, true,
            { { "ChangeProfile1", true }, { "Effect1", false }, { "AddClip1", true }, { "AddCrop1", false },
                { "INFO1", true } } },
        { group, true,
            { { "Effect1", true }, { "AddClip1", false }, { "AddCrop1", false }, { "INFO1", false },
                { "Remove1", true } } },
    };
    for (const auto& c : cases) {
        // The row is selected first, as the view does on a right click before it asks for the
        // menu.
        if (c.select)
            Select({ c.over });
        // The steps come back as the result here instead of going through the applyEnabling hook,
        // so they are read from the returned value and not from enabled.
        const auto states = FinalStates(list.Tree1GetPopupMenu(c.over));
        for (const auto& [item, on] : c.expected)
            EXPECT_EQ(states.at(item), on) << item;
    }
}

TEST_F(TaskListTest, SelectedTasksWalkTheSelectionInTreeOrder)
{
    const QModelIndex a = AddClippedTask("a.avi");
    const QModelIndex b = AddTask("b.avi");
    const QModelIndex c = AddTask("c.avi");
    // Selected in the order c, a, yet expected as a, c: the result follows the rows' places in the
    // tree, not the order of selecting.
    Select({ c, a });
    EXPECT_EQ(list.SelectedTasks(), (QModelIndexList { a, c }));
    // A marker row stands for its task.
    Select({ list.Model().index(0, 0, a) });
    EXPECT_EQ(list.SelectedTasks(), QModelIndexList { a });
    Select({ list.Model().index(0, 0, a), b });
    EXPECT_EQ(list.SelectedTasks(), (QModelIndexList { a, b }));
}

TEST_F(TaskListTest, ClearAndSelectAll)
{
    AddClippedTask("a.avi");
    AddTask("b.avi");
    list.SelectAll1Click();
    // Two tasks, one marker and two value rows make five, so rows at all levels are selected.
    EXPECT_EQ(list.Selection().selectedRows().size(), 5);
    // The filter accepts only the two tasks. If the call replaced the selection, two rows would be
    // left instead of five.
    list.SelectAll1Click([](const QModelIndex& row) { return TaskListModel::Level(row) == 0; });
    EXPECT_EQ(list.Selection().selectedRows().size(), 5) << "adds to the selection";

    // Set to a time other than zero, so that the reset made by Clear1Click can be told from a
    // label that was never touched.
    timeLabels = QStringLiteral("00:00:07.500");
    list.Clear1Click();
    EXPECT_EQ(list.Model().TopLevelCount(), 0);
    EXPECT_EQ(previewStops.back(), true) << "clearing waits for the player";
    EXPECT_TRUE(startPictureShown);
    // Nothing of the cleared tasks stays on show.
    EXPECT_EQ(timeLabels, QStringLiteral("00:00:00.000"));
    EXPECT_EQ(panelClears, 1);
    for (const char* control : { "Clear1", "LumoButton_RUN", "StartConversion1", "Button_set", "ProfileSettings1",
             "button_merge", "LumoButton_remove" })
        EXPECT_FALSE(enabled[control]) << control;
}

TEST_F(TaskListTest, FindTaskByTaskId)
{
    TTree task = Task("x.avi");
    task.TaskId = 41;
    const QModelIndex row = list.Model().AddTask(task);
    // TaskId is what the lookup compares; 41 has nothing to do with the row's position, which is
    // 0.
    EXPECT_EQ(list.Model().FindTask(41), row);
    EXPECT_FALSE(list.Model().FindTask(7).isValid());
    EXPECT_EQ(list.Model().data(row.siblingAtColumn(TaskListModel::FileName), Qt::DisplayRole).toString(), "x.avi");
    EXPECT_EQ(list.Model().data(row, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
}

// The lookup the batch's events use: top-level rows only, the first of
// rows sharing a TaskId, and it follows removals and clearing.
TEST_F(TaskListTest, FindTaskRecordFollowsRemovalsAndClearing)
{
    TaskListModel& model = list.Model();
    // Returns a persistent index because rows are removed later: once first is gone, second moves
    // up a row, and a plain QModelIndex would no longer name it.
    const auto addWithId = [&](const std::string& caption, std::int32_t taskId) {
        TTree task = Task(caption);
        task.TaskId = taskId;
        return QPersistentModelIndex(model.AddTask(task));
    };
    const QPersistentModelIndex group = addWithId("group", 1);
    // A source moved under a group keeps its TaskId; it is no engine task.
    TTree source = Task("inner.avi");
    source.TaskId = 2;
    // In tree order this source with TaskId 2 comes before first. A search that went below the top
    // level would find it instead.
    model.AddChild(group, source, false);
    const QPersistentModelIndex first = addWithId("first.avi", 2);
    const QPersistentModelIndex second = addWithId("second.avi", 2);

    ASSERT_NE(model.FindTaskRecord(2), nullptr);
    // Compares addresses, not contents: two top-level rows share the TaskId 2, and the pointer
    // must lead to the record held in the model.
    EXPECT_EQ(model.FindTaskRecord(2), &model.Record(first));
    EXPECT_EQ(model.FindTask(2), QModelIndex(first));
    EXPECT_EQ(model.FindTaskRecord(3), nullptr);

    model.RemoveRows({ first });
    EXPECT_EQ(model.FindTaskRecord(2), &model.Record(second)) << "the next row with the TaskId takes over";
    // Removing the group takes inner.avi with it, so no row with TaskId 2 is left at either level.
    model.RemoveRows({ second, group });
    EXPECT_EQ(model.FindTaskRecord(2), nullptr);
    EXPECT_EQ(model.FindTaskRecord(1), nullptr);

    addWithId("again.avi", 5);
    model.Clear();
    EXPECT_EQ(model.FindTaskRecord(5), nullptr);
    // The same TaskId is used again after clearing, so a lookup that kept its old entry would show
    // up here.
    const QPersistentModelIndex added = addWithId("new.avi", 5);
    EXPECT_EQ(model.FindTaskRecord(5), &model.Record(added));
}

} // namespace
} // namespace tessaly::tasklist

namespace {

// The enabling rules name controls by value; each value has its own name,
// which the tests and the window's wiring read.
TEST(TaskListRules, EveryControlHasItsOwnName)
{
    std::set<std::string_view> names;
    // The cast walks 0 to kControlCount - 1, so the values of Control must run from 0 without
    // gaps, and the count must grow with them.
    for (int i = 0; i < tessaly::tasklist::kControlCount; ++i) {
        const std::string_view name = tessaly::tasklist::ControlName(static_cast<tessaly::tasklist::Control>(i));
        EXPECT_FALSE(name.empty()) << i;
        // insert() reports false in second when the name is already there, so a shared name fails
        // here and is printed.
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    EXPECT_EQ(tessaly::tasklist::ControlName(tessaly::tasklist::Control::INFO1), "INFO1");
    EXPECT_EQ(tessaly::tasklist::ControlName(tessaly::tasklist::Control::LumoButton_play), "LumoButton_play");
}

} // namespace

namespace {

// The texts a row shows for its profile and state, and the tips that say
// why.
TEST(TaskListModelTexts, ProfileAndStateColumnsExplainThemselves)
{
    using tessaly::tasklist::TaskListModel;
    // The first six fields are the input and the texts expected for it; the last says whether the
    // profile's tip must mention an audio profile.
    struct Case {
        const char* what;
        bool hasVideo;
        std::int32_t profileIndex;
        TaskState state;
        const char* profile;
        const char* stateText;
        bool profileTipNamesAudio;
    };
    const Case cases[] = {
        { "sound under a video profile", false, -1, TaskState::None, "No fitting profile", "---", true },
        { "video before a profile", true, -1, TaskState::None, "---", "---", false },
        { "sound with its profile", false, 2, TaskState::Ready, "MP3 Audio", "Ready", false },
        { "failed", true, 0, TaskState::Failed, "MP4 Video", "Failed", false },
    };
    for (const Case& c : cases) {
        TaskListModel model;
        TTree task;
        task.Caption = "a";
        task.HasAudio = true;
        task.HasVideo = c.hasVideo;
        task.ProfileIndex = c.profileIndex;
        // Below index 0 the stored name is "---" for sound and video alike. "No fitting profile"
        // in the first case must therefore be worked out by the model from the record's other
        // fields.
        task.ProfileName = c.profileIndex < 0 ? "---" : c.hasVideo ? "MP4 Video" : "MP3 Audio";
        task.State = c.state;
        // Set in every case, so that the tip and the colour below can depend only on the state
        // being Failed.
        task.FailureReason = "Read-only file system";
        model.AddTask(task);
        const QModelIndex profile = model.index(0, TaskListModel::Profile);
        const QModelIndex state = model.index(0, TaskListModel::States);
        EXPECT_EQ(model.data(profile, Qt::DisplayRole).toString(), QString::fromUtf8(c.profile)) << c.what;
        EXPECT_EQ(model.data(profile, Qt::ToolTipRole).toString().contains("audio profile"), c.profileTipNamesAudio)
            << c.what;
        EXPECT_EQ(model.data(state, Qt::DisplayRole).toString(), QString::fromUtf8(c.stateText)) << c.what;
        EXPECT_EQ(model.data(state, Qt::ToolTipRole).toString(),
            c.state == TaskState::Failed ? QStringLiteral("Read-only file system") : QString())
            << c.what;
        EXPECT_EQ(model.data(state, Qt::ForegroundRole).isValid(), c.state == TaskState::Failed) << c.what;
        // A marker row below shows no state of its own.
        model.AddChild(model.index(0, 0), MarkerRecord(RowKind::ClipMarker), true);
        EXPECT_EQ(
            model.data(model.index(0, TaskListModel::States, model.index(0, 0)), Qt::DisplayRole).toString(), QString())
            << c.what;
    }
}

} // namespace
