#pragma once
// The colour a failed task's state is written in, in the task list and in
// the progress window's list alike.

#include <QColor>

namespace tessaly::tasklist {

inline QColor FailureColour()
{
    return QColor(0xd8, 0x30, 0x30);
}

} // namespace tessaly::tasklist
