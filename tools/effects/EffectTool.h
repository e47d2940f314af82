#pragma once
// Opening the effects tool from the main window (its "Effect" button and
// menu items): the old-film clip is opened, the task of the first selected
// row goes to the effect window, and accepted effects become the task's
// "Effect" row with a value row per effect set.

#include "TaskList.h"

#include <QString>

#include <filesystem>
#include <functional>

class TForm_effect;

namespace tessaly::engine {
class TFFDecoder;
}

namespace tessaly::effect {

// What the opener uses of the main window.
struct EffectToolDoors {
    tasklist::TaskList& list;
    TForm_effect& window;
    // FAVProbe, which the Old Film effect reads its clip through.
    engine::TFFDecoder& overlayProbe;
    std::filesystem::path oldFilmClip;
    // Stops the main window's preview before the window plays the source
    // itself; may be empty.
    std::function<void()> stopPreview;
    // Shows a warning in the main window's message box.
    std::function<void(const QString& text)> warn;
};

// Does nothing without a selected row. A merge group is edited as one task:
// the window plays its first source and the group's effects apply to all
// its parts.
void button_effectClick(const EffectToolDoors& doors);

} // namespace tessaly::effect
