/*
 * Writes the batch's progress as plain text, one line for each task whether or not it is scrolled
 * into view, with the same wording helpers as the painted list.
 */
#include "ProgressListText.h"

#include "ProgressListPainter.h"

#include <QFileInfo>
#include <QStringList>

namespace tessaly::progress {

QString ProgressListText(const run::BatchProgress& progress)
{
    QStringList lines;
    for (int task = 0; task < progress.TaskCount(); ++task) {
        const auto& state = progress.Table().at(static_cast<std::size_t>(task));
        QString line = QFileInfo(QString::fromStdString(progress.TargetFile(task))).fileName() + QStringLiteral(": ")
            + ShownPercentText(state);
        // The cut short note takes the place of the time left, as in the painted row.
        if (state.cutShort)
            line += QStringLiteral(", ") + ShownCutShortText(state);
        else if (state.positionUs > 0)
            line += QStringLiteral(", ") + QString::fromStdString(run::RemainingText(state));
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tessaly::progress
