/*
 * Turns preview state into plain results without touching a widget. Two functions scale between
 * microseconds and slider steps, two build a snapshot's file path, and the last two read the probe
 * report and the task list. No state is kept between calls, so their order does not matter.
 */
#include "PreviewRules.h"

#include "ReportCutting.h"

#include <array>
#include <cmath>
#include <filesystem>

namespace tessaly::preview {

namespace {

constexpr std::array<const char*, 6> kSnapshotExtensions { ".JPG", ".BMP", ".TGA", ".TIFF", ".GIF", ".PNG" };

// Where the report's value would sit if "Duration:" stood at its start.
constexpr std::size_t kTotalTimeFallbackOffset = 9;
constexpr std::size_t kTotalTimeLength = 12;

} // namespace

int SliderValueAt(std::int64_t ptsUs, std::int64_t durationUs, int sliderMaximum)
{
    if (durationUs <= 0)
        return 0;
    // Widened to 64 bits before multiplying, since maximum times microseconds soon leaves the int
    // range; 2,500,000 of 10,000,000 at maximum 100 gives 25.
    return static_cast<int>(static_cast<std::int64_t>(sliderMaximum) * ptsUs / durationUs);
}

int PlayBarWidth(int sliderValue)
{
    // nearbyint rounds in the default mode, which sends halves to the even
    // neighbour.
    return static_cast<int>(std::nearbyint(sliderValue - sliderValue * 0.11));
}

std::int64_t SeekPositionFor(int sliderValue, int sliderMaximum, std::int64_t durationUs)
{
    if (sliderMaximum <= 0)
        return 0;
    return durationUs * sliderValue / sliderMaximum;
}

std::string SnapshotExtension(int formatIndex)
{
    if (formatIndex < 0 || formatIndex >= static_cast<int>(kSnapshotExtensions.size()))
        return {};
    return kSnapshotExtensions[formatIndex];
}

std::string SnapshotPath(const std::string& folder, const std::string& playedFile, int counter, int formatIndex)
{
    if (folder.empty())
        return {};
    std::string path = folder;
    if (path.back() != '/')
        path += '/';
    // Only the last extension goes: "/clips/a.b.mp4" in folder "/out" with counter 0 and index 0
    // gives "/out/a.b_1.JPG".
    path += std::filesystem::path(playedFile).stem().string();
    // Widened so that adding 1 to the largest int cannot overflow.
    path += '_' + std::to_string(static_cast<std::int64_t>(counter) + 1);
    path += SnapshotExtension(formatIndex);
    return path;
}

std::string PreviewTotalTimeText(std::string_view report)
{
    if (report.find("Duration:") != std::string_view::npos)
        return sources::CutTotalTimeText(report);
    // substr throws when its start lies past the end, so a short report returns empty first.
    if (report.size() <= kTotalTimeFallbackOffset)
        return {};
    return std::string(report.substr(kTotalTimeFallbackOffset, kTotalTimeLength));
}

std::string PreviewSourceOf(const tasklist::TaskListModel& model, const QModelIndex& row)
{
    const QModelIndex task = tasklist::TaskListModel::TopLevelOf(row);
    const TTree& record = model.Record(task);
    if (!record.IsMerge)
        return record.SourcePath;
    if (row.siblingAtColumn(0) == task)
        return model.rowCount(task) > 0 ? model.Record(model.index(0, 0, task)).SourcePath : std::string();
    // The row is a merge source or lies below one; climbing until the parent is the group leaves
    // the source itself.
    QModelIndex source = row.siblingAtColumn(0);
    while (source.parent() != task)
        source = source.parent();
    return model.Record(source).SourcePath;
}

} // namespace tessaly::preview
