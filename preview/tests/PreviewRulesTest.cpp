// The preview's rules: slider and seek arithmetic, the played bar, the
// snapshot name, the total time cut from the report and the file a row
// previews.

#include "PreviewRules.h"
#include "RowRecords.h"

#include "TaskListModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace tessaly::preview;

TEST(PreviewRules, SliderFollowsThePositionInWholeSteps)
{
    // The value is 270 × position / duration, 270 being the slider's maximum passed below. A
    // duration of zero or less gives 0 instead of a division.
    const struct {
        std::int64_t ptsUs;
        std::int64_t durationUs;
        int expected;
    } cases[] = {
        { 0, 10'000'000, 0 },
        { 5'000'000, 10'000'000, 135 },
        { 10'000'000, 10'000'000, 270 },
        // Truncated: 270 × 37 / 1000 = 9.99.
        { 37'000, 1'000'000, 9 },
        // Hours of media and microseconds still fit the arithmetic.
        { 36'000'000'000, 72'000'000'000, 135 },
        { 1'000, 0, 0 },
        { 1'000, -1, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SliderValueAt(c.ptsUs, c.durationUs, 270), c.expected) << c.ptsUs << " of " << c.durationUs;
}

TEST(PreviewRules, PlayedBarIsEightyNinePercentRoundedHalvesToEven)
{
    // The halves are the point of the cases: 50 × 0.89 = 44.5 goes down to 44, 150 gives 133.5 and
    // goes up to 134, and 250 gives 222.5 and goes down to 222. Ordinary rounding would give 45
    // and 223.
    const struct {
        int value;
        int width;
    } cases[] = { { 0, 0 }, { 1, 1 }, { 10, 9 }, { 50, 44 }, { 150, 134 }, { 250, 222 }, { 270, 240 } };
    for (const auto& c : cases)
        EXPECT_EQ(PlayBarWidth(c.value), c.width) << c.value;
}

TEST(PreviewRules, SliderValueSeeksToItsShareOfTheDuration)
{
    EXPECT_EQ(SeekPositionFor(0, 270, 10'000'000), 0);
    EXPECT_EQ(SeekPositionFor(135, 270, 10'000'000), 5'000'000);
    EXPECT_EQ(SeekPositionFor(270, 270, 10'000'000), 10'000'000);
    // Truncated from 3703.7. SliderValueAt truncates as well, so 3,703 of 1,000,000 maps back to 0
    // and not to 1: the two functions are not exact inverses.
    EXPECT_EQ(SeekPositionFor(1, 270, 1'000'000), 3'703);
    // The product 100 × 72,000,000,000 needs 64-bit arithmetic.
    EXPECT_EQ(SeekPositionFor(100, 270, 72'000'000'000), 26'666'666'666);
}

TEST(PreviewRules, SnapshotPathCountsFromTheCounterWithTheFormatsExtension)
{
    // The number in the name is the counter plus one, so 41 gives _42. Only the last extension is
    // cut, which keeps a.b of a.b.mkv, and a folder that already ends in a slash gets no second
    // one.
    const struct {
        std::string folder;
        std::string played;
        int counter;
        int format;
        std::string expected;
    } cases[] = {
        { "/home/u/Snapshot", "/clips/holiday.avi", 0, 0, "/home/u/Snapshot/holiday_1.JPG" },
        { "/home/u/Snapshot/", "/clips/holiday.avi", 0, 1, "/home/u/Snapshot/holiday_1.BMP" },
        { "/s", "/clips/a.b.mkv", 41, 2, "/s/a.b_42.TGA" },
        { "/s", "/clips/a.mp4", 1, 3, "/s/a_2.TIFF" },
        { "/s", "/clips/a.mp4", 1, 4, "/s/a_2.GIF" },
        { "/s", "/clips/noextension", 9, 5, "/s/noextension_10.PNG" },
        // No such format: no extension, which the writer refuses.
        { "/s", "/clips/a.mp4", 0, 6, "/s/a_1" },
        { "/s", "/clips/a.mp4", 0, -1, "/s/a_1" },
        // No folder set: nowhere to write.
        { "", "/clips/a.mp4", 0, 0, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnapshotPath(c.folder, c.played, c.counter, c.format), c.expected) << c.folder << " " << c.format;
}

TEST(PreviewRules, TotalTimeIsCutFromTheReport)
{
    const std::string report = "File Name: /clips/a.mp4\r\nFile Size: 1.00 MB\r\n"
                               "Duration: 00:01:23.456, start: 0.000000, bitrate: 1234 kb/s\r\n";
    // The cut is a fixed window of 12 characters starting 10 after the label's place, the length
    // of "Duration: ". That is why the N/A report below also yields part of the next field. A
    // missing label counts as place -1, so the window starts at -1 + 10 = 9.
    EXPECT_EQ(PreviewTotalTimeText(report), "00:01:23.456");
    EXPECT_EQ(PreviewTotalTimeText("Duration: N/A, bitrate: N/A"), "N/A, bitrate");
    // Without the label, the window the label's own place would give.
    EXPECT_EQ(PreviewTotalTimeText("0123456789abcdefghijklmnop"), "9abcdefghijk");
    // A text shorter than the window's start gives an empty result.
    EXPECT_EQ(PreviewTotalTimeText(""), "");
}

TEST(PreviewRules, RowPreviewsItsTasksSourceOrItsOwnMergeSource)
{
    // The value row lies two levels below its task, so finding the source has to climb through the
    // clip row and not just ask the parent.
    tessaly::tasklist::TaskListModel model;
    TTree task;
    task.SourcePath = "/clips/task.mp4";
    const QModelIndex taskRow = model.AddTask(task);
    const QModelIndex clipRow = model.AddChild(taskRow, MarkerRecord(RowKind::ClipMarker), true);
    const QModelIndex valueRow = model.AddChild(clipRow, ValueRecord("Start = 00:00:01.000"), false);

    TTree group;
    // A merge group's SourcePath holds a caption, not a file, so the group must preview its first
    // child.
    group.IsMerge = true;
    group.SourcePath = "Merge 1";
    const QModelIndex groupRow = model.AddTask(group);
    TTree first;
    first.SourcePath = "/clips/first.avi";
    TTree second;
    second.SourcePath = "/clips/second.avi";
    model.AddChild(groupRow, first, false);
    // Added after the first source: the order of the children decides what the group row previews.
    const QModelIndex secondRow = model.AddChild(groupRow, second, false);

    EXPECT_EQ(PreviewSourceOf(model, taskRow), "/clips/task.mp4");
    EXPECT_EQ(PreviewSourceOf(model, clipRow), "/clips/task.mp4");
    EXPECT_EQ(PreviewSourceOf(model, valueRow), "/clips/task.mp4");
    EXPECT_EQ(PreviewSourceOf(model, groupRow), "/clips/first.avi");
    // Asked through another column of the row, since an index from the view need not be in column
    // 0.
    EXPECT_EQ(PreviewSourceOf(model, secondRow.siblingAtColumn(2)), "/clips/second.avi");
}

} // namespace
