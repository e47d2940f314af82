#pragma once
// Connects the editing tools to the main window: the buttons under the task
// list and their items in the main menu and the task list's popup menu.

#include <QString>

#include <filesystem>
#include <functional>

class AppWindows;
class MainWindowDesign;

namespace tessaly {
class TaskIdSource;
}
namespace tessaly::engine {
class TFFDecoder;
class TFFPlayer;
} // namespace tessaly::engine

// What the editing tools use of the main window.
struct ToolDoors {
    // The tool buttons, their menu items and the task list.
    MainWindowDesign& controls;
    // The player the clip window borrows and the crop and effect windows stop.
    tessaly::engine::TFFPlayer& player;
    // The prober the effect window and the merge tool use.
    tessaly::engine::TFFDecoder& probe;
    tessaly::TaskIdSource& taskIds;
    std::filesystem::path oldFilmClip;
    std::function<void(const QString& text)> warn;
    // The chooser's current profile onto the selected tasks and the panel.
    std::function<void()> applyCurrentProfile;
    // Deletes the merge parts left over; false when one stays.
    std::function<bool()> clearMergeFolder;
};

void ConnectTools(const ToolDoors& doors, AppWindows& windows);
