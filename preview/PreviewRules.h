#pragma once
// The preview's decisions as plain values: where the position slider stands
// for a presentation time, how wide the played bar is, where a slider value
// seeks to, which file a snapshot goes to and which total time the probe's
// report gives. The controller reads the widgets and calls these.

#include "TaskListModel.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly::preview {

// Slider value for a presentation time: maximum × pts ÷ duration, truncated.
// 0 when the duration is not positive.
int SliderValueAt(std::int64_t ptsUs, std::int64_t durationUs, int sliderMaximum);

// Width of the played bar inside the slider's track: 0.89 × value, rounded
// to the nearest integer, halves to even.
int PlayBarWidth(int sliderValue);

// Where a slider value seeks to: duration × value ÷ maximum, truncated.
std::int64_t SeekPositionFor(int sliderValue, int sliderMaximum, std::int64_t durationUs);

// The snapshot extension of a format index of the preferences' list:
// ".JPG", ".BMP", ".TGA", ".TIFF", ".GIF", ".PNG"; empty for any other index,
// which no picture writer accepts.
std::string SnapshotExtension(int formatIndex);

// folder + "/" (unless it ends in one) + the played file's name without its
// extension + "_" + (counter + 1) + the format's extension. Empty when the
// folder is empty: no folder is no place to write to.
std::string SnapshotPath(const std::string& folder, const std::string& playedFile, int counter, int formatIndex);

// The total time the preview shows for a probe report: the 12 characters
// after "Duration: "; without that label, the 12 characters from the
// report's tenth.
std::string PreviewTotalTimeText(std::string_view report);

// The file a selected row previews: an ordinary task's source for the task
// and every row under it; a merge group's first source for the group row;
// a merge source's own file for that source's row.
std::string PreviewSourceOf(const tasklist::TaskListModel& model, const QModelIndex& row);

} // namespace tessaly::preview
