#pragma once
// One animation tick of a chooser page, telling whether it moved anything.

#include "TSpriteEngine.h"

// Steps every sprite of the page; false when the step changed no sprite.
// Such a page has come to rest: its pictures stand at home, the one under
// the pointer enlarged, and stay so until the pointer moves or the page is
// restarted. Until then further ticks and repaints would show the same.
bool StepPage(TSpriteEngine& engine);
