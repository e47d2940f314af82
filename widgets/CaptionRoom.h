#pragma once
// Room for a translated caption in a window laid out by hand: a button, check
// box or label whose caption needs more width than the design gave it widens,
// and the row it stands in makes way.

#include <vector>

class QWidget;

namespace tessaly::widgets {

// The end of a row that stays where the design put it.
enum class RowEnd { Left, Right };

// Widens each button and label of row (side by side, listed from fixedEnd
// inwards) to the width its caption needs, where that is more than it has;
// boxes and edits in the row keep their width and only move. The
// widget at fixedEnd keeps that edge; each next one keeps its design gap to
// the one before it, moving away from fixedEnd only as far as the widened
// ones need, so no two overlap. A row whose captions all fit keeps its
// geometry to the pixel.
void MakeRoomForCaptions(const std::vector<QWidget*>& row, RowEnd fixedEnd);

} // namespace tessaly::widgets
