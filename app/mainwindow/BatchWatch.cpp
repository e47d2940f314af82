/*
 * Answers whether one of the given windows is in front of the user, skipping null entries.
 */
#include "BatchWatch.h"

bool BatchWatched(bool inTray, std::initializer_list<const QWidget*> windows)
{
    if (inTray)
        return false;
    for (const QWidget* window : windows)
        if (window && window->isVisible() && !window->isMinimized() && window->isActiveWindow())
            return true;
    return false;
}
