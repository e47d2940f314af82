#pragma once
// Connects the task list, adding sources and the output settings panel to
// the main window: its buttons and menu items, the shared state
// (TaskIds, PanelUpdating, the catalog, the chooser's current profile)
// and the controls that the list's enabling rules switch by name.

#include <QStringList>

#include <functional>

class MainWindowDesign;
class NoticeBox;
class ProfileChooser;

namespace tessaly::engine {
class TFFPlayer;
}
namespace tessaly::panel {
class OutputSettings;
}
namespace tessaly::preview {
class PreviewController;
}
namespace tessaly::settings {
class ProgramFolder;
}
namespace tessaly::sources {
class SourceAdder;
}

// What the task list, adding sources and the settings panel use of the
// main window.
struct TaskListDoors {
    // The controls the list's enabling rules switch, the buttons and menu
    // items connected here, the list itself.
    MainWindowDesign& controls;
    const tessaly::settings::ProgramFolder& programFolder;
    tessaly::engine::TFFPlayer& player;
    tessaly::preview::PreviewController& preview;
    tessaly::panel::OutputSettings& settings;
    ProfileChooser& chooser;
    tessaly::sources::SourceAdder& adder;
    // The hidden log of files the prober refused.
    QStringList& log;
    NoticeBox& notice;
    // Set here: the chosen profile onto the selected tasks and the panel.
    std::function<int(int profile)>& applyChosenProfile;
    // The progress window shows, or the batch runs in the tray.
    std::function<bool()> progressShowing;
};

void ConnectTaskList(const TaskListDoors& doors);
