/*
 * Turns a batch's progress into pictures and short texts for a window to show. PaintTaskList()
 * asks RowsShown() which tasks the scroll position uncovers and draws a row for each, taking the
 * wording of the progress column from the text functions above it. ProgressColumnHeaders() repeats
 * the column positions those rows use, and ScrollExtentFor() gives the height the scroll position
 * moves through. No state is kept between calls.
 */
#include "ProgressListPainter.h"

#include "SourceCutShort.h"
#include "StateColours.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace tessaly::progress {

// "Waiting" and "Failed" are the task list's state words; a percentage
// reads the same in every language.
QString ShownPercentText(const run::TaskProgress& state)
{
    return QCoreApplication::translate("TaskState", run::PercentText(state).c_str());
}

QString ShownStoppedText(const run::TaskProgress& state)
{
    // Microseconds become seconds with one decimal, so 17300000 gives 17.3, and a negative time
    // counts as 0. QString::number() writes a point in any locale, hence the replacement.
    const auto seconds = [](std::int64_t us) {
        return QString::number(static_cast<double>(std::max<std::int64_t>(us, 0)) / 1e6, 'f', 1)
            .replace(QLatin1Char('.'), QLocale().decimalPoint());
    };
    // Without a known total the "of" part is left out.
    if (state.keptOfUs > 0)
        return QCoreApplication::translate("ProgressList", "stopped: kept %1 s of %2 s")
            .arg(seconds(state.keptUs), seconds(state.keptOfUs));
    return QCoreApplication::translate("ProgressList", "stopped: kept %1 s").arg(seconds(state.keptUs));
}

QString ShownCutShortText(const run::TaskProgress& state)
{
    if (!state.cutShort)
        return {};
    // The wording is translated before the row is built from it, so the translation must keep
    // whatever marks the source text has for its figures.
    const QString message = QCoreApplication::translate("ProgressList", run::kSourceCutShortRow);
    return QString::fromStdString(run::SourceCutShortRowText(*state.cutShort, message.toStdString()));
}

VisibleRows RowsShown(int panelTop, int taskCount)
{
    VisibleRows rows;
    // With panelTop at -50, firstTask is 2 and firstY is -10, because the remainder keeps the sign
    // of panelTop: the third task starts half hidden above the top edge.
    rows.firstTask = std::abs(panelTop) / kRowHeight;
    rows.firstY = panelTop % kRowHeight;
    // A position past the end gives 0 rows instead of a negative count. The cap of 19 rows makes
    // 380 pixels, more than the 253 of the list even when the first row is partly hidden.
    rows.count = std::clamp(taskCount - rows.firstTask, 0, kMaxRowsDrawn);
    return rows;
}

ScrollExtent ScrollExtentFor(int taskCount)
{
    // Twelve tasks take 240 pixels and fit; thirteen take 260, so the bar shows and the panel
    // grows to 260.
    if (taskCount * kRowHeight > kListHeight - 1)
        return { true, taskCount * kRowHeight };
    return { false, kListHeight };
}

QImage PaintTaskList(const QImage& background, const run::BatchProgress& progress, int panelTop, QString& lastFolder)
{
    QImage picture = background.isNull() ? QImage(kListWidth, kListHeight, QImage::Format_RGB32)
                                         : background.convertToFormat(QImage::Format_RGB32);
    if (background.isNull())
        picture.fill(Qt::white);
    // The middle pixel stands for the whole background and has to be read before any text is drawn
    // over it.
    const bool darkBackground = qGray(picture.pixel(picture.width() / 2, picture.height() / 2)) < 128;
    QPainter painter(&picture);
    painter.setPen(darkBackground ? QColor(0xe8, 0xee, 0xf5) : QColor(Qt::black));
    painter.setFont(QFont(QStringLiteral("Arial"), 9));
    const QFontMetrics metrics = painter.fontMetrics();
    lastFolder.clear();
    const VisibleRows rows = RowsShown(panelTop, progress.TaskCount());
    for (int row = 0; row < rows.count; ++row) {
        const int task = rows.firstTask + row;
        const int y = rows.firstY + row * kRowHeight;
        const QFileInfo target(QString::fromStdString(progress.TargetFile(task)));
        const auto& state = progress.Table().at(static_cast<std::size_t>(task));
        const QRect nameBox(5, y, 215, kRowHeight);
        painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(target.fileName(), Qt::ElideRight, nameBox.width()));
        painter.drawText(QRect(248, y, 55, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, target.suffix().toUpper());
        // The failure colour is meant for the progress column alone, so the normal pen is kept
        // here and put back before the time left is drawn.
        const QPen textPen = painter.pen();
        if (state.failed)
            painter.setPen(tasklist::FailureColour());
        // A stopped task's "stopped: kept ..." and a cut source's "cut
        // short: ..." are wider than a percentage.
        if (!state.stoppedText.empty())
            painter.drawText(
                QRect(305, y, kListWidth - 305, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, ShownStoppedText(state));
        else if (state.cutShort)
            painter.drawText(QRect(305, y, kListWidth - 305, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                ShownCutShortText(state));
        else
            painter.drawText(QRect(305, y, 88, kRowHeight), Qt::AlignCenter, ShownPercentText(state));
        painter.setPen(textPen);
        // The stopped and cut short texts run from 305 to the right edge, across the column at
        // 465, so those rows get no time left.
        if (state.positionUs > 0 && state.stoppedText.empty() && !state.cutShort)
            painter.drawText(QRect(465, y, kListWidth - 465, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                QString::fromStdString(run::RemainingText(state)));
        // Overwritten on each row, so the folder left at the end belongs to the lowest row drawn
        // and changes as the list scrolls.
        lastFolder = target.path();
    }
    return picture;
}

std::vector<ColumnHeader> ProgressColumnHeaders()
{
    // Left edges and widths must match the rectangles in PaintTaskList(), or the headers stand
    // beside their columns.
    return {
        { QCoreApplication::translate("ProgressList", "File"), 5, 215, Qt::AlignLeft },
        { QCoreApplication::translate("ProgressList", "Format"), 248, 55, Qt::AlignLeft },
        { QCoreApplication::translate("ProgressList", "Progress"), 305, 88, Qt::AlignHCenter },
        { QCoreApplication::translate("ProgressList", "Time left"), 465, kListWidth - 465, Qt::AlignLeft },
    };
}

QString OverallProgressText(const run::BatchProgress& progress)
{
    QString text = QCoreApplication::translate("ProgressList", "Overall %1 %").arg(progress.OverallPercent());
    // An empty remaining time drops the whole second part, comma included.
    if (const std::string left = run::BatchRemainingText(progress); !left.empty())
        text += QCoreApplication::translate("ProgressList", ", time left ") + QString::fromStdString(left);
    return text;
}

QString OutputFolderText(const QString& folder)
{
    return QCoreApplication::translate("ProgressList", "   Output Folder: ") + folder;
}

QImage PaintOutputFolderStrip(const QString& folder, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 131));
    QPainter painter(&picture);
    painter.setFont(QFont(QStringLiteral("Arial"), 8));
    painter.setPen(Qt::black);
    const QRect box(0, 0, width, height);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(OutputFolderText(folder), Qt::ElideRight, width));
    return picture;
}

} // namespace tessaly::progress
