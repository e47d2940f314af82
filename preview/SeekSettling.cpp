/*
 * Polls a label while running the main thread's events by hand, so a queued position update can
 * arrive during the wait.
 */
#include "SeekSettling.h"

#include <QCoreApplication>
#include <QThread>

namespace tessaly::preview {

namespace {

constexpr int kSeekWaitRounds = 100;
constexpr unsigned long kSeekWaitRoundMs = 10;

} // namespace

void WaitForNewPosition(const QLabel& positionLabel, const QString& shownBefore)
{
    for (int round = 0; round < kSeekWaitRounds && positionLabel.text() == shownBefore; ++round) {
        QCoreApplication::processEvents();
        // These events may have changed the label; leaving here saves a last sleep.
        if (positionLabel.text() != shownBefore)
            break;
        QThread::msleep(kSeekWaitRoundMs);
    }
}

} // namespace tessaly::preview
