#pragma once
// After the user lets go of a position slider, the player seeks once more;
// the picture of that position should be on show before playback goes on.

#include <QLabel>
#include <QString>

namespace tessaly::preview {

// Lets the main thread run its events until the position label no longer
// shows shownBefore, for at most about a second (100 rounds of 10 ms).
void WaitForNewPosition(const QLabel& positionLabel, const QString& shownBefore);

} // namespace tessaly::preview
