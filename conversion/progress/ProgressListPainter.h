#pragma once
// The progress window's task list picture: which tasks a scroll position
// shows and how each row reads. Geometry is plain; the painter only draws.

#include "BatchProgress.h"

#include <QImage>
#include <QString>

#include <vector>

class QPainter;

namespace tessaly::progress {

inline constexpr int kRowHeight = 20;
inline constexpr int kMaxRowsDrawn = 19;
inline constexpr int kListWidth = 569;
inline constexpr int kListHeight = 253;

// Which tasks the list shows with the scroll panel's top at panelTop (0 or
// negative).
struct VisibleRows {
    int firstTask = 0;
    int firstY = 0;
    int count = 0;
};
VisibleRows RowsShown(int panelTop, int taskCount);

// The scroll panel's height for taskCount tasks and whether the scroll bar
// shows at all.
struct ScrollExtent {
    bool scrollBarShown = false;
    int panelHeight = kListHeight;
};
ScrollExtent ScrollExtentFor(int taskCount);

// Draws the visible rows over background (the part of the window's picture
// under the list, kListWidth × kListHeight; white when null), in light text
// on a dark background and black on a light one, and returns the folder of
// the last task drawn, empty when none.
QImage PaintTaskList(const QImage& background, const run::BatchProgress& progress, int panelTop, QString& lastFolder);

// The list's columns as the rows are drawn: "File", "Format", "Progress",
// "Time left".
struct ColumnHeader {
    QString text;
    int left = 0;
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};
std::vector<ColumnHeader> ProgressColumnHeaders();

// "Overall 42 %, time left 00 : 01 : 20" (the time once it can be told).
QString OverallProgressText(const run::BatchProgress& progress);

// A task's percentage, or its state word in the windows' language.
QString ShownPercentText(const run::TaskProgress& state);
// A stopped task's "stopped: kept 17.3 s of 60.0 s" in the windows'
// language, with the locale's decimal separator.
QString ShownStoppedText(const run::TaskProgress& state);

// A task done over a source cut short: "cut short: 0:00.48 of 0:02.02" in
// the windows' language; empty for any other task.
QString ShownCutShortText(const run::TaskProgress& state);

// "   Output Folder: " and the folder, for the strip under the list.
QString OutputFolderText(const QString& folder);

// The strip under the list: pale yellow, the folder text shortened with an
// ellipsis to fit. Drawn as a picture so that no style sheet recolours it.
QImage PaintOutputFolderStrip(const QString& folder, int width, int height);

} // namespace tessaly::progress
